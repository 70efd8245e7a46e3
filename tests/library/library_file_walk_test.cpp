// A library file walked once: its lines with their places, the verdict of its trailer, and the
// record-number bound settled as lines come.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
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

// The walk with a quick reading hands over the same lines as ForEachLine finds, each either to
// the quick reading (which stops anywhere in its line, at its CR or LF, or short of a CR in the
// middle) or to the line reader, and gives the trailer's verdict over them, whatever the line
// ends: LF, CR LF, CR CR LF, a CR alone, none at the end.
TEST_F(LibraryFileWalk, AQuickReadingTakesLinesAsTheyAreFound) {
  const std::string path = log_.Scratch().File("q.lib");
  std::mt19937_64 random(20251219);
  const std::vector<std::string> bodies = {"1 0 A 1 1 5", "$ c", "", "1 1 B 1 2 6 7", "x\ry", "2 0 T 1 1 \"t\""};
  const std::vector<std::string> ends = {"\n", "\r\n", "\r\r\n", "\r"};
  for (int file = 0; file < 40; ++file) {
    std::string body;
    const int lineCount = 1 + static_cast<int>(random() % 30);
    for (int l = 0; l < lineCount; ++l) {
      body += bodies[random() % bodies.size()];
      if (l + 1 < lineCount || random() % 2 == 0) body += ends[random() % ends.size()];
    }
    testing_support::WriteBytes(path, body);
    QUND5 q;
    q.flibprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
    std::string text = testing_support::ReadBytes(path);
    if (file % 3 == 0) text[text.size() / 2] ^= 1;  // a changed byte fails the check
    std::vector<std::string> expected;
    ForEachLine(text, [&](std::string_view line) { expected.emplace_back(line); });
    std::vector<std::string> lines;
    size_t quickLines = 0;
    const bool verdict = WalkLibraryFile(
        path, text,
        [&](const char* at, size_t index) -> const char* {
          EXPECT_EQ(index, lines.size());
          if (random() % 3 == 0) return nullptr;
          // Stop after a few characters of the line, never past its LF nor its CR.
          const char* stop = at;
          for (size_t k = random() % 12; k > 0 && stop < text.data() + text.size() && *stop != '\n' && *stop != '\r'; --k)
            ++stop;
          ++quickLines;
          const char* feed = static_cast<const char*>(std::memchr(at, '\n', text.data() + text.size() - at));
          std::string_view line(at, static_cast<size_t>((feed == nullptr ? text.data() + text.size() : feed) - at));
          if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
          lines.emplace_back(line);
          return stop;
        },
        [&](std::string_view line, size_t index) {
          EXPECT_EQ(index, lines.size());
          lines.emplace_back(line);
        });
    EXPECT_EQ(lines, expected) << file;
    EXPECT_GT(quickLines, 0u);
    EXPECT_EQ(verdict, LibraryTrailerPasses(path, text)) << file;
    EXPECT_EQ(verdict, file % 3 != 0) << file;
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
