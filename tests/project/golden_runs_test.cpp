// Whole runs compared byte for byte with the files they wrote when these golden files were made:
// the listing, the error file and the run log of every input, every value the actual building's
// store holds at the end of the run, the result files of every input that calculates (both
// examples and every calculating fixture), the data reflection reports and the sibling tools'
// input files with their digest files that the run writes, and the file that "/W" writes. The
// clock is fixed, so dates
// need no masking, and each run works in a folder of its own under a relative input name, so
// no path of this machine enters a file.
//
// A change of the engine that is meant to change these outputs regenerates them with
//   TOLV_UPDATE_GOLDEN=1 build/tests/test_project --gtest_filter='GoldenRuns.*'
// and the diff of tests/fixtures/golden/runs/ then shows what changed.
#include "project_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "load_support.h"
#include "store_dump.h"

using project_testing::DataFile;
using testing_support::DumpStore;
using testing_support::Fixture;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace fs = std::filesystem;

namespace {

// Moves the process into a folder for the life of the object.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

std::time_t FixedClock() {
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

bool Updating() {
  const char* update = std::getenv("TOLV_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

// Compares the bytes with the golden file, or writes them when the goldens are being made.
void ExpectGolden(const std::string& golden, const std::string& bytes) {
  const std::string path = Fixture("golden/runs/" + golden);
  if (Updating()) {
    fs::create_directories(fs::path(path).parent_path());
    WriteBytes(path, bytes);
    return;
  }
  ASSERT_TRUE(fs::exists(path)) << path << " is missing: make it with TOLV_UPDATE_GOLDEN=1";
  const std::string expected = ReadBytes(path);
  if (bytes == expected) return;
  size_t at = 0;
  while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at]) ++at;
  ADD_FAILURE() << golden << " differs from byte " << at << ": expected <" << expected.substr(at, 160) << "> got <"
                << bytes.substr(at, 160) << ">";
}

struct Input {
  std::string name;  // the run's input file name and the stem of its golden files
  std::string source;
  int status = 0;    // the run's exit status
};

std::vector<Input> Inputs() {
  return {
      {"office.inp", std::string(TOLV_SOURCE_DIR) + "/examples/office.inp"},
      {"mixed.inp", std::string(TOLV_SOURCE_DIR) + "/examples/mixed.inp"},
      {"jersey.inp", std::string(TOLV_SOURCE_DIR) + "/examples/jersey.inp"},
      {"minimal.inp", Fixture("runs/minimal.inp"), 1},  // only shell zones: the as-built stop
      {"zones20.inp", Fixture("runs/zones20.inp")},
      {"green_deal.inp", Fixture("runs/green_deal.inp")},
      {"modes.inp", Fixture("runs/modes.inp")},  // mixed mode, night cooling, intermittency
      {"small.inp", Fixture("results/small.inp")},
      {"envelope.inp", Fixture("project/envelope.inp")},
      {"services.inp", Fixture("project/services.inp"), 1},  // no zones to calculate: the same stop
      {"placeholder.inp", Fixture("engine/placeholder.inp"), 1},  // input errors: a stopped run
  };
}

// One run of the engine in-process on a copy of the input, with the option given.
struct Outcome {
  int status = -1;
  std::string storeDump;
  long missingLookups = 0;  // library names the run looked up and did not find
};

Outcome RunText(const fs::path& folder, const std::string& name, const std::string& text, const char* option);

Outcome RunIn(const fs::path& folder, const Input& input, const char* option) {
  return RunText(folder, input.name, ReadBytes(input.source), option);
}

Outcome RunText(const fs::path& folder, const std::string& name, const std::string& text, const char* option) {
  const Input input{name, ""};
  WorkingFolder here(folder);
  WriteBytes(input.name, text);
  WriteBytes("run.ini", DataFile("") + "\n" + input.name + "\n./\n");
  ResetLogForTesting();
  SetClock(FixedClock);
  Outcome outcome;
  auto controller = std::make_unique<TOLV>();
  std::vector<std::string> arguments = {"tolv", option, std::string(option) == "/I" ? "run.ini" : input.name};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  try {
    outcome.status = controller->Run(3, argv.data());
  } catch (const RunStop& stop) {
    outcome.status = stop.status();
  }
  outcome.storeDump = DumpStore(controller->slots[kActualSlot].inputStore);
  outcome.missingLookups = controller->defaults.MissingLookups() + controller->tables.MissingLookups() +
                           controller->hvgTables.MissingLookups() + controller->activityTables.MissingLookups();
  return outcome;
}

std::string Stem(const std::string& name) { return name.substr(0, name.size() - 4); }

// The data reflection reports that the run wrote (the CSV report of every reported building of
// the run, and its page where the input asks for one), each against its golden file; a golden file of the input's stem that the run no
// longer writes is reported too.
bool IsReport(const std::string& file) {
  const auto endsWith = [&file](const std::string& suffix) {
    return file.size() >= suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  // The sibling tools' input files with their digest files: the run's clock is fixed and the
  // keys are the development secrets, so both are the same on every run.
  for (const char* suffix : {"_dr.csv", "_dr.htm", "_osmit.inp", "_fenta.inp", "_epc.inp", "_epcj.inp", "_gdr.inp",
                             "_s63.inp", "_inpkey.txt"}) {
    if (endsWith(suffix)) return true;
  }
  return false;
}

void ExpectReportGoldens(const fs::path& folder, const std::string& stem) {
  std::vector<std::string> written;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind(stem + "_", 0) == 0 && IsReport(file)) written.push_back(file);
  }
  for (const std::string& file : written) ExpectGolden(file, ReadBytes((folder / file).string()));
  if (Updating()) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(Fixture("golden/runs")))) {
    const std::string file = entry.path().filename().string();
    if (file.rfind(stem + "_", 0) == 0 && IsReport(file) &&
        std::find(written.begin(), written.end(), file) == written.end()) {
      ADD_FAILURE() << "the run no longer writes " << file;
    }
  }
}

