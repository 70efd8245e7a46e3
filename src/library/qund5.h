// Digest services on top of MD5: plain and keyed digests, and the integrity trailer that opens
// the keyword definition file and every library file.
//
// The integrity trailer is the file's first line: a tag and a chained digest over the file's
// base name (the part of its path after the last "/" or "\") and its content lines, each
// followed by a line feed, so a file checks alike with CR LF or LF line ends and wherever its
// folder lies. The chain text mixed into every link, and the gate texts of the protecting
// operations, are settings of the secrets file (library/secrets.h).
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// The library trailer check of a file whose lines are handed over one at a time as it is read,
// first line (the trailer) first: the digest is taken as the lines stream, so no joined copy of
// the file is made. Passes() gives flibcheck's verdict over the lines given.
class TrailerCheck {
 public:
  explicit TrailerCheck(std::string_view path);
  void Line(std::string_view line);
  bool Passes();

 private:
  void DigestPending();

  std::string baseName_;
  std::string trailer_;
  bool first_ = true;
  size_t contentSize_ = 0;
  // Lines not yet digested, each with its line feed, in a buffer of fixed size (left unfilled
  // until written): the digest takes them in large pieces, and a line costs one copy.
  std::unique_ptr<char[]> pending_;
  size_t pendingSize_ = 0;
  MD5 digest_;
};

// The tags that open the two trailer kinds.
inline constexpr std::string_view kLibraryTrailerTag = "$,qunprotected ";
inline constexpr std::string_view kCertificateTrailerTag = "$,quncert ";

// The base name by which a trailer binds a file: the path after its last "/" or "\".
std::string_view TrailerBaseName(std::string_view path);
