// The compliance input files of whole runs: the examples of each jurisdiction write their file
// and its digest file with the blocks in their order, the check figures of the summary file, and
// the comparison building's audit text last; the step leaves no library or building behind; and
// a key entry that is missing, a file that cannot be created and a full device stop the run with
// exit status 1 and no digest file.
#include "writers_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "library/secrets.h"

namespace {

namespace fs = std::filesystem;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using writers_testing::BlockLines;
using writers_testing::KeyValue;
using writers_testing::Lines;

// The header lines of the file's blocks, each with the ANALYSIS label of an audit block, and
// the blocks of systems, generators and zones of CHECK2 shown by their type alone.
std::vector<std::string> BlockOrder(const std::string& text) {
  std::vector<std::string> order;
  const std::vector<std::string> lines = Lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] != '"') continue;
    const std::string type = line.substr(line.find("= ") + 2);
    if (type == "BUILDING-DATA") {
      order.push_back(type + " " + KeyValue({lines[i + 1]}, "ANALYSIS"));
    } else if (type.rfind("CHECK2-", 0) == 0 && type != "CHECK2-DHN") {
      if (order.back() != type) order.push_back(type);
    } else if (type == "CHECK3" || type == "HVAC-SYSTEM-DATA") {
      order.push_back(type);
    } else {
      order.push_back(line);
    }
  }
  return order;
}

