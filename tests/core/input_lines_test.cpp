// The store's table of input lines: lines in blocks, walked in order, by place and in runs that
// each lie in one block, whatever the table's size against the block's.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/input_lines.h"

namespace {

constexpr size_t kBlock = InputLines::kBlockLines;

// A table of n lines, line i viewing the text of number i.
InputLines Numbered(size_t n, std::vector<std::string>& texts) {
  texts.clear();
  for (size_t i = 0; i < n; ++i) texts.push_back(std::to_string(i));
  InputLines lines;
  for (size_t i = 0; i < n; ++i) {
    SLINE& line = lines.emplace_back();
    EXPECT_EQ(line.kind, 0);  // a fresh line
    line.View(texts[i]);
  }
  return lines;
}

InputLines::const_iterator At(const InputLines& lines, size_t i) {
  InputLines::const_iterator it = lines.begin();
  for (size_t k = 0; k < i; ++k) ++it;
  return it;
}

TEST(InputLines, WalksByPlaceInOrderAndInRunsOfOneBlock) {
  for (size_t n : {size_t{0}, size_t{1}, kBlock - 1, kBlock, kBlock + 1, 2 * kBlock, 2 * kBlock + 3}) {
    SCOPED_TRACE("lines " + std::to_string(n));
    std::vector<std::string> texts;
    const InputLines lines = Numbered(n, texts);
    ASSERT_EQ(lines.size(), n);
    EXPECT_EQ(lines.empty(), n == 0);
    size_t k = 0;
    for (const SLINE& line : lines) {
      ASSERT_LT(k, n);
      EXPECT_EQ(line.Raw(), texts[k]);
      EXPECT_EQ(&line, &lines[k]);
      ++k;
    }
    EXPECT_EQ(k, n);
    // Ranges that begin and end on each side of a block's edge, and the whole table.
    std::vector<size_t> places = {0, n};
    for (size_t edge = kBlock; edge <= n; edge += kBlock) {
      for (size_t p : {edge - 1, edge, edge + 1}) {
        if (p <= n) places.push_back(p);
      }
    }
    for (size_t from : places) {
      for (size_t to : places) {
        if (from > to) continue;
        SCOPED_TRACE("lines [" + std::to_string(from) + ", " + std::to_string(to) + ")");
        const InputLines::const_iterator a = At(lines, from);
        const InputLines::const_iterator b = At(lines, to);
        EXPECT_EQ(b - a, to - from);
        size_t next = from;
        InputLines::ForEachRun(a, b, [&](const SLINE* first, const SLINE* end) {
          ASSERT_LT(first, end);
          // A run is the lines from `next` on, and goes no further than its block.
          EXPECT_EQ(first, &lines[next]);
          const size_t runLines = static_cast<size_t>(end - first);
          EXPECT_LE(next % kBlock + runLines, kBlock);
          next += runLines;
          EXPECT_EQ(end - 1, &lines[next - 1]);
        });
        EXPECT_EQ(next, to);
      }
    }
  }
}

TEST(InputLines, MovedAndReleasedTablesHoldWhatTheyShould) {
  std::vector<std::string> texts;
  InputLines lines = Numbered(kBlock + 2, texts);
  const SLINE* const kept = &lines[kBlock + 1];
  InputLines moved(std::move(lines));
  EXPECT_EQ(&moved[kBlock + 1], kept);  // no line moves
  EXPECT_EQ(moved.size(), kBlock + 2);
  // The table moved from is empty and takes lines again.
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(lines.begin(), lines.end());
  lines.emplace_back().View(texts[5]);
  EXPECT_EQ(lines[0].Raw(), "5");
  lines = std::move(moved);
  EXPECT_EQ(lines.size(), kBlock + 2);
  EXPECT_EQ(lines[kBlock + 1].Raw(), texts[kBlock + 1]);
  lines.Release();
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(lines.begin(), lines.end());
  lines.emplace_back().View(texts[7]);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Raw(), "7");
}

}  // namespace
