// The same run gives the same bytes: every shipped example, run three times through the whole
// run controller, each time in a fresh folder under the same input name, writes the same set of
// files with the same bytes: with its libraries read, with them copied from a set loaded
// beforehand, and with its comparison buildings kept whole to the end of the run.
//
// The run date is the one thing that may differ between two runs. It stands in the log's banner,
// the heads of the result files and of the comparison buildings' input and listing files, the
// data reflection reports, the sibling tools' file heads (and so in their digest files) and the
// PDF reports (their creation date and the date printed on the first page, inside a compressed
// content stream). Both runs read the same fixed clock, which masks every one of those fields at
// its source, the compressed and the digested ones included. The PDF library also takes the
// document's identifier from the wall clock's second, and the encryption key from the
// identifier, so the PDFs are compared as qpdf decrypts them, their streams uncompressed and
// the identifier masked. Any other difference is a fault of the engine.
//
// The set of files is whatever the first run wrote: a branch that writes more files later is
// held to the same rule without an edit here. The stages of a staged run go in order in one
// folder, so the later stages read what the earlier ones handed on.
//
// The second run takes copies of libraries loaded once beforehand, as the fuzz target of whole
// runs hands them to every input, where the first reads the library files itself: what a run
// writes must not depend on which of the two ways its libraries came. The third keeps its
// comparison buildings whole, as the tests that inspect them do, where a run gives each back once
// its own steps are done but for its general object and audit text: what the later steps read of
// a comparison building must be all that they read of it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "core/runstop.h"
#include "engine/tolv.h"
#include "library/secrets.h"
#include "engine_test_support.h"
#include "test_support.h"

namespace determinism_testing {

namespace fs = std::filesystem;

std::time_t DeterminismClock() { return 1767268800; }  // 2026-01-01 12:00:00 UTC

// Every regular file under the folder, by its path relative to the folder, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), folder).string()] = testing_support::ReadBytes(entry.path().string());
  }
  return files;
}

// The PDF as qpdf writes it decrypted, with its identifier masked and every stream uncompressed.
std::string NormalisedPdf(const fs::path& path) {
  const std::string command = "qpdf --decrypt --static-id --qdf --object-streams=disable '" + path.string() + "' - 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "qpdf did not start";
  char buffer[65536];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  // 3: written with warnings, which the comparison shows if they differ.
  if (status != 0 && WEXITSTATUS(status) != 3) return "qpdf failed: " + out;
  // qpdf fixes the identifier's second half; its first half is the library's own.
  const size_t id = out.find("\n  /ID [");
  if (id != std::string::npos) out.replace(id, out.find('\n', id + 1) - id, "\n  /ID <masked>");
  return out;
}

// What a sibling tool hands the next stage of a staged run: its marker line, then the data of the
// earlier stage (the tests stand in for the tool with that stage's own signed file).
struct Handoff {
  const char* written;
  const char* handedOn;
  const char* marker;
};
constexpr Handoff kHandoffs[] = {{"_gdr.inp", "_gdr.csv", "$ REPORT- Building Data: \r\n"},
                                 {"_s63.inp", "_s63.csv", "$ REPORT- Building Data:\r\n"}};

// The shipped libraries loaded once, for the runs that take copies of them.
const TOLV::LoadedLibraries& ShippedLibraries() {
  static const TOLV::LoadedLibraries* const loaded =
      TOLV::LoadedLibraries::LoadFrom(std::string(TOLV_DATA_DIR) + "/");
  return *loaded;
}

// How a run is made: its libraries read from their files or (loaded not null) copied from a set
// loaded beforehand; its buildings given back as the run goes (as a run does) or kept whole to
// the end (as a test that inspects them keeps them).
struct RunForm {
  const TOLV::LoadedLibraries* loaded = nullptr;
  bool keepBuildings = false;
};

// One run through the run controller, as the process entry makes it.
int RunController(const RunForm& form) {
  std::string program = "tolv", option = "/I", ini = "run.ini";
  char* argv[] = {program.data(), option.data(), ini.data(), nullptr};
  const auto run = std::make_unique<TOLV>();
  run->loadedLibraries = form.loaded;
  run->releaseBuildingsWhenDone = !form.keepBuildings;
  testing::internal::CaptureStderr();
  int status = 1;
  try {
    status = run->Run(3, argv);
  } catch (const RunStop& stop) {
    status = stop.status();
  }
  testing::internal::GetCapturedStderr();
  return status;
}

