#include "core/textfile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/copy_noting.h"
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

// A write or close that failed: "ERROR: Could not write file <path>" and exit status 1.
[[noreturn]] void StopWriteFailure(const std::string& path, bool stopLogsFailure) {
  const std::string message = "ERROR: Could not write file " + path;
  if (stopLogsFailure) StopRun("\n" + message + "\n");
  // The log file itself: the message reaches the console and the in-memory log only.
  SendLog("\n" + message + "\n");
  throw RunStop(1, message);
}

// A writer that hands the stream whole pieces of its own (a chunk of a text, a whole file) has no
// use for the stream's buffer: through a buffer of 4 kB, a piece of 64 kB goes to the system in two
// writes (the whole blocks, then the rest kept back), without one in a single write.
void WriteWithoutBuffer(std::FILE* file) { std::setvbuf(file, nullptr, _IONBF, 0); }

}  // namespace

namespace {

// The file at `path` opened for reading when it is a regular file, with its size as it stands
// now; -1 otherwise. It is opened without waiting, so that a pipe with no writer does not hold the
// run before it is refused.
int OpenRegularFile(const std::string& path, size_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  size = static_cast<size_t>(info.st_size);
  return fd;
}

// Reads into [at, at + room) until it is full or the file ends: the bytes read, or -1 when a read
// fails (a read that fails part way would pass a truncated file off as the whole).
ptrdiff_t ReadInto(int fd, char* at, size_t room) {
  size_t got = 0;
  while (got < room) {
    const ssize_t n = ::read(fd, at + got, room - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      return -1;
    }
  }
  return static_cast<ptrdiff_t>(got);
}

// Reads the open file whole and closes it: first in one piece of the size it had when opened,
// into the room that `resize` makes (which is then cut to what was read), then whatever the file
// grew by meanwhile, appended through `append`.
template <class Resize, class Append>
bool ReadOpenFile(int fd, size_t size, Resize resize, Append append) {
  char* const room = resize(size);
  const ptrdiff_t got = size == 0 ? 0 : ReadInto(fd, room, size);
  bool complete = got >= 0;
  if (complete) resize(static_cast<size_t>(got));
  if (complete && static_cast<size_t>(got) == size) {
    char buffer[1 << 16];
    for (ptrdiff_t n; (n = ReadInto(fd, buffer, sizeof buffer)) != 0;) {
      if (n < 0) {
        complete = false;
        break;
      }
      append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return complete;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  size_t size = 0;
  const int fd = OpenRegularFile(path, size);
  if (fd < 0) return false;
  bytes.clear();
  return ReadOpenFile(
      fd, size,
      [&](size_t n) {
        bytes.resize(n);
        return bytes.data();
      },
      [&](const char* more, size_t n) { bytes.append(more, n); });
}

bool ReadFileBytes(const std::string& path, FileBytes& bytes) {
  size_t size = 0;
  const int fd = OpenRegularFile(path, size);
  if (fd < 0) return false;
  // The room is taken from the heap unfilled and only ever cut or grown by realloc, with the
  // padding after the bytes (which also keeps an empty file's room a real allocation).
  const auto resize = [&](size_t n) {
    char* data = static_cast<char*>(std::realloc(bytes.data_.get(), n + FileBytes::kPadding));
    if (data == nullptr) throw std::bad_alloc();
    (void)bytes.data_.release();  // realloc took it over
    bytes.data_.reset(data);
    bytes.size_ = n;
    return data;
  };
  const bool complete = ReadOpenFile(fd, size, resize, [&](const char* more, size_t n) {
    const size_t at = bytes.size_;
    std::memcpy(resize(at + n) + at, more, n);
  });
  std::memset(bytes.data_.get() + bytes.size_, '\n', FileBytes::kPadding);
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

void RemoveEarlierFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1) ::unlink(path.c_str());
}

std::FILE* CreateOutputFile(const std::string& path) {
  RemoveEarlierFile(path);
  return std::fopen(path.c_str(), "wb");
}

void RemoveShortFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) ::unlink(path.c_str());
}