// The figures of a row of the summary file's compliance check.
std::vector<std::string> CheckRow(const std::string& summary, const std::string& title) {
  const std::vector<std::string> lines = Lines(summary);
  for (size_t i = 0; i + 5 < lines.size(); ++i) {
    if (lines[i] != title + "\r") continue;
    std::vector<std::string> cells;
    std::string row = lines[i + 5];
    if (!row.empty() && row.back() == '\r') row.pop_back();
    size_t start = 0;
    for (size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
      cells.push_back(row.substr(start, comma - start));
    cells.push_back(row.substr(start));
    return cells;
  }
  ADD_FAILURE() << "no " << title;
  return {};
}

std::string TwoDecimals(const std::string& figure) { return num2string(std::strtod(figure.c_str(), nullptr), 2); }

TEST(ComplianceFiles, EachJurisdictionWritesItsSignedFileWithItsBlocksInOrder) {
  const std::vector<std::string> head = {"\"OSMIT-PROJECT\" = GENERAL", "\"TOLV\" = COMPLIANCE", "\"CHECK1\" = CHECK1",
                                         "\"CHECK2\"= CHECK2"};
  const std::vector<std::string> tail = {"CHECK3", "CHECK3", "\"CHECK4\" = CHECK4", "\"CHECK5\" = CHECK5",
                                         "\"CHECK6\" = CHECK6"};
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* example;
    const char* suffix;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"office.inp", "_osmit.inp",
       join(join(join(head, {"CHECK2-DHW", "CHECK2-HVAC", "CHECK2-ZONE"}), tail),
            {"BUILDING-DATA ACTUAL", "HVAC-SYSTEM-DATA", "BUILDING-DATA NOTIONAL", "HVAC-SYSTEM-DATA"})},
      {"scotland.inp", "_osmit.inp",
       join(join(join(head, {"CHECK2-DHW", "CHECK2-HVAC", "CHECK2-ZONE"}), tail),
            {"BUILDING-DATA ACTUAL", "HVAC-SYSTEM-DATA", "BUILDING-DATA NOTIONAL", "HVAC-SYSTEM-DATA"})},
      {"jersey.inp", "_fenta.inp",
       join(join(join({"\"FENTA-PROJECT\" = GENERAL", "\"TOLV\" = COMPLIANCE", "\"CHECK1\" = CHECK1",
                       "\"CHECK2\"= CHECK2"},
                      {"CHECK2-DHW", "CHECK2-HVAC", "CHECK2-ZONE"}),
                 tail),
            {"BUILDING-DATA ACTUAL", "HVAC-SYSTEM-DATA", "BUILDING-DATA REFERENCE", "HVAC-SYSTEM-DATA"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    QuietLog log;
    const auto run = writers_testing::RunIn(log.Scratch().Path(), writers_testing::ExampleText(c.example), "run.inp");
    ASSERT_EQ(run.status, 0) << run.message;
    const std::string onDisk = ReadBytes(log.Scratch().File(std::string("run") + c.suffix));
    // Every line ends in CR LF, none in CR CR LF, and the text ends with a line end.
    size_t feeds = 0;
    for (size_t at = 0; (at = onDisk.find('\n', at)) != std::string::npos; ++at, ++feeds) {
      ASSERT_TRUE(at > 0 && onDisk[at - 1] == '\r' && (at < 2 || onDisk[at - 2] != '\r')) << "line end at " << at;
    }
    EXPECT_EQ(onDisk.substr(onDisk.size() - 6), "  ..\r\n");
    std::string text = onDisk;
    std::erase(text, '\r');
    EXPECT_EQ(BlockOrder(text), c.order);
    EXPECT_EQ(Lines(text)[0], "$ ");
    EXPECT_EQ(Lines(text)[3], "$ ");
    EXPECT_EQ(Lines(text)[2].rfind("$ Created on ", 0), 0u);

    const std::string stem = std::string(c.suffix).substr(0, std::string(c.suffix).size() - 4);
    const std::string digest = ReadBytes(log.Scratch().File("run" + stem + "_inpkey.txt"));
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
}

// The check blocks show the figures of the check that the summary file reports: the actual
// building beside its notional building and target, per m2, and the notional building's audit
// text the notional building's own figures.
TEST(ComplianceFiles, TheCheckFiguresAreThoseOfTheSummaryFile) {
  QuietLog log;
  const auto run = writers_testing::RunIn(log.Scratch().Path(), writers_testing::ExampleText("office.inp"), "office.inp");
  ASSERT_EQ(run.status, 0) << run.message;
  std::string text = ReadBytes(log.Scratch().File("office_osmit.inp"));
  std::erase(text, '\r');
  const auto check = BlockLines(text, "\"CHECK1\" = CHECK1");
  const std::string summary = ReadBytes(log.Scratch().File("office_sim.csv"));
  const auto co2 = CheckRow(summary, "REPORT- BR CHECK CO2 TER");
  const auto primary = CheckRow(summary, "REPORT- BR CHECK PRIMARY ENERGY TPER");
  ASSERT_GE(co2.size(), 4u);
  ASSERT_GE(primary.size(), 4u);
  EXPECT_EQ(KeyValue(check, "BER"), TwoDecimals(co2[1]));
  EXPECT_EQ(KeyValue(check, "KG-CO2-NOT/M2"), TwoDecimals(co2[2]));
  EXPECT_EQ(KeyValue(check, "TER"), TwoDecimals(co2[3]));
  EXPECT_EQ(KeyValue(check, "BPER"), TwoDecimals(primary[1]));
  EXPECT_EQ(KeyValue(check, "KWH-PRIM-NOT/M2"), TwoDecimals(primary[2]));
  EXPECT_EQ(KeyValue(check, "TPER"), TwoDecimals(primary[3]));
  const auto notional = BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA", 1);
  EXPECT_EQ(KeyValue(notional, "ANALYSIS"), "NOTIONAL");
  EXPECT_EQ(KeyValue(notional, "KG/M2-CO2"), co2[2]);
  EXPECT_EQ(KeyValue(notional, "PRIM-KWH/M2"), primary[2]);
  EXPECT_EQ(KeyValue(BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA"), "KG/M2-CO2"), co2[1]);
}

TEST(ComplianceFiles, TheStepLeavesNoLibraryAndNoBuildingItDescribed) {
  QuietLog log;
  const auto run = writers_testing::RunIn(log.Scratch().Path(), writers_testing::ExampleText("office.inp"), "office.inp",
                                          /*keepBuildings=*/false);
  ASSERT_EQ(run.status, 0) << run.message;
  const TOLV& controller = *run.controller;
  for (int slot : {kActualSlot, kNotionalSlot}) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(controller.slots[slot].hvacs.empty());
    EXPECT_TRUE(controller.slots[slot].generals.empty());
    EXPECT_TRUE(controller.slots[slot].compliances.empty());
  }
  EXPECT_EQ(controller.defaults.Value("D008"), -5555);
  EXPECT_EQ(controller.tables.Value("tSYS_COOL", 1, 1), -5555);
  EXPECT_EQ(controller.hvgTables.Value("tCOMPGUIDE_DHN", 1, 1), -5555);
  EXPECT_NE(run.controller->slots[kActualSlot].inputStore.ObjectCount(), 0);  // the store itself stays
}

// The process entry's run, which the process ends with, leaves the last step's release to the
// exit: the compliance file and its digest file are those of a run that releases, and the
// libraries and the buildings are still there (which nothing reads after the step).
TEST(ComplianceFiles, ARunThatEndsTheProcessLeavesTheLastReleaseToTheExit) {
  QuietLog log;
  auto withoutDate = [](std::string text) {
    const size_t at = text.find("$ Created on ");
    return at == std::string::npos ? text : text.erase(at, text.find('\n', at) - at);
  };
  std::string files[2];
  for (const bool endsProcess : {false, true}) {
    SCOPED_TRACE(endsProcess);
    const fs::path folder = log.Scratch().Path() / (endsProcess ? "ends" : "releases");
    fs::create_directories(folder);
    const auto run = writers_testing::RunIn(folder, writers_testing::ExampleText("office.inp"), "office.inp",
                                            /*keepBuildings=*/false, endsProcess);
    ASSERT_EQ(run.status, 0) << run.message;
    files[endsProcess] = withoutDate(ReadBytes((folder / "office_osmit.inp").string()));
    EXPECT_TRUE(fs::exists(folder / "office_osmit_inpkey.txt"));
    const TOLV& controller = *run.controller;
    EXPECT_EQ(controller.slots[kActualSlot].hvacs.empty(), !endsProcess);
    EXPECT_EQ(controller.defaults.Value("D008") == -5555, !endsProcess);
  }
  EXPECT_FALSE(files[0].empty());
  EXPECT_EQ(files[0], files[1]);
}

// A secrets file without the UK compliance tool's digest key, or with it empty: the run stops
// with a message that names the entry and shows no key, and writes no compliance file.
TEST(ComplianceFiles, AMissingOrEmptyKeyEntryStopsNamingTheEntryNeverAValue) {
  const std::string shipped = ReadBytes(writers_testing::DataFile("secrets/tolv.keys"));
  std::string value;
  for (const std::string& line : Lines(shipped)) {
    if (line.rfind("osmit-2=", 0) == 0) value = line.substr(8);
  }
  if (!value.empty() && value.back() == '\r') value.pop_back();
  ASSERT_FALSE(value.empty());
  const char* saved = std::getenv("TOLV_SECRETS");
  const std::string savedPath = saved != nullptr ? saved : "";
  for (const std::string& replacement : {std::string(), std::string("osmit-2=\n")}) {
    SCOPED_TRACE(replacement.empty() ? "missing" : "empty");
    QuietLog log;
    std::string secrets;
    for (const std::string& line : Lines(shipped)) {
      secrets += line.rfind("osmit-2=", 0) == 0 ? replacement : line + "\n";
    }
    const std::string path = log.Scratch().File("partial.keys");
    WriteBytes(path, secrets);
    setenv("TOLV_SECRETS", path.c_str(), 1);
    const auto run = writers_testing::RunIn(log.Scratch().Path(), writers_testing::ExampleText("office.inp"), "office.inp");
    if (saved != nullptr) {
      setenv("TOLV_SECRETS", savedPath.c_str(), 1);
    } else {
      unsetenv("TOLV_SECRETS");
    }
    SetSecretsFolder(writers_testing::DataFile(""));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.message.find("osmit-2"), std::string::npos) << run.message;
    const std::string logFile = ReadBytes(log.Scratch().File("TOLV.log"));
    EXPECT_NE(logFile.find("ERROR: "), std::string::npos);
    EXPECT_TRUE(logFile.find(value) == std::string::npos && log.Console().find(value) == std::string::npos &&
                run.message.find(value) == std::string::npos);
    EXPECT_FALSE(fs::exists(log.Scratch().File("office_osmit.inp")));
    EXPECT_FALSE(fs::exists(log.Scratch().File("office_osmit_inpkey.txt")));
  }
}

// A compliance file that cannot be created (a folder stands under its name) or whose device is
// full: exit status 1, the message naming the file, and no digest file, also none of an earlier
// run.
TEST(ComplianceFiles, AFileThatCannotBeWrittenEndsTheRunWithNoDigestFile) {
  struct Case {
    const char* what;
    bool fullDevice;
    std::string message;
  };
  for (const Case& c : {Case{"a folder of that name", false, "Could not open file "},
                        Case{"a full device", true, "ERROR: Could not write file "}}) {
    SCOPED_TRACE(c.what);
    if (c.fullDevice && !fs::exists("/dev/full")) continue;
    QuietLog log;
    const std::string file = log.Scratch().File("office_osmit.inp");
    const std::string digest = log.Scratch().File("office_osmit_inpkey.txt");
    WriteBytes(digest, "0123456789abcdef0123456789abcdef");
    if (c.fullDevice) {
      fs::create_symlink("/dev/full", file);
    } else {
      fs::create_directories(file);
    }
    const auto run = writers_testing::RunIn(log.Scratch().Path(), writers_testing::ExampleText("office.inp"), "office.inp");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(log.Console().find(c.message + file), std::string::npos) << log.Console();
    EXPECT_NE(ReadBytes(log.Scratch().File("TOLV.log")).find(c.message + file), std::string::npos);
    EXPECT_FALSE(fs::exists(digest));
    EXPECT_EQ(log.Console().find("Done!"), std::string::npos);
  }
}

}  // namespace
