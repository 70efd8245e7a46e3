// Loading input files in tests: every input is written into the test's scratch folder, so its
// listing and error files land there and never in the source tree.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/boc.h"
#include "core/textfile.h"
#include "test_support.h"

namespace testing_support {

inline std::string ReaderDefs() { return Fixture("defs/reader.csv"); }

// The general object that the reader definitions require, as the first three lines of an input.
inline const std::string kGeneral = "\"G\" = GENERAL\n   TITLE = \"t\"\n   ..\n";

// A file's text with its CR LF line ends read back as LF; fails the test on a bare LF.
inline std::string TextOf(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << path << ": line end without carriage return at byte " << i;
    }
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

// One load of an input text, with the stop it ended in, if any.
struct Loaded {
  std::unique_ptr<BOC> store = std::make_unique<BOC>();
  bool stopped = false;
  int status = 0;
  std::string stopText;
  std::string inputPath;

  std::string Listing() const { return TextOf(store->ListingFileName()); }
  std::string Errors() const { return TextOf(store->ErrorFileName()); }
  // The diagnostics as "line:code" (line from 1; 0 for records that belong to no line).
  std::vector<std::string> ErrorCodes() const {
    std::vector<std::string> out;
    for (const Serror& e : store->Diagnostics().errors) {
      out.push_back(std::to_string(e.kind < 2 ? e.line + 1 : 0) + ":" + std::to_string(e.code));
    }
    return out;
  }
};

// Writes the text as an input file in the scratch folder (LF line ends as given) and loads it.
inline Loaded LoadText(const QuietLog& log, const std::string& text, const std::string& defs = ReaderDefs(),
                       const std::string& name = "in.inp") {
  Loaded l;
  l.inputPath = log.Scratch().File(name);
  WriteBytes(l.inputPath, text);
  try {
    l.store->Init(l.inputPath, defs);
  } catch (const RunStop& stop) {
    l.stopped = true;
    l.status = stop.status();
    l.stopText = stop.what();
  }
  return l;
}

// Loads a fixture input from a copy in the scratch folder.
inline Loaded LoadFixture(const QuietLog& log, const std::string& relative, const std::string& defs = ReaderDefs()) {
  return LoadText(log, ReadBytes(Fixture(relative)), defs);
}

}  // namespace testing_support
