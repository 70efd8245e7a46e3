#include "core/textfile.h"

#include <cstdio>
#include <iostream>

#include "core/runstop.h"
#include "engine/auxiliar.h"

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

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  lines.clear();
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes, start, stop - start);
    start = next;
  }
  return true;
}

std::string ToCrLf(std::string_view lfText) {
  std::string out;
  out.reserve(lfText.size() + lfText.size() / 16 + 16);
  size_t start = 0;
  for (size_t pos; (pos = lfText.find('\n', start)) != std::string_view::npos; start = pos + 1) {
    out.append(lfText.substr(start, pos - start));
    out.append("\r\n");
  }
  out.append(lfText.substr(start));
  return out;
}

void WriteTextFile(const std::string& path, std::string_view lfText, bool stopLogsFailure) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  assure(f != nullptr, path);
  const std::string disk = ToCrLf(lfText);
  bool ok = std::fwrite(disk.data(), 1, disk.size(), f) == disk.size();
  ok = (std::fclose(f) == 0) && ok;
  if (ok) return;
  const std::string message = "ERROR: Could not write file " + path;
  if (stopLogsFailure) StopRun("\n" + message + "\n");
  std::cerr << message << "\n";
  throw RunStop(1, message);
}
