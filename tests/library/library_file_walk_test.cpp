// A library file walked once: its lines with their places, the verdict of its trailer, and the
// record-number bound settled as lines come.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/textfile.h"
#include "library/librarycommon.h"
#include "library/qund5.h"
#include "library_test_support.h"

using library_testing::WithSecrets;

namespace {

class LibraryFileWalk : public WithSecrets {};

TEST_F(LibraryFileWalk, EveryLineInOrderAndTheVerdictOfTheTrailer) {
  const std::string path = log_.Scratch().File("w.lib");
  testing_support::WriteBytes(path, "1 0 A 1 1 5\n$ c\n\n1 1 B 1 1 6\r\nlast");
  QUND5 q;
  q.flibprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
  const std::string bytes = testing_support::ReadBytes(path);
  std::string changed = bytes;
  changed[changed.size() - 4] = 'X';
  const std::pair<std::string, bool> texts[] = {
      {bytes, true}, {bytes.substr(0, bytes.size() - 2), true}, {bytes + "x", false}, {changed, false}};
  for (const auto& [text, passes] : texts) {
    std::vector<std::string> lines;
    std::vector<size_t> places;
    const bool verdict = WalkLibraryFile(path, text, [&](std::string_view line, size_t index) {
      lines.emplace_back(line);
      places.push_back(index);
    });
    std::vector<std::string> expected;
    ForEachLine(text, [&](std::string_view line) { expected.emplace_back(line); });
    EXPECT_EQ(lines, expected);
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], i);
    EXPECT_EQ(verdict, LibraryTrailerPasses(path, text));
    EXPECT_EQ(verdict, passes);
  }
}

// Whatever line asks, a number is admitted exactly when it is within RecordNumberBound of the
// whole text's line count: settled by the lines seen where it can be, counted once where not.
TEST(RecordNumberLimit, AdmitsWhatTheBoundOfTheWholeTextAdmits) {
  for (const size_t lineCount : {size_t{1}, size_t{2}, size_t{5}, size_t{1000}, size_t{70000}}) {
    for (const bool lastLineEnd : {true, false}) {
      std::string text;
      for (size_t i = 0; i < lineCount; ++i) text += (i + 1 < lineCount || lastLineEnd) ? "$ line\n" : "$ last";
      const int bound = RecordNumberBound(lineCount);
      ASSERT_EQ(LineCount(text), lineCount);
      std::vector<std::string_view> lines;
      ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
      RecordNumberLimit limit(text);
      for (const size_t index : {size_t{0}, lineCount / 2, lineCount - 1}) {
        for (const int number : {-5, 0, 65536, static_cast<int>(index) + 65537, static_cast<int>(index) + 65538,
                                 bound - 1, bound, bound + 1, 2147483647}) {
          EXPECT_EQ(limit.Admits(number, index, lines[index]), number <= bound)
              << lineCount << " lines, line " << index << ", number " << number;
        }
      }
    }
  }
}

}  // namespace
