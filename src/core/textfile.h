// Text files as the engine reads and writes them: lines are read without their line end
// (CR LF or LF alike), and every file written has CR LF line ends on disk. This is the one
// place where LF becomes CR LF; no writer puts "\r" into its text itself.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads the file's lines, each without its line end; a last line without a line end is read
// too. Returns false when the file does not open, is a folder, or cannot be read to its end.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// The same, handing each line to `line` in file order instead of keeping them.
bool ReadTextLines(const std::string& path, const std::function<void(std::string_view)>& line);

// Calls line(view) for every line of a text held in memory, each without its line end (CR LF
// or LF), the way ReadTextLines splits a file.
template <class F>
void ForEachLine(std::string_view text, F line) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    const char* const next = feed == nullptr ? end : feed + 1;
    const char* stop = feed == nullptr ? end : feed;
    if (stop > at && stop[-1] == '\r') --stop;
    line(std::string_view(at, static_cast<size_t>(stop - at)));
    at = next;
  }
}

// How many lines ForEachLine finds in the text.
size_t LineCount(std::string_view text);

// Reads the whole file as stored. Returns false when the file does not open, is not a regular
// file (a folder, a device such as /dev/zero, a pipe: none of them is read, so no read waits or
// runs without end), or cannot be read to its end.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// A file's bytes read into room of their own that nothing fills before the read: a string is
// cleared to its size first, which for the library and definition files, read whole at the start
// of every run, costs as much again as reading them. The bytes are followed in their room by
// kPadding line feeds that are no part of them, so that a reader that scans the text a fixed
// number of bytes at a time (the input reader) finds a line end after the last line and may read
// that far without a test for the end of the text.
class FileBytes {
 public:
  static constexpr size_t kPadding = 16;
  FileBytes() = default;
  FileBytes(FileBytes&& other) noexcept : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}
  FileBytes& operator=(FileBytes&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  friend bool ReadFileBytes(const std::string& path, FileBytes& bytes);
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, Free> data_;
  size_t size_ = 0;
};
// The same read into such room, with the same refusals.
bool ReadFileBytes(const std::string& path, FileBytes& bytes);

// The on-disk form of a text: a carriage return before every line feed.
std::string ToCrLf(std::string_view lfText);

// Opens a file to be written anew, as every file the engine writes is: a file that only this name
// reaches is removed first, so that the bytes go into a new file. Truncating an existing file and
// writing it again costs many times more on the common Linux file systems (ext4 flushes a file
// replaced in place to the disk when it is closed: a few milliseconds a file). A link (symbolic,
// or a second name of the same file) is written through, truncated, as before; a folder or
// anything else in the way stays and fails the open. nullptr when the file cannot be created.
std::FILE* CreateOutputFile(const std::string& path);
// The first half of that: removes a file of an earlier run that only this name reaches, for a
// writer that opens the name itself.
void RemoveEarlierFile(const std::string& path);

// Removes the name under which a write failed or stopped short: a file, or a link (whose target
// keeps what was written), so that no short file stands under the name. A device or anything
// else that the name opened stays: a failed write to /dev/full leaves /dev/full.
void RemoveShortFile(const std::string& path);

// Creates the file anew (CreateOutputFile) and writes the text in its on-disk form. A file that does not
// open ends the run through assure ("Could not open file <path>"). A write or close that fails
// is a stop: "ERROR: Could not write file <path>", logged and the log file rewritten unless
// stopLogsFailure is false (the log file itself, whose failure reaches the console and the
// in-memory log only), then exit status 1.
void WriteTextFile(const std::string& path, std::string_view lfText, bool stopLogsFailure = true);

// Creates the file anew and writes the bytes exactly as given, with no line-end
// conversion: for a text already in its on-disk form (a signed file, whose digest is taken over
// the very bytes written) and for a file without line ends. The same open guard and write check
// as WriteTextFile; a file whose write or close fails is removed before the stop, so that no
// short file stands under its name.
void WriteFileBytes(const std::string& path, std::string_view bytes);

class TextFileWriter;

// A fixed text of a writer's own that holds line feeds, in both of its forms: as written (LF)
// and as it stands on disk (CR LF). A heading written again for each of hundreds of objects is
// then copied in one piece in the form its builder makes, with no search for its line feeds.
struct FixedText {
  std::string_view lf;
  std::string_view onDisk;
};

// The storage of a FixedText whose on-disk form the compiler makes from a literal:
//     static constexpr FixedLines kUnits("Month,MJ\n\n");   ...   text.Append(kUnits.Text());
template <size_t N>
class FixedLines {
 public:
  consteval explicit FixedLines(const char (&text)[N]) {
    for (size_t k = 0; k + 1 < N; ++k) {
      lf_[k] = text[k];
      if (text[k] == '\n') onDisk_[onDiskSize_++] = '\r';
      onDisk_[onDiskSize_++] = text[k];
    }
  }
  constexpr FixedText Text() const { return {{lf_, N - 1}, {onDisk_, onDiskSize_}}; }

 private:
  char lf_[N] = {};
  char onDisk_[2 * N] = {};
  size_t onDiskSize_ = 0;
};

// A text made piece by piece with room always at its end, so that a short piece (a figure, a
// separator, a label) costs no call. It is made either in memory as written, to be taken as a
// string, or (the builder a TextFileWriter holds) straight into the file's buffer in its on-disk
// form: each line feed becomes CR LF as it is appended, and nothing is copied a second time.
class TextBuilder {
 public:
  // The most room that Room gives at once.
  static constexpr size_t kRoomMax = 4096;

