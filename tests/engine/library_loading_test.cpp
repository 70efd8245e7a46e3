// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "engine/tolv.h"
#include "library/qund5.h"
#include "library/secrets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "core/textfile.h"
#include "engine_test_support.h"
#include "test_support.h"

using engine_testing::RunTolv;
using engine_testing::WorkingFolder;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace fs = std::filesystem;

namespace {

// The same constant goes into the folder's secrets file and into the stamp of each library file,
// so the two cannot drift apart.
constexpr const char* kChain = "unit-chain";  // the test library folder's own chain text

// What MakeLibraryFolder leaves at a library file's path: a stamped file, a stamped file altered
// afterwards, nothing at all, or a directory bearing the file's name.
enum class State { kGood, kCorrupt, kMissing, kFolder };

// The test cases fill this by position, and the four fields share one type, so reordering them
// would compile and silently change what each case breaks. An empty {} leaves all four files good.
struct Libraries {
  State defaults = State::kGood;
  State tables = State::kGood;
  State hvgTables = State::kGood;
  State activity = State::kGood;
};

// A library folder "lib/" in the working folder: a secrets file of its own and four one-record
// library files, stamped with its chain text, then broken as asked.
void MakeLibraryFolder(const Libraries& want) {
  // Made whatever states are asked for, so with kMissing only the file itself is absent and its
  // folder is still there.
  fs::create_directories("lib/VARNLib");
  fs::create_directories("lib/secrets");
  WriteBytes("lib/secrets/tolv.keys", std::string("integrity-chain=") + kChain + "\n");
  ::unsetenv("TOLV_SECRETS");
  // The path is relative, so the working folder must already be the case's own. It also gives the
  // path lib/secrets/tolv.keys that kNoKeys expects in the message.
  SetSecretsFolder("lib/");
  const struct {
    const char* file;
    const char* record;
    State state;
  } files[] = {
      {"lib/VARNLib/VARNlibraryDef.lib", "1 0 D001 5\n", want.defaults},
      {"lib/VARNLib/VARNlibraryTab.lib", "1 0 NJ 1 2 31 28\n", want.tables},
      {"lib/VARNLib/VARNlibraryTabHVG.lib", "1 0 T001 1 1 0.9\n", want.hvgTables},
      {"lib/VARNLib/ACTlibraryTab.lib", "1 0 A1 1 1 7\n", want.activity},
  };
  QUND5 integrity;
  for (const auto& f : files) {
    if (f.state == State::kMissing) continue;
    if (f.state == State::kFolder) {
      fs::create_directories(f.file);
      continue;
    }
    WriteBytes(f.file, f.record);
    integrity.flibprotect(f.file, kChain);
    // The extra record goes in after the stamping, so the stamp no longer fits the contents.
    // Written before flibprotect it would be stamped along with the rest and the file would count
    // as good.
    if (f.state == State::kCorrupt) WriteBytes(f.file, ReadBytes(f.file) + "1 1 EXTRA 1\r\n");
  }
}

// The progress lines end in a space and no line break: a success puts "OK" on the same line, while
// each failure message starts with its own line break.
const std::string kDefaultsLine = "Initialising Default values... ";
const std::string kTablesLine = "Initialising Default tables... ";
const std::string kActivityLine = "Initialising standard activity values... ";
// With every library loaded the run goes on to the building, whose load first reads the
// sibling tools' keys: this folder's secrets file holds the chain text only.
const std::string kActualBuilding = "\n* ACTUAL BUILDING\n";
// This ends even the case with four good libraries, which is why that case also expects status 1
// and why no house.inp has to be written.
const std::string kNoKeys = "\nERROR: Secrets file lib/secrets/tolv.keys has no entry key-head\n";

// The stem brings its own verb: "HVAC Tables are" gives "ERROR: HVAC Tables are corrupted. Please
// reinstall TOLV", with a space before the final line break.
std::string Corrupt(const char* stem) { return std::string("\nERROR: ") + stem + " corrupted. Please reinstall TOLV \n"; }

TEST(LibraryLoading, OrderAndTheMessageOfEachFailure) {
  struct Case {
    const char* label;
    Libraries libraries;
    // Console and log are expected separately although the texts agree in these cases: the console
    // is compared with plain line breaks, the log file in its CR LF form.
    std::string console;  // after the run banner
    std::string logEnd;   // the log file after the run banner
    std::string errors;
  };
  const std::string ok = "OK\n";
  // The states after the first fault are chosen to reveal the order of reading. With the defaults
  // corrupt and the other three files missing, a run that opened the tables too early would report
  // "Could not open file" instead of the corruption.
  const Case cases[] = {
      {"all four pass",
       {},
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + ok + kActualBuilding + kNoKeys,
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + ok + kActualBuilding + kNoKeys,
       ""},
      {"defaults corrupt, nothing after it opened",
       {State::kCorrupt, State::kMissing, State::kMissing, State::kMissing},
       kDefaultsLine + Corrupt("Default values are"),
       kDefaultsLine + Corrupt("Default values are"),
       ""},
      {"general tables corrupt",
       {State::kGood, State::kCorrupt, State::kGood, State::kGood},
       kDefaultsLine + ok + kTablesLine + Corrupt("Tables values are"),
       kDefaultsLine + ok + kTablesLine + Corrupt("Tables values are"),
       ""},
      {"both table files corrupt: the general tables speak",
       {State::kGood, State::kCorrupt, State::kCorrupt, State::kGood},
       kDefaultsLine + ok + kTablesLine + Corrupt("Tables values are"),
       kDefaultsLine + ok + kTablesLine + Corrupt("Tables values are"),
       ""},
      {"HVAC tables corrupt, activity file missing and never opened",
       {State::kGood, State::kGood, State::kCorrupt, State::kMissing},
       kDefaultsLine + ok + kTablesLine + Corrupt("HVAC Tables are"),
       kDefaultsLine + ok + kTablesLine + Corrupt("HVAC Tables are"),
       ""},
      {"activity database corrupt",
       {State::kGood, State::kGood, State::kGood, State::kCorrupt},
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + Corrupt("Activity values are"),
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + Corrupt("Activity values are"),
       ""},
      {"activity database missing: the log ends with its line and the reason",
       {State::kGood, State::kGood, State::kGood, State::kMissing},
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + "\nCould not open file lib/VARNLib/ACTlibraryTab.lib\n",
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + "\nCould not open file lib/VARNLib/ACTlibraryTab.lib\n",
       ""},
      {"a folder in place of the activity database is no file",
       {State::kGood, State::kGood, State::kGood, State::kFolder},
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + "\nCould not open file lib/VARNLib/ACTlibraryTab.lib\n",
       kDefaultsLine + ok + kTablesLine + ok + kActivityLine + "\nCould not open file lib/VARNLib/ACTlibraryTab.lib\n",
       ""},
      {"a folder in place of the defaults is no file",
       {State::kFolder, State::kGood, State::kGood, State::kGood},
       kDefaultsLine + "\nCould not open file lib/VARNLib/VARNlibraryDef.lib\n",
       kDefaultsLine + "\nCould not open file lib/VARNLib/VARNlibraryDef.lib\n",
       ""},
      {"HVAC tables missing, read before the general tables are judged",
       {State::kGood, State::kCorrupt, State::kMissing, State::kGood},
       kDefaultsLine + ok + kTablesLine + "\nCould not open file lib/VARNLib/VARNlibraryTabHVG.lib\n",
       kDefaultsLine + ok + kTablesLine + "\nCould not open file lib/VARNLib/VARNlibraryTabHVG.lib\n",
       ""},
  };
  QuietLog log;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ResetLogForTesting();
    // The numbers give case1, case2 and so on, so a file left by one case cannot stand in for one
    // that a later case wants missing.
    const fs::path folder = log.Scratch().Path() / ("case" + std::to_string(++n));
    fs::create_directories(folder);
    // Must come before MakeLibraryFolder and the ini file, which use relative paths. It is
    // destroyed at the end of each pass, which returns the process to the folder it came from.
    WorkingFolder here(folder);
    MakeLibraryFolder(c.libraries);
    // With no third line in the ini file the log lands in the library folder, hence lib/TOLV.log
    // below.
    WriteBytes("run.ini", "lib/\nhouse.inp\n");

    const auto result = RunTolv({"tolv", "/I", "run.ini"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, c.errors);
    const std::string banner = "File: house.inp\n\n";
    const std::string console = log.Console();
    // The search runs from the end, so the last banner counts, even if console text of earlier
    // cases stands before it.
    const size_t afterBanner = console.rfind(banner) + banner.size();
    EXPECT_EQ(console.substr(afterBanner), c.console);
    const std::string logFile = ReadBytes("lib/TOLV.log");
    const std::string diskBanner = ToCrLf(banner);
    // The log file belongs to this case's folder alone, so the first banner will do. The
    // comparison runs to the end of the file, so anything logged after the failure would fail the
    // test.
    EXPECT_EQ(logFile.substr(logFile.find(diskBanner) + diskBanner.size()), ToCrLf(c.logEnd));
  }
}

TEST(LibraryLoading, MissingLibraryFolderNamesTheDefaultsFileFirst) {
  QuietLog log;
  WorkingFolder here(log.Scratch().Path());
  // The third line sends the log to the working folder, since the library folder named in the
  // first line does not exist.
  WriteBytes("run.ini", "no-such-folder/\nhouse.inp\n./\n");
  const auto result = RunTolv({"tolv", "/I", "run.ini"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "");
  // Only the end is compared, so the help text and banner before it may change freely.
  const std::string reason = "Initialising Default values... \nCould not open file no-such-folder/VARNLib/VARNlibraryDef.lib\n";
  EXPECT_TRUE(log.Console().ends_with(reason)) << log.Console();
  EXPECT_TRUE(ReadBytes("TOLV.log").ends_with(ToCrLf(reason)));
}

// The clean-up of earlier sibling-tool runs removes its own files beside the input and no other.
TEST(CleanUp, DeletesOnlyTheEarlierSiblingToolFiles) {
  QuietLog log;
  WorkingFolder here(log.Scratch().Path());
  // Three of the seven should go: house_epc.inp, house_osmit_inpkey.txt and house_gdr.err.
  // house_not.inp and house_s63.inp share the prefix and extension of a deleted file, so a
  // clean-up by pattern such as house_*.inp would be caught.
  for (const char* file : {"house.inp", "house_epc.inp", "house_osmit_inpkey.txt", "house_gdr.err", "house_not.inp",
                           "house.sim", "house_s63.inp"})
    WriteBytes(file, "x");
  TOLV controller;
  controller.inputPath = "house.inp";
  controller.fDeleteDevFiles();  // most of its files are not there: no error
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(".")) left.push_back(entry.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared
  // with a sorted list.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"house.inp", "house.sim", "house_not.inp", "house_s63.inp"}));
}

}  // namespace

namespace {

// Names that a library lacks read -5555 where they are looked up; the run says so once at the
// end of its log, counting every missed lookup and naming the first names in the order met.
TEST(LibraryLoading, MissedLookupsAreCountedAndTheirFirstNamesShown) {
  // No library is loaded into this controller, so each lookup below misses.
  TOLV controller;
  EXPECT_EQ(controller.MissingLookupWarning(), "");
  EXPECT_EQ(controller.tables.Value("tNONE_A", 1, 1), -5555);
  EXPECT_EQ(controller.tables.Value("tNONE_A", 2, 1), -5555);
  EXPECT_EQ(controller.activityTables.Value("A777", 1, 1), -5555);
  // Three misses but two names: tNONE_A is counted twice and shown once, and one total covers both
  // libraries. The determinism test searches the log for "found nothing and read -5555", so a
  // change of this wording must be made there too, or that check would pass without finding
  // anything.
  EXPECT_EQ(controller.MissingLookupWarning(),
            "WARNING: 3 library lookups found nothing and read -5555; first missing: tNONE_A (general tables), "
            "A777 (activity database)\n");
}

}  // namespace
