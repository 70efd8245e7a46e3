// The data reflection reports byte for byte, with a fixed clock: the pages of the two examples
// from whole runs with "HTML-DR-REPORTS" on, and both reports of the examples as generated
// notional buildings carry them (tests/fixtures/datareflection/*_not.inp), loaded, calculated
// and reported. The CSV reports of the actual buildings are pinned with the whole runs
// (tests/project/golden_runs_test.cpp).
//
// After a deliberate change of a layout, TOLV_UPDATE_GOLDEN=1 rewrites the golden files under
// tests/fixtures/golden/datareflection/; read the difference before committing it.
#include "dataref_test_support.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace dataref_golden_test {

namespace {

using testing_support::QuietLog;

std::time_t GoldenClock() {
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

void ExpectGolden(const std::string& name, const std::string& bytes) {
  const std::string path = testing_support::Fixture("golden/datareflection/" + name);
  const char* update = std::getenv("TOLV_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    testing_support::WriteBytes(path, bytes);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing: make it with TOLV_UPDATE_GOLDEN=1";
  const std::string expected = testing_support::ReadBytes(path);
  if (bytes == expected) return;
  size_t at = 0;
  while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at]) ++at;
  ADD_FAILURE() << name << " differs from byte " << at << ": expected <" << expected.substr(at, 160) << "> got <"
                << bytes.substr(at, 160) << ">";
}

TEST(DataReflectionGoldens, NotionalBuildingsOfTheExamples) {
  for (const char* stem : {"office_not", "mixed_not"}) {
    SCOPED_TRACE(stem);
    QuietLog log;
    SetClock(GoldenClock);
    dataref_testing::Building b = dataref_testing::Building::OfFile(
        log, dataref_testing::Fixture(std::string(stem) + ".inp"), std::string(stem) + ".inp");
    b.Calculate();
    project_testing::Libraries& l = b.Libraries();
    b.Project().dataref_csv(b.InputPath(), l.defaults, l.tables);
    b.Project().dataref_htm(b.InputPath(), l.defaults, l.tables);
    for (const char* suffix : {"_dr.csv", "_dr.htm"}) {
      ExpectGolden(stem + std::string(suffix), testing_support::ReadBytes(log.Scratch().File(stem + std::string(suffix))));
    }
  }
}

TEST(DataReflectionGoldens, PagesOfTheExamplesInWholeRuns) {
  for (const char* stem : {"office", "mixed"}) {
    SCOPED_TRACE(stem);
    QuietLog log;
    SetClock(GoldenClock);
    std::string text = testing_support::ReadBytes(dataref_testing::Example(std::string(stem) + ".inp"));
    text.insert(text.find("= GENERAL\n") + 10, "   HTML-DR-REPORTS = YES\n");
    const project_testing::Run run = project_testing::RunInput(log, text);
    ASSERT_EQ(run.status, 0) << log.Console();
    ExpectGolden(std::string(stem) + "_dr.htm", testing_support::ReadBytes(log.Scratch().File("house_dr.htm")));
  }
}

}  // namespace

}  // namespace dataref_golden_test
