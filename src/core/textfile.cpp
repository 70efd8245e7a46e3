#include "core/textfile.h"

#include <iostream>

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
  bytes.clear();
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return true;
}

bool ReadTextLines(const std::string& path, const std::function<void(std::string_view)>& line) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  const std::string_view all(bytes);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    const size_t next = end == std::string_view::npos ? all.size() : end + 1;
    if (end == std::string_view::npos) end = all.size();
    size_t stop = end;
    if (stop > start && all[stop - 1] == '\r') --stop;
    line(all.substr(start, stop - start));
    start = next;
  }
  return true;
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
  assure(file_ != nullptr, path);
}

TextFileWriter::~TextFileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextFileWriter::Flush() {
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) ok_ = false;
  buffer_.clear();
}

void TextFileWriter::Write(std::string_view lfText) {
  AppendCrLf(buffer_, lfText);
  if (buffer_.size() >= kWriteChunk) Flush();
}

void TextFileWriter::Close() {
  Flush();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (ok_ && closed) return;
  const std::string message = "ERROR: Could not write file " + path_;
  if (stopLogsFailure_) StopRun("\n" + message + "\n");
  std::cerr << message << "\n";
  throw RunStop(1, message);
}

void WriteTextFile(const std::string& path, std::string_view lfText, bool stopLogsFailure) {
  TextFileWriter file(path, stopLogsFailure);
  file.Write(lfText);
  file.Close();
}
