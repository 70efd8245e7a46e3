// Digest services on top of MD5: plain and keyed digests, and the integrity trailer that opens
// the keyword definition file and every library file.
#pragma once

#include <sstream>
#include <string>

class QUND5 {
 public:
  void Init() {}

  std::string hash(const char* path);
  std::string hash(const std::string& text);
  std::string hash(const char* buffer, int length);
  std::string hash(const std::string& text, const char* buffer, int length);
  std::string hash(const std::ostringstream& stream);

  std::string keyhash(const std::string& key, const std::string& text);
  std::string keyhash(const std::string& key, const char* path);
  std::string keyhashkey(const std::string& key, const std::string& text, const std::string& key2);
  std::string keyhashkey(const std::string& key, const char* path, const std::string& key2);

  // The chained integrity digest of a base name and a content: 32 x (steps + 1) hex characters.
  std::string fqunhash(const std::string& baseName, const std::string& content, int steps);

  bool flibcheck(const char* path);
  void flibprotect(const char* path, const std::string& gate);
  bool fcertcheck(const char* path);
  void fcertprotect(const char* path, const std::string& gate);
};
