#include "writers/sibling_file.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/auxiliar.h"
#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/qund5.h"
#include "model/varnobject.h"

namespace {

// The value that a library lookup gives for a name it does not hold or a cell beyond its table.
constexpr double kMissingLibraryValue = -5555;

[[noreturn]] void StopMissingLibraryValue(std::string_view name) {
  StopRun("\nERROR: Missing library value " + std::string(name) + "\n");
}

}  // namespace

namespace writers {

void BlockText::Header(std::string_view name, std::string_view type) {
  text_ += '"';
  text_.append(name);
  text_.append("\" = ");
  text_.append(type);
  text_ += '\n';
}

void BlockText::Key(std::string_view literal, std::string_view value) {
  text_.append(literal);
  text_.append(value);
  text_ += '\n';
}

void BlockText::Number(std::string_view literal, double x) {
  text_.append(literal);
  AppendNumberText(text_, x);
  text_ += '\n';
}

void BlockText::Decimals(std::string_view literal, double x, int n) {
  text_.append(literal);
  text_.append(num2string(x, n));
  text_ += '\n';
}

void BlockText::Whole(std::string_view literal, long long n) {
  text_.append(literal);
  text_.append(std::to_string(n));
  text_ += '\n';
}

void BlockText::Quoted(std::string_view literal, std::string_view name) {
  text_.append(literal);
  text_ += '"';
  text_.append(name);
  text_.append("\"\n");
}

std::string FileHead(std::string_view title) {
  std::string head = "$ \n";
  head.append(title);
  head += "\n$ Created on ";
  head += Ahora();  // ends with its own line feed
  head += "$ \n";
  return head;
}

std::string DigestFileName(const std::string& path) {
  // Every caller passes a name that ends in its file's suffix, eight characters or more.
  return path.substr(0, path.size() < 4 ? 0 : path.size() - 4) + "_inpkey.txt";
}

const std::string& DigestKey(const std::deque<std::string>& list, std::string_view tool) {
  constexpr size_t kDigestKeyEntry = 2;
  if (list.size() <= kDigestKeyEntry || list[kDigestKeyEntry].empty()) {
    StopRun("\nERROR: The key table of " + std::string(tool) + " holds no digest key\n");
  }
  return list[kDigestKeyEntry];
}

void WriteSignedFile(const std::string& path, std::string_view text, const std::string& key) {
  const std::string digestPath = DigestFileName(path);
  QUND5 digests;
  digests.Init();
  const std::string bytes = VARNObject::md5ready(text);
  try {
    WriteFileBytes(path, bytes);
  } catch (const RunStop&) {
    // An earlier run's digest file must not stand beside a file that this run left short or
    // could not write.
    ::unlink(digestPath.c_str());
    throw;
  }
  WriteFileBytes(digestPath, digests.keyhash(key, bytes));
}

double RequiredTableValue(const PROJECTTables& tables, std::string_view name, int row, int column) {
  const double value = tables.Value(name, row, column);
  if (value == kMissingLibraryValue) StopMissingLibraryValue(name);
  return value;
}

double RequiredDefault(const PROJECTDefaults& defaults, std::string_view name) {
  const double value = defaults.Value(name);
  if (value == kMissingLibraryValue) StopMissingLibraryValue(name);
  return value;
}

}  // namespace writers
