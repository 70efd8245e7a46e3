// The sibling-tool input files in tests: buildings loaded, calculated and reported as the run
// leaves them before its sibling-tool steps, whole runs of the engine in-process, and readers of
// the key lines of a block.
#pragma once

// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "project/project.h"
#include "engine/tolv.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/runstop.h"
#include "test_support.h"

namespace writers_testing {

inline std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }
inline std::string Definitions() { return DataFile("csv/tolv.csv"); }
inline std::string Example(const std::string& name) { return std::string(TOLV_SOURCE_DIR) + "/examples/" + name; }
inline std::string ExampleText(const std::string& name) { return testing_support::ReadBytes(Example(name)); }

// The four shipped libraries, loaded once per test program.
struct Libraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables activityDb;
  PROJECTTables hvgTables;
};

inline Libraries& Shipped() {
  static Libraries* libraries = [] {
    auto* l = new Libraries;
    l->defaults.Init(DataFile("VARNLib/VARNlibraryDef.lib"));
    l->tables.Init(DataFile("VARNLib/VARNlibraryTab.lib"));
    l->hvgTables.Init(DataFile("VARNLib/VARNlibraryTabHVG.lib"));
    l->activityDb.Init(DataFile("VARNLib/ACTlibraryTab.lib"));
    return l;
  }();
  return *libraries;
}

// The text with each `from` replaced by its `to` (each must be there).
inline std::string Edited(std::string text, const std::vector<std::pair<std::string, std::string>>& edits) {
  for (const auto& [from, to] : edits) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// An input text loaded as the actual building under `name` in the scratch folder, calculated,
// its zones' solar gains checked and its engineering report written (which stores the figures
// that the audit blocks read), as the actual-building step leaves it.
inline std::unique_ptr<PROJECT> Reported(const testing_support::QuietLog& log, const std::string& text,
                                         const std::string& name = "house.inp") {
  const std::string path = log.Scratch().File(name);
  testing_support::WriteBytes(path, text);
  Libraries& l = Shipped();
  auto building = std::make_unique<PROJECT>();
  building->Init(Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  building->Calc(l.defaults, l.tables, l.hvgTables);
  building->fSolarGainCheck(l.defaults, l.tables, l.hvgTables);
  building->Results1(path, l.defaults, l.tables);
  return building;
}

// The clock of the golden runs, so that the date line of a file is the same on every run.
inline std::time_t FixedClock() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 9;
  t.tm_hour = 14;
  t.tm_min = 5;
  t.tm_sec = 6;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// A whole run of the engine in-process on the input text written as `name` into `folder`, through
// an ini file naming the shipped library folder, as the process entry runs it.
struct RunOutcome {
  int status = -1;
  std::string message;  // the stop's message, when the run stopped
  std::string errors;   // the standard error stream
  std::unique_ptr<TOLV> controller;
};

// `processEndsWithRun` runs the controller as the process entry's, whose process ends with it.
inline RunOutcome RunIn(const std::filesystem::path& folder, const std::string& text, const std::string& name,
                        bool keepBuildings = false, bool processEndsWithRun = false) {
  const std::string input = (folder / name).string();
  testing_support::WriteBytes(input, text);
  const std::string ini = (folder / (name + ".ini")).string();
  testing_support::WriteBytes(ini, std::string(TOLV_DATA_DIR) + "/\n" + input + "\n" + folder.string() + "/\n");
  std::vector<std::string> arguments = {"tolv", "/I", ini};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  RunOutcome outcome;
  outcome.controller = std::make_unique<TOLV>();
  outcome.controller->releaseBuildingsWhenDone = !keepBuildings;
  outcome.controller->processEndsWithRun = processEndsWithRun;
  testing::internal::CaptureStderr();
  try {
    outcome.status = outcome.controller->Run(3, argv.data());
  } catch (const RunStop& stop) {
    outcome.status = stop.status();
    outcome.message = stop.what();
  }
  outcome.errors = testing::internal::GetCapturedStderr();
  return outcome;
}

// The lines of the text, without their line feeds.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The lines of the first block whose header line is `header`, from the header to its closing
// line; empty when there is none.
inline std::vector<std::string> BlockLines(const std::string& text, const std::string& header, size_t nth = 0) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<std::string> block;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != header) continue;
    if (nth-- > 0) continue;
    for (size_t j = i; j < lines.size(); ++j) {
      block.push_back(lines[j]);
      if (lines[j] == "  ..") break;
    }
    break;
  }
  return block;
}

// The value of a key in a block's lines: what follows "  <key>", its blanks and "= "; "<none>"
// when the block has no such line.
inline std::string KeyValue(const std::vector<std::string>& block, const std::string& key) {
  for (const std::string& line : block) {
    if (line.rfind("  " + key + " ", 0) != 0 && line.rfind("  " + key + "=", 0) != 0) continue;
    const size_t equals = line.find("= ");
    if (equals == std::string::npos) continue;
    return line.substr(equals + 2);
  }
  return "<none>";
}

// The keys of a block's key lines, in order.
inline std::vector<std::string> Keys(const std::vector<std::string>& block) {
  std::vector<std::string> keys;
  for (const std::string& line : block) {
    if (line.rfind("  ", 0) != 0 || line == "  ..") continue;
    keys.push_back(line.substr(2, line.find_first_of(" =", 2) - 2));
  }
  return keys;
}

// Every key line of the block has its "=" in the column (counted from 1).
inline void ExpectEqualsInColumn(const std::vector<std::string>& block, size_t column) {
  for (const std::string& line : block) {
    if (line.rfind("  ", 0) != 0 || line == "  ..") continue;
    EXPECT_EQ(line.find('=') + 1, column) << line;
  }
}

}  // namespace writers_testing