  TextBuilder() = default;
  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;
  ~TextBuilder();

  // Room for n more bytes (n at most kRoomMax) at the end. What is written there must hold no
  // line feed; Advance(end) then takes it, up to end.
  char* Room(size_t n) {
    if (static_cast<size_t>(end_ - at_) < n) MakeRoom(n);
    return at_;
  }
  void Advance(char* end) { at_ = end; }

  // A line end: "\n" in memory, CR LF in a file.
  void LineEnd() { at_ = PutLineEnd(Room(2)); }
  // The same written into room already taken (two bytes of it), for a line made in one piece;
  // returns the end of what it wrote.
  char* PutLineEnd(char* at) const {
    at[0] = '\r';
    at[onDisk_] = '\n';  // over the CR in memory
    return at + 1 + onDisk_;
  }
  void Append(char c) {
    if (c == '\n') {
      LineEnd();
      return;
    }
    *Room(1) = c;
    ++at_;
  }
  void Append(std::string_view text) {
    if (text.empty()) return;  // whose data may be no pointer at all
    // A piece without a line feed is copied as it is; for a literal the search is made by the
    // compiler. Any other text in a file's form (a name, a value) is searched as it is copied,
    // out of line (AppendSearched).
    if (__builtin_constant_p(std::memchr(text.data(), '\n', text.size()) == nullptr) || onDisk_ == 0) {
      if (text.size() <= kRoomMax && (onDisk_ == 0 || std::memchr(text.data(), '\n', text.size()) == nullptr)) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        at_ += text.size();
        return;
      }
      AppendLines(text);
      return;
    }
    AppendSearched(text);
  }

  // A fixed text, in the form this builder makes.
  void Append(const FixedText& text) {
    const std::string_view form = onDisk_ != 0 ? text.onDisk : text.lf;
    if (form.size() > kRoomMax) {
      Append(text.lf);
      return;
    }
    std::memcpy(Room(form.size()), form.data(), form.size());
    at_ += form.size();
  }

  // What is written in memory, as a string; the builder starts again empty.
  std::string Take();

 private:
  friend class TextFileWriter;
  friend class TextRun;
  explicit TextBuilder(TextFileWriter* file) : file_(file), onDisk_(1) {}

  void MakeRoom(size_t n);
  void AppendLines(std::string_view text);
  // Append of a text of any size in a file's form.
  void AppendSearched(std::string_view text);

  TextFileWriter* const file_ = nullptr;  // the file whose buffer this is, or nullptr in memory
  const size_t onDisk_ = 0;               // 1 for a file: line feeds take two bytes
  char* begin_ = nullptr;                 // from malloc: what is written, then room to end_
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// A run of lines written into a builder through room taken up to kRoomMax bytes at a time and
// held in the writer's own locals: a loop that writes thousands of short lines byte by byte would
// otherwise read the builder's end back after every line, since any byte it stores might, for the
// compiler, be one of the builder's own. Take gives room as Room does; End hands what was written
// back to the builder, which nothing else may write to meanwhile.
class TextRun {
 public:
  explicit TextRun(TextBuilder& out) : out_(out), onDisk_(out.onDisk_) { Renew(); }
  TextRun(const TextRun&) = delete;
  TextRun& operator=(const TextRun&) = delete;

  // Room for n more bytes (n at most kRoomMax), to be taken by Advance as with the builder's.
  char* Take(size_t n) {
    if (static_cast<size_t>(end_ - at_) < n) [[unlikely]] {
      out_.Advance(at_);
      Renew();
    }
    return at_;
  }
  void Advance(char* end) { at_ = end; }
  // The builder's line end, written into room taken.
  char* PutLineEnd(char* at) const {
    at[0] = '\r';
    at[onDisk_] = '\n';  // over the CR in memory
    return at + 1 + onDisk_;
  }
  void LineEnd() { at_ = PutLineEnd(Take(2)); }
  // Any text, line feeds and all, through the builder itself.
  void Append(std::string_view text) {
    out_.Advance(at_);
    out_.Append(text);
    Renew();
  }
  // What was written, handed back to the builder.
  void End() { out_.Advance(at_); }

 private:
  void Renew() {
    at_ = out_.Room(TextBuilder::kRoomMax);
    end_ = at_ + TextBuilder::kRoomMax;
  }

  TextBuilder& out_;
  const size_t onDisk_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// The same for a text written piece by piece, for files too large to build whole first (the
// listing of a large input, the result files). The file is created anew on construction; Close
// checks the write as WriteTextFile does, and a file whose write or close fails is removed before
// the stop. A writer destroyed without Close (a run stopped meanwhile) removes its file too: the
// part written is not the file, and no short file stands under its name.
class TextFileWriter {
 public:
  explicit TextFileWriter(const std::string& path, bool stopLogsFailure = true);
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter();

  void Write(std::string_view lfText) { text_.Append(lfText); }
  // The end of the file, to be appended to piece by piece; Write appends there too.
  TextBuilder& Text() { return text_; }
  void Close();

 private:
  friend class TextBuilder;
  // Writes out what the buffer holds, which then starts again empty.
  void Flush();

  std::string path_;
  bool stopLogsFailure_;
  std::FILE* file_ = nullptr;
  TextBuilder text_{this};  // the on-disk form not yet written, in a buffer of kWriteChunk bytes
  bool ok_ = true;
};