TEST(GoldenRuns, ListingErrorLogAndStoreOfEveryInput) {
  for (const Input& input : Inputs()) {
    SCOPED_TRACE(input.name);
    QuietLog log;
    const Outcome outcome = RunIn(log.Scratch().Path(), input, "/I");
    EXPECT_EQ(outcome.status, input.status);
    // Every library name that a run of these inputs forms exists in the shipped libraries.
    EXPECT_EQ(outcome.missingLookups, 0);
    const fs::path folder = log.Scratch().Path();
    const std::string stem = Stem(input.name);
    ExpectGolden(stem + ".bdl", ReadBytes((folder / (stem + ".bdl")).string()));
    ExpectGolden(stem + ".err", ReadBytes((folder / (stem + ".err")).string()));
    ExpectGolden(stem + ".log", ReadBytes((folder / "TOLV.log").string()));
    ExpectGolden(stem + ".store", outcome.storeDump);
    ExpectReportGoldens(folder, stem);
    // A run that calculates writes its result files, pinned whole too (the overheating report
    // where the run checks overheating); one that stops writes none.
    for (const char* suffix : {".sim", "_sim.hws", "_sim.ovh"}) {
      const fs::path result = folder / (stem + suffix);
      const bool optional = std::string(suffix) == "_sim.ovh";
      if (input.status != 0 || (optional && !fs::exists(result))) {
        EXPECT_FALSE(fs::exists(result)) << result;
        EXPECT_FALSE(fs::exists(Fixture("golden/runs/" + stem + suffix))) << "the run no longer writes " << result;
        continue;
      }
      ExpectGolden(stem + suffix, ReadBytes(result.string()));
    }
  }
}

