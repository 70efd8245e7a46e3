// Every comparison file reads back as a building: for each notional case, the comparison file of
// each example and calculation fixture loads and calculates with no input error or warning and
// no missing library lookup, every keyword that a transform writes is one that its class
// defines, and a golden file pins the layout of the example office's current notional file.
#include "comparison_support.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/boc.h"

using comparison_testing::CalculatedActual;
using comparison_testing::Definitions;
using comparison_testing::Example;
using comparison_testing::Reloaded;
using comparison_testing::Shipped;
using testing_support::Fixture;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace round_trip {

constexpr int kNotionalCases[] = {1, 3, 9, 12, 15, 18};

struct Source {
  const char* name;
  std::string path;
};

std::vector<Source> Sources() {
  return {{"office.inp", Example("office.inp")},
          {"mixed.inp", Example("mixed.inp")},
          {"zones20.inp", Fixture("runs/zones20.inp")},
          {"green_deal.inp", Fixture("runs/green_deal.inp")},
          {"envelope.inp", Fixture("project/envelope.inp")},
          {"small.inp", Fixture("results/small.inp")}};
}

long MissingLookups() {
  comparison_testing::Libraries& l = Shipped();
  return l.defaults.MissingLookups() + l.tables.MissingLookups() + l.hvgTables.MissingLookups() +
         l.activityDb.MissingLookups();
}

// The keywords of the comparison store's objects that their class does not define: the file
// writer would drop them without a word.
std::vector<std::string> UndefinedKeywords(const BOC& comparison) {
  std::vector<std::string> undefined;
  for (int i = 0; i < comparison.ObjectCount(); ++i) {
    const BObject& o = comparison.Object(i);
    const Objeto* cls = comparison.ClassByNumber(o.classNumber);
    o.ForEachByName([&](const std::string& keyword, const KeywordValue&) {
      if (cls == nullptr || cls->DefinitionsOf(keyword).empty()) undefined.push_back(o.ClassName() + " " + keyword);
    });
  }
  return undefined;
}

// The warning lines of a log text that the actual building's own load and calculation did not
// give (a zone without a hot-water generator is warned about in both buildings alike).
std::vector<std::string> NewWarnings(const std::string& said, const std::string& actualSaid) {
  std::vector<std::string> lines;
  size_t at = 0;
  while ((at = said.find("WARNING", at)) != std::string::npos) {
    const size_t end = said.find('\n', at);
    const std::string line = said.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (actualSaid.find(line) == std::string::npos) lines.push_back(line);
    at += line.size();
  }
  return lines;
}

TEST(ComparisonRoundTrip, EveryCaseOfEveryBuildingReadsBackCleanly) {
  comparison_testing::Libraries& l = Shipped();
  for (const Source& source : Sources()) {
    QuietLog log;
    auto actual = CalculatedActual(log, source.path, source.name);
    const std::string actualSaid = log.Console();
    for (int nc : kNotionalCases) {
      SCOPED_TRACE(std::string(source.name) + " notional case " + std::to_string(nc));
      const std::string path = log.Scratch().File("case" + std::to_string(nc) + "_not.inp");
      const long missedBefore = MissingLookups();
      actual->SetNotCase(nc);
      BOC& comparison = nc >= 9 ? actual->currentNotionalStore : actual->olderNotionalStore;
      if (nc >= 9) {
        actual->Notional2013(path, Definitions(), l.defaults, l.tables);
      } else {
        actual->Notional(path, Definitions(), l.defaults, l.tables);
      }
      EXPECT_EQ(UndefinedKeywords(comparison), std::vector<std::string>{});
      comparison.ClearObjects();

      const size_t consoleBefore = log.Console().size();
      std::unique_ptr<PROJECT> reloaded;
      try {
        reloaded = Reloaded(path, nc);
        reloaded->Calc(l.defaults, l.tables, l.hvgTables);
      } catch (const RunStop& stop) {
        const std::string errors = path.substr(0, path.size() - 4) + ".err";
        ADD_FAILURE() << "the comparison file stopped the run: " << stop.what() << "\n" << ReadBytes(errors);
        continue;
      }
      const BOCERROR& diagnostics = reloaded->inputStore.Diagnostics();
      EXPECT_TRUE(diagnostics.errors.empty()) << diagnostics.errors.front().message;
      EXPECT_TRUE(diagnostics.warnings.empty()) << diagnostics.warnings.front().message;
      const std::string said = log.Console().substr(consoleBefore);
      EXPECT_EQ(NewWarnings(said, actualSaid), std::vector<std::string>{});
      EXPECT_EQ(said.find("ERROR"), std::string::npos) << said;
      EXPECT_EQ(MissingLookups(), missedBefore) << "library lookups of the comparison building found nothing";
    }
  }
}

TEST(ComparisonRoundTrip, SecondGenerationCarriesOverNoObjectOfTheFirst) {
  QuietLog log;
  auto actual = CalculatedActual(log, Example("office.inp"), "office.inp");
  const std::string first = log.Scratch().File("first_not.inp");
  const std::string second = log.Scratch().File("second_not.inp");
  comparison_testing::Generate(*actual, 12, first);
  comparison_testing::Generate(*actual, 12, second);
  EXPECT_EQ(comparison_testing::WithoutDate(ReadBytes(first)), comparison_testing::WithoutDate(ReadBytes(second)));
  // The older method's store is apart from the current one's, and each ends empty.
  comparison_testing::Generate(*actual, 1, log.Scratch().File("older_not.inp"));
  EXPECT_EQ(actual->currentNotionalStore.ObjectCount(), 0);
  EXPECT_EQ(actual->olderNotionalStore.ObjectCount(), 0);
}

// The layout of the office's current notional file: the object order, keyword lines in byte
// order, numbers in the six-digit text form. Regenerate with
//   TOLV_UPDATE_GOLDEN=1 build/tests/test_comparison --gtest_filter='ComparisonGolden.*'
TEST(ComparisonGolden, OfficeCurrentNotionalFile) {
  QuietLog log;
  auto actual = CalculatedActual(log, Example("office.inp"), "office.inp");
  const std::string path = log.Scratch().File("office_not.inp");
  comparison_testing::Generate(*actual, 12, path);
  const std::string text = comparison_testing::WithoutDate(ReadBytes(path));
  const std::string golden = Fixture("golden/comparison/office_not.inp");
  const char* update = std::getenv("TOLV_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    WriteBytes(golden, text);
    return;
  }
  EXPECT_EQ(text, ReadBytes(golden));
}

}  // namespace round_trip
