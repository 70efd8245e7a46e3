#include "library/qund5.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "core/textfile.h"
#include "core/auxiliar.h"
#include "library/md5.h"
#include "library/secrets.h"

namespace {

constexpr int kLibraryChainSteps = 100;
constexpr int kCertificateChainSteps = 1000;

void Add(MD5& digest, std::string_view bytes) {
  digest.update(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

// Closes the digest and writes its 32 hexadecimal characters into `out`.
void WriteHex(MD5& digest, char* out) {
  digest.finalize();
  digest.hex_digest(out);
}

std::string Hex(MD5& digest) {
  std::string hex(32, '0');
  WriteHex(digest, hex.data());
  return hex;
}

// Adds the file's bytes as stored; false (after the message) when it does not open.
bool AddFile(MD5& digest, const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    std::cerr << path << " can't be opened" << std::endl;
    return false;
  }
  // A larger stdio buffer keeps the system calls few; the digest still reads in 1024-byte pieces.
  std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
  digest.update(file);  // closes the file
  return true;
}

// The lines of a file read as a text file; a file that does not open ends the run.
std::vector<std::string> ReadLinesOrStop(const char* path) {
  std::vector<std::string> lines;
  assure(ReadTextLines(path, lines), path);
  return lines;
}

// The content of lines [first, end): each line followed by one line feed.
std::string JoinedContent(const std::vector<std::string>& lines, size_t first) {
  size_t size = 0;
  for (size_t i = first; i < lines.size(); ++i) size += lines[i].size() + 1;
  std::string content;
  content.reserve(size);
  for (size_t i = first; i < lines.size(); ++i) {
    content += lines[i];
    content += '\n';
  }
  return content;
}

bool CheckTrailer(QUND5& q, const char* path, const std::vector<std::string>& lines, std::string_view tag,
                  int steps) {
  if (lines.empty()) return false;
  const std::string& first = lines.front();
  if (first.size() != tag.size() + 32 * static_cast<size_t>(steps + 1) || first.compare(0, tag.size(), tag) != 0)
    return false;
  const std::string expected = q.fqunhash(std::string(TrailerBaseName(path)), JoinedContent(lines, 1), steps);
  return first.compare(tag.size(), std::string::npos, expected) == 0;
}

void Protect(QUND5& q, const char* path, std::string_view tag, int steps) {
  const std::string content = JoinedContent(ReadLinesOrStop(path), 0);
  const std::string chained = q.fqunhash(std::string(TrailerBaseName(path)), content, steps);
  std::string text;
  text.reserve(tag.size() + chained.size() + 1 + content.size());
  text.append(tag).append(chained).append("\n").append(content);
  WriteTextFile(path, text);
}

}  // namespace

std::string_view TrailerBaseName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string QUND5::hash(const char* path) {
  MD5 digest;
  if (!AddFile(digest, path)) return {};
  return Hex(digest);
}

std::string QUND5::hash(const std::string& text) {
  MD5 digest;
  Add(digest, text);
  return Hex(digest);
}

std::string QUND5::hash(const char* buffer, int length) {
  MD5 digest;
  if (length > 0) Add(digest, std::string_view(buffer, static_cast<size_t>(length)));
  return Hex(digest);
}

std::string QUND5::hash(const std::string& text, const char* buffer, int length) {
  MD5 digest;
  Add(digest, text);
  if (length > 0) Add(digest, std::string_view(buffer, static_cast<size_t>(length)));
  return Hex(digest);
}

std::string QUND5::hash(const std::ostringstream& stream) { return hash(stream.str()); }

std::string QUND5::keyhash(const std::string& key, const std::string& text) {
  MD5 digest;
  Add(digest, key);
  Add(digest, text);
  return Hex(digest);
}

std::string QUND5::keyhash(const std::string& key, const char* path) {
  MD5 digest;
  Add(digest, key);
  AddFile(digest, path);  // a file that does not open leaves the digest of the key alone
  return Hex(digest);
}

std::string QUND5::keyhashkey(const std::string& key, const std::string& text, const std::string& key2) {
  MD5 digest;
  Add(digest, key);
  Add(digest, text);
  Add(digest, key2);
  return Hex(digest);
}

std::string QUND5::keyhashkey(const std::string& key, const char* path, const std::string& key2) {
  MD5 digest;
  Add(digest, key);
  AddFile(digest, path);
  Add(digest, key2);
  return Hex(digest);
}

namespace {

// The links after the first: each digests everything chained so far, then the chain text. The
// text chained so far only grows, so one digest takes it in as it grows, and each link is a
// copy of that digest with the chain text added: the same digests as digesting the whole prefix
// anew for every link, at the cost of one link instead of all the text before it.
std::string Chained(std::string first, const std::string& chain, int steps) {
  if (steps <= 0) return first;
  std::string chained = std::move(first);
  chained.reserve(32 * (static_cast<size_t>(steps) + 1));
  MD5 prefix;
  Add(prefix, chained);
  const auto* chainBytes = reinterpret_cast<const unsigned char*>(chain.data());
  for (int i = 0; i < steps; ++i) {
    char hex[32];
    prefix.hex_digest_with(chainBytes, static_cast<unsigned int>(chain.size()), hex);
    const std::string_view linkHex(hex, sizeof hex);
    Add(prefix, linkHex);
    chained += linkHex;
  }
  return chained;
}

}  // namespace

std::string QUND5::fqunhash(const std::string& baseName, const std::string& content, int steps) {
  const std::string& chain = Secret(secret_entry::kIntegrityChain);
  MD5 first;
  Add(first, baseName);
  Add(first, content);
  Add(first, std::to_string(content.size()));
  Add(first, std::to_string(baseName.size()));
  Add(first, chain);
  return Chained(Hex(first), chain, steps);
}

TrailerCheck::TrailerCheck(std::string_view path, std::string_view text)
    : baseName_(TrailerBaseName(path)), textEnd_(text.data() + text.size()), textSize_(text.size()) {
  Add(digest_, baseName_);
}

void TrailerCheck::KeepContent() {
  keeping_ = true;
  kept_.reserve(textSize_);  // the content is the text's lines with a LF each: no more than the text
}

void TrailerCheck::HandOver() {
  StartRun(nullptr);
  DigestGathered();
  keeping_ = false;
  trailerKept_ = trailer_;
  trailer_ = trailerKept_;
}

void TrailerCheck::Digest(std::string_view piece) {
  if (keeping_) {
    kept_.append(piece);
    return;
  }
  if (beside_ != nullptr) piece = beside_->DigestKeptBeside(digest_, piece);
  Add(digest_, piece);
}

std::string_view TrailerCheck::DigestKeptBeside(MD5& other, std::string_view piece) {
  const size_t n = std::min(piece.size(), kept_.size() - keptDigested_);
  if (n == 0) return piece;
  MD5::updateTogether(other, reinterpret_cast<const unsigned char*>(piece.data()), digest_,
                      reinterpret_cast<const unsigned char*>(kept_.data() + keptDigested_), static_cast<unsigned int>(n));
  keptDigested_ += n;
  return piece.substr(n);
}

void TrailerCheck::Gather(const char* from, size_t n) {
  contentSize_ += n;
  while (n > 0) {
    if (gathered_ == kGatherBytes) DigestGathered();
    const size_t piece = std::min(n, kGatherBytes - gathered_);
    std::memcpy(gather_ + gathered_, from, piece);
    gathered_ += piece;
    from += piece;
    n -= piece;
  }
}

void TrailerCheck::DigestGathered() {
  Digest(std::string_view(gather_, gathered_));
  gathered_ = 0;
}

void TrailerCheck::StartRun(const char* at) {
  const auto size = static_cast<size_t>(runEnd_ - runBegin_);
  // A short run (a line or two between lines that end otherwise) is gathered; a long one is
  // digested where it lies, after what was gathered before it.
  constexpr size_t kWhereItLies = 1 << 10;
  if (size < kWhereItLies) {
    Gather(runBegin_, size);
  } else {
    DigestGathered();
    contentSize_ += size;
    for (constexpr size_t kMostAtOnce = size_t{1} << 30; runBegin_ != runEnd_;) {  // what a digest length holds
      const size_t piece = std::min(static_cast<size_t>(runEnd_ - runBegin_), kMostAtOnce);
      Digest(std::string_view(runBegin_, piece));
      runBegin_ += piece;
    }
  }
  runBegin_ = runEnd_ = at;
}

void TrailerCheck::OtherLine(std::string_view line) {
  if (first_) {
    trailer_ = line;
    first_ = false;
    return;
  }
  if (runBegin_ != runEnd_) StartRun(nullptr);
  if (line.size() < kGatherBytes - gathered_) [[likely]] {  // room for the line and its LF
    std::memcpy(gather_ + gathered_, line.data(), line.size());
    gather_[gathered_ + line.size()] = '\n';
    gathered_ += line.size() + 1;
    contentSize_ += line.size() + 1;
    return;
  }
  Gather(line.data(), line.size());
  Gather("\n", 1);
}

bool TrailerCheck::Passes() {
  const std::string_view tag = kLibraryTrailerTag;
  if (first_ || trailer_.size() != tag.size() + 32 * static_cast<size_t>(kLibraryChainSteps + 1) ||
      trailer_.substr(0, tag.size()) != tag)
    return false;
  StartRun(nullptr);
  DigestGathered();
  Add(digest_, std::string_view(kept_).substr(keptDigested_));  // what a second file's check left
  keptDigested_ = kept_.size();
  const std::string& chain = Secret(secret_entry::kIntegrityChain);
  MD5 first = digest_;
  Add(first, std::to_string(contentSize_));
  Add(first, std::to_string(baseName_.size()));
  Add(first, chain);
  return trailer_.substr(tag.size()) == Chained(Hex(first), chain, kLibraryChainSteps);
}

bool LibraryTrailerPasses(std::string_view path, std::string_view text) {
  TrailerCheck check(path, text);
  ForEachLine(text, [&](std::string_view line) { check.Line(line); });
  return check.Passes();
}

bool QUND5::flibcheck(const char* path) { return flibcheck(path, ReadLinesOrStop(path)); }

bool QUND5::flibcheck(const char* path, const std::vector<std::string>& lines) {
  return CheckTrailer(*this, path, lines, kLibraryTrailerTag, kLibraryChainSteps);
}

bool QUND5::flibcheck(const char* path, std::string_view text) { return LibraryTrailerPasses(path, text); }

void QUND5::flibprotect(const char* path, const std::string& gate) {
  if (gate != Secret(secret_entry::kIntegrityChain)) return;
  Protect(*this, path, kLibraryTrailerTag, kLibraryChainSteps);
}

bool QUND5::fcertcheck(const char* path) {
  return CheckTrailer(*this, path, ReadLinesOrStop(path), kCertificateTrailerTag, kCertificateChainSteps);
}

void QUND5::fcertprotect(const char* path, const std::string& gate) {
  if (gate != Secret(secret_entry::kCertificateGate)) return;
  Protect(*this, path, kCertificateTrailerTag, kCertificateChainSteps);
}