TextFileWriter::TextFileWriter(const std::string& path, bool stopLogsFailure)
    : path_(path), stopLogsFailure_(stopLogsFailure), file_(CreateOutputFile(path)) {
  if (file_ == nullptr) StopOpenFailure(path, stopLogsFailure);
  WriteWithoutBuffer(file_);
}

TextFileWriter::~TextFileWriter() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  RemoveShortFile(path_);  // never closed: the run stopped before the file was complete
}

void TextFileWriter::Flush() {
  const auto used = static_cast<size_t>(text_.at_ - text_.begin_);
  if (used > 0 && std::fwrite(text_.begin_, 1, used, file_) != used) ok_ = false;
  text_.at_ = text_.begin_;
}

TextBuilder::~TextBuilder() { std::free(begin_); }

void TextBuilder::MakeRoom(size_t n) {
  if (file_ != nullptr) {
    // A file's buffer has a fixed size (taken at the first piece, no need to clear it) and is
    // written out whenever it lacks room: a large text costs no more memory than a small one.
    if (begin_ == nullptr) {
      begin_ = static_cast<char*>(std::malloc(kWriteChunk));
      if (begin_ == nullptr) throw std::bad_alloc();
      at_ = begin_;
      end_ = begin_ + kWriteChunk;
    } else {
      file_->Flush();
    }
    return;  // n is at most kWriteChunk
  }
  // In memory the text grows by reallocation, which moves a large block without copying it and
  // leaves the room not yet written untouched.
  constexpr size_t kFirstRoom = 4096;
  const auto used = static_cast<size_t>(at_ - begin_);
  const auto room = static_cast<size_t>(end_ - begin_);
  const size_t grown = std::max({kFirstRoom, 2 * room, used + n});
  char* data = static_cast<char*>(std::realloc(begin_, grown));
  if (data == nullptr) throw std::bad_alloc();
  begin_ = data;
  at_ = data + used;
  end_ = data + grown;
}

void TextBuilder::AppendSearched(std::string_view text) {
  // The text is copied into room of its size and searched for a line feed on the way, in one
  // pass: one that holds none (nearly every name and value) is then taken as it stands.
  if (text.size() <= kRoomMax && !CopyNoting(Room(text.size()), text.data(), text.size(), '\n')) {
    at_ += text.size();
    return;
  }
  AppendLines(text);
}

void TextBuilder::AppendLines(std::string_view text) {
  const char* in = text.data();
  const char* const end = in + text.size();
  if (onDisk_ == 0) {
    std::memcpy(Room(text.size()), in, text.size());
    at_ += text.size();
    return;
  }
  while (in < end) {
    // Room for the longest run that fits, each line feed taking two bytes.
    const size_t take = std::min(static_cast<size_t>(end - in), kWriteChunk / 2);
    char* out = Room(2 * take);
    const char* const stop = in + take;
    while (in < stop) {
      const char* feed = static_cast<const char*>(std::memchr(in, '\n', static_cast<size_t>(stop - in)));
      const char* runEnd = feed == nullptr ? stop : feed;
      std::memcpy(out, in, static_cast<size_t>(runEnd - in));
      out += runEnd - in;
      in = runEnd;
      if (feed != nullptr) {
        *out++ = '\r';
        *out++ = '\n';
        ++in;
      }
    }
    at_ = out;
  }
}

std::string TextBuilder::Take() {
  std::string text(begin_ == nullptr ? "" : begin_, static_cast<size_t>(at_ - begin_));
  at_ = begin_;
  return text;
}

void TextFileWriter::Close() {
  Flush();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (ok_ && closed) return;
  RemoveShortFile(path_);  // what reached the file is short
  StopWriteFailure(path_, stopLogsFailure_);
}

void WriteTextFile(const std::string& path, std::string_view lfText, bool stopLogsFailure) {
  TextFileWriter file(path, stopLogsFailure);
  file.Write(lfText);
  file.Close();
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::FILE* file = CreateOutputFile(path);
  if (file == nullptr) StopOpenFailure(path);
  WriteWithoutBuffer(file);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return;
  RemoveShortFile(path);  // what did reach the file is short
  StopWriteFailure(path, true);
}
