// Digest services on top of MD5: plain and keyed digests, and the integrity trailer that opens
// the keyword definition file and every library file.
//
// The integrity trailer is the file's first line: a tag and a chained digest over the file's
// base name (the part of its path after the last "/" or "\") and its content lines, each
// followed by a line feed, so a file checks alike with CR LF or LF line ends and wherever its
// folder lies. The chain text mixed into every link, and the gate texts of the protecting
// operations, are settings of the secrets file (library/secrets.h).
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "library/bytecopy.h"
#include "library/md5.h"

class QUND5 {
 public:
  void Init() {}

  // Digest of a file's bytes as stored; an empty text (after "<path> can't be opened" on the
  // error stream) when it does not open.
  std::string hash(const char* path);
  std::string hash(const std::string& text);
  std::string hash(const char* buffer, int length);
  std::string hash(const std::string& text, const char* buffer, int length);
  std::string hash(const std::ostringstream& stream);

  // The key's bytes, then the text or the file's bytes (then the second key), digested as one.
  std::string keyhash(const std::string& key, const std::string& text);
  std::string keyhash(const std::string& key, const char* path);
  std::string keyhashkey(const std::string& key, const std::string& text, const std::string& key2);
  std::string keyhashkey(const std::string& key, const char* path, const std::string& key2);

  // The chained integrity digest of a base name and a content: 32 x (steps + 1) hex characters.
  std::string fqunhash(const std::string& baseName, const std::string& content, int steps);

  // True when the file's first line is the library trailer of the rest of the file and of its
  // base name. A file that does not open ends the run as assure does.
  bool flibcheck(const char* path);
  // The same check over the file's lines as a text reader has already read them, so that a
  // file is read once; the path gives the base name.
  bool flibcheck(const char* path, const std::vector<std::string>& lines);
  // The same over the file's text as read (CR LF or LF line ends), digested as its lines stream.
  bool flibcheck(const char* path, std::string_view text);
  // Puts a library trailer above the file's lines, when the gate is the chain text; any other
  // gate leaves the file untouched and reports nothing. The file is rewritten with CR LF ends.
  void flibprotect(const char* path, const std::string& gate);
  // The same pair for the certificate trailer (another tag, 1000 chain steps, its own gate).
  bool fcertcheck(const char* path);
  void fcertprotect(const char* path, const std::string& gate);
};

// The library trailer check over the lines of a text held in memory, handed over one at a time
// in file order as ForEachLine finds them (the first line, the trailer, first), so that a loader
// that walks a file's lines for its own ends judges the file in the same walk. Passes() gives
// flibcheck's verdict. The content is digested as the text's own bytes wherever a line ends in
// LF alone (a file with LF ends is digested where it lies, without a copy); a line that ends
// otherwise (CR LF, or the last line with no end) is gathered with a LF into large pieces.
class TrailerCheck {
 public:
  TrailerCheck(std::string_view path, std::string_view text);
  TrailerCheck(const TrailerCheck&) = delete;
  TrailerCheck& operator=(const TrailerCheck&) = delete;

  // `line` is a view of the text, after the line handed over before it.
  [[gnu::always_inline]] void Line(std::string_view line) {
    const char* const end = line.data() + line.size();
    if (end != textEnd_ && *end == '\n' && !first_) {
      // The line and its LF stand in the text as the digest takes them.
      if (line.data() != runEnd_) StartRun(line.data());
      runEnd_ = end + 1;
      return;
    }
    LineBeforeCrLf(line);
  }
  // The same for a line that the text goes on after with CR LF.
  [[gnu::always_inline]] void LineBeforeCrLf(std::string_view line) {
    if (!first_ && runBegin_ == runEnd_ && line.size() < kGatherBytes - gathered_) [[likely]] {
      // A line of a CR LF file: gathered with a LF in place of its line end.
      char* const at = gather_ + gathered_;
      bytecopy::Copy(at, line.data(), line.size());
      at[line.size()] = '\n';
      gathered_ += line.size() + 1;
      contentSize_ += line.size() + 1;
      return;
    }
    OtherLine(line);
  }
  bool Passes();

  // Two files loaded one after the other whose verdicts are looked at together: the first file's
  // check keeps the content it would digest (KeepContent before its lines, HandOver after them,
  // when the text may go), and the second's check digests that content beside its own as it goes
  // (DigestBeside before its lines), the two digests' blocks worked out side by side. Each check's
  // Passes then gives its own verdict, as it would alone; the first's digests what is left of
  // its content itself.
  void KeepContent();
  void HandOver();
  void DigestBeside(TrailerCheck& first) { beside_ = &first; }

 private:
  void Digest(std::string_view piece);
  // Digests as much of the kept content as there is of `piece` beside it into `other`; returns
  // the rest of the piece.
  std::string_view DigestKeptBeside(MD5& other, std::string_view piece);
  void StartRun(const char* at);  // digests the run so far (or gathers it, when short)
  void OtherLine(std::string_view line);
  void Gather(const char* from, size_t n);
  void DigestGathered();

  std::string baseName_;
  std::string_view trailer_;
  bool first_ = true;
  const char* textEnd_;
  const char* runBegin_ = nullptr;  // lines of the text not yet digested, with their LFs
  const char* runEnd_ = nullptr;
  size_t contentSize_ = 0;  // of the runs and pieces digested or gathered so far
  MD5 digest_;
  static constexpr size_t kGatherBytes = 1 << 14;
  size_t gathered_ = 0;
  size_t textSize_;
  bool keeping_ = false;
  std::string kept_;       // the content kept for a second file's check
  size_t keptDigested_ = 0;
  std::string trailerKept_;  // the trailer, once the text is let go
  TrailerCheck* beside_ = nullptr;
  char gather_[kGatherBytes];
};

// flibcheck's verdict over a file's text as read (CR LF or LF line ends), the path giving the
// base name.
bool LibraryTrailerPasses(std::string_view path, std::string_view text);

// The tags that open the two trailer kinds.
inline constexpr std::string_view kLibraryTrailerTag = "$,qunprotected ";
inline constexpr std::string_view kCertificateTrailerTag = "$,quncert ";

// The base name by which a trailer binds a file: the path after its last "/" or "\".
std::string_view TrailerBaseName(std::string_view path);