// What a sibling tool hands the next stage of a staged run: its marker line, then the data of the
// file that the earlier stage wrote for it (here that file itself).
void HandOnToNextStage(const fs::path& folder, const std::string& stem) {
  const struct {
    const char* written;
    const char* handedOn;
    const char* marker;
  } handoffs[] = {
      {"_epc.inp", "_epc.per", "$ EPC data for building as is: \r\n"},
      {"_gdr.inp", "_gdr.csv", "$ REPORT- Building Data: \r\n"},
      {"_s63.inp", "_s63.csv", "$ REPORT- Building Data:\r\n"},
  };
  for (const auto& h : handoffs) {
    const fs::path written = folder / (stem + h.written);
    if (fs::exists(written)) WriteBytes((folder / (stem + h.handedOn)).string(), h.marker + ReadBytes(written.string()));
  }
}

// The input text with a line added after the first line that holds `after`.
std::string WithLine(std::string text, const std::string& after, const std::string& line) {
  const size_t at = text.find('\n', text.find(after));
  text.insert(at + 1, line + "\n");
  return text;
}

// The multi-stage runs as a user runs them: every stage in one folder under one input name, each
// later stage carrying on from what the sibling tool made of the earlier stage's file. The files
// of the last stage are pinned whole.
TEST(GoldenRuns, StagedRunsRunToTheirEnd) {
  const std::string examples = std::string(TOLV_SOURCE_DIR) + "/examples/";
  const std::string scottish = ReadBytes(examples + "scotland_certificate.inp");
  auto example = [&](const char* name) { return ReadBytes(examples + name); };
  const struct {
    const char* name;
    std::vector<std::string> stages;
  } runs[] = {
      {"scotland_recreation.inp",
       {scottish, WithLine(scottish, "EPC-TYPE = EPC Scotland", "   S-EPC-CASE = Re-creation")}},
      {"staged_green_deal.inp", {example("green_deal_stage1.inp"), example("green_deal_stage2.inp")}},
      {"staged_section63.inp",
       {example("section63_stage1.inp"), example("section63_stage2.inp"), example("section63_stage3.inp")}},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    QuietLog log;
    const fs::path folder = log.Scratch().Path();
    const std::string stem = Stem(run.name);
    for (size_t n = 0; n < run.stages.size(); ++n) {
      SCOPED_TRACE("stage " + std::to_string(n + 1));
      const Outcome outcome = RunText(folder, run.name, run.stages[n], "/I");
      ASSERT_EQ(outcome.status, 0) << ReadBytes((folder / "TOLV.log").string());
      EXPECT_EQ(outcome.missingLookups, 0);
      if (n + 1 < run.stages.size()) HandOnToNextStage(folder, stem);
    }
    ExpectGolden(stem + ".log", ReadBytes((folder / "TOLV.log").string()));
    ExpectReportGoldens(folder, stem);
  }
}

TEST(GoldenRuns, WrittenBackModel) {
  QuietLog log;
  const Input office = Inputs().front();
  const Outcome outcome = RunIn(log.Scratch().Path(), office, "/W");
  EXPECT_EQ(outcome.status, 1);  // "/W" writes the model and stops
  ExpectGolden("office_BDL.inp", ReadBytes((log.Scratch().Path() / "office_BDL.inp").string()));
  ExpectGolden("office_W.log", ReadBytes((log.Scratch().Path() / "TOLV.log").string()));
}

// The reader's own fixtures against the reader's definitions: store and listing of each, also
// of those that stop on input errors.
TEST(GoldenRuns, ReaderFixturesStoreAndListing) {
  for (const char* name : {"clean", "counts", "objects", "rich", "syntax", "warnings"}) {
    SCOPED_TRACE(name);
    QuietLog log;
    testing_support::Loaded l = testing_support::LoadFixture(log, std::string("inputs/") + name + ".inp");
    ExpectGolden(std::string("reader_") + name + ".store", DumpStore(*l.store));
    ExpectGolden(std::string("reader_") + name + ".bdl", ReadBytes(l.store->ListingFileName()));
  }
}

}  // namespace