// The stages of one example run in a new folder, in order, as an assessor runs them: each stage's
// input as "building.inp" beside an ini file that names the shipped libraries, the log written
// beside the input, what the sibling tool hands on placed there between the stages. Returns the
// files after the last stage and the exit status of each stage.
std::map<std::string, std::string> RunInFreshFolder(const fs::path& folder, const std::vector<std::string>& stages,
                                                    std::vector<int>& statuses, const RunForm& form = {}) {
  fs::create_directories(folder);
  testing_support::WriteBytes((folder / "run.ini").string(), std::string(TOLV_DATA_DIR) + "/\nbuilding.inp\n./\n");
  for (size_t k = 0; k < stages.size(); ++k) {
    if (k > 0) {
      for (const Handoff& h : kHandoffs) {
        const fs::path written = folder / (std::string("building") + h.written);
        if (fs::exists(written)) {
          testing_support::WriteBytes((folder / (std::string("building") + h.handedOn)).string(),
                                      h.marker + testing_support::ReadBytes(written.string()));
        }
      }
    }
    testing_support::WriteBytes((folder / "building.inp").string(), testing_support::ReadBytes(stages[k]));
    engine_testing::WorkingFolder here(folder);
    ResetLogForTesting();
    statuses.push_back(RunController(form));
    CloseLog();
  }
  auto files = FilesUnder(folder);
  for (auto& [file, bytes] : files) {
    if (fs::path(file).extension() == ".pdf") bytes = NormalisedPdf(folder / file);
  }
  return files;
}

// The first byte at which the two texts differ, with a little of each around it.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const size_t from = at < 40 ? 0 : at - 40;
  return "at byte " + std::to_string(at) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
         ": \"" + a.substr(from, 80) + "\" against \"" + b.substr(from, 80) + "\"";
}

// Every example under examples/; the stages of a staged run ("<name>_stage<N>.inp") together,
// in the order of their stages.
std::map<std::string, std::vector<std::string>> BranchExamples() {
  std::map<std::string, std::vector<std::string>> examples;
  for (const auto& entry : fs::directory_iterator(std::string(TOLV_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() != ".inp") continue;
    const std::string stem = entry.path().stem().string();
    const size_t stage = stem.rfind("_stage");
    examples[stage == std::string::npos ? stem : stem.substr(0, stage)].push_back(entry.path().string());
  }
  for (auto& [name, stages] : examples) std::sort(stages.begin(), stages.end());
  return examples;
}

TEST(Determinism, EveryExampleRunTwiceWritesTheSameBytes) {
  testing_support::QuietLog log;
  SetClock(DeterminismClock);
  const auto examples = BranchExamples();
  ASSERT_GE(examples.size(), 6u);
  for (const auto& [name, stages] : examples) {
    SCOPED_TRACE(name);
    std::vector<int> first, second, third;
    const auto one = RunInFreshFolder(log.Scratch().Path() / (name + "-1"), stages, first);
    const auto two =
        RunInFreshFolder(log.Scratch().Path() / (name + "-2"), stages, second, {.loaded = &ShippedLibraries()});
    // The comparison buildings that a run reduces to what its later steps read, kept whole.
    const auto kept = RunInFreshFolder(log.Scratch().Path() / (name + "-3"), stages, third, {.keepBuildings = true});
    EXPECT_EQ(first, std::vector<int>(stages.size(), 0));
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    std::vector<std::string> namesOne, namesTwo, namesKept;
    for (const auto& [file, bytes] : one) namesOne.push_back(file);
    for (const auto& [file, bytes] : two) namesTwo.push_back(file);
    for (const auto& [file, bytes] : kept) namesKept.push_back(file);
    ASSERT_EQ(namesOne, namesTwo);
    ASSERT_EQ(namesOne, namesKept);
    // More than the input, the ini file and the log: the run wrote its own files, and every
    // library lookup of the example found its entry.
    EXPECT_GT(one.size(), 3u);
    ASSERT_TRUE(one.count("TOLV.log"));
    EXPECT_EQ(one.at("TOLV.log").find("found nothing and read -5555"), std::string::npos);
    for (const auto& [file, bytes] : one) {
      const std::string& again = two.at(file);
      EXPECT_TRUE(bytes == again) << file << " differs " << FirstDifference(bytes, again);
      const std::string& whole = kept.at(file);
      EXPECT_TRUE(bytes == whole) << file << " differs with the buildings kept whole " << FirstDifference(bytes, whole);
    }
  }
}

}  // namespace determinism_testing
