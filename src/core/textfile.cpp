#include "core/textfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/auxiliar.h"

namespace {

// The on-disk form is written in pieces of about this size.
constexpr size_t kWriteChunk = 1 << 16;

void AppendCrLf(std::string& out, std::string_view lfText) {
  size_t start = 0;
  for (size_t pos; (pos = lfText.find('\n', start)) != std::string_view::npos; start = pos + 1) {
    out.append(lfText.substr(start, pos - start));
    out.append("\r\n");
  }
  out.append(lfText.substr(start));
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  // A folder opens for reading on some systems and then reads as nothing: it is no file.
  struct stat info {};
  if (fstat(fileno(f), &info) != 0 || S_ISDIR(info.st_mode)) {
    std::fclose(f);
    return false;
  }
  bytes.clear();
  // A regular file is read in one piece of its size (and whatever it grew by meanwhile).
  if (S_ISREG(info.st_mode) && info.st_size > 0) {
    bytes.resize(static_cast<size_t>(info.st_size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  }
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  // A read that fails part way would pass a truncated file off as the whole.
  const bool complete = std::ferror(f) == 0;
  std::fclose(f);
  return complete;
}

bool ReadTextLines(const std::string& path, const std::function<void(std::string_view)>& line) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  ForEachLine(bytes, line);
  return true;
}

size_t LineCount(std::string_view text) {
  size_t n = 0;
  for (size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at) ++n;
  return n + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  return ReadTextLines(path, [&lines](std::string_view l) { lines.emplace_back(l); });
}

std::string ToCrLf(std::string_view lfText) {
  std::string out;
  out.reserve(lfText.size() + lfText.size() / 16 + 16);
  AppendCrLf(out, lfText);
  return out;
}

TextFileWriter::TextFileWriter(const std::string& path, bool stopLogsFailure)
    : path_(path), stopLogsFailure_(stopLogsFailure), file_(std::fopen(path.c_str(), "wb")) {
  if (file_ == nullptr) StopOpenFailure(path, stopLogsFailure);
}

TextFileWriter::~TextFileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextFileWriter::Flush() {
  if (used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_) ok_ = false;
  used_ = 0;
}

void TextFileWriter::Write(std::string_view lfText) {
  // The text is converted straight into the fixed buffer, which is written out whenever it
  // fills: a large text costs no more memory than a small one and is copied only once.
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kWriteChunk);  // no need to clear it
  const char* at = lfText.data();
  const char* const end = at + lfText.size();
  while (at < end) {
    // Room for the longest run that fits, each line feed taking two bytes.
    const size_t room = kWriteChunk - used_;
    if (room < 2) {
      Flush();
      continue;
    }
    const size_t take = std::min(static_cast<size_t>(end - at), room / 2);
    const char* const stop = at + take;
    char* out = buffer_.get() + used_;
    while (at < stop) {
      const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(stop - at)));
      const char* runEnd = feed == nullptr ? stop : feed;
      std::memcpy(out, at, static_cast<size_t>(runEnd - at));
      out += runEnd - at;
      at = runEnd;
      if (feed != nullptr) {
        *out++ = '\r';
        *out++ = '\n';
        ++at;
      }
    }
    used_ = static_cast<size_t>(out - buffer_.get());
  }
}

void TextFileWriter::Close() {
  Flush();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (ok_ && closed) return;
  const std::string message = "ERROR: Could not write file " + path_;
  if (stopLogsFailure_) StopRun("\n" + message + "\n");
  // The log file itself: the message reaches the console and the in-memory log only.
  SendLog("\n" + message + "\n");
  throw RunStop(1, message);
}

void WriteTextFile(const std::string& path, std::string_view lfText, bool stopLogsFailure) {
  TextFileWriter file(path, stopLogsFailure);
  file.Write(lfText);
  file.Close();
}
