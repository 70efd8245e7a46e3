// The copy that tells whether a byte value is among the bytes copied, over every length that
// takes a different way through it (a byte at a time, two words of four or eight, sixteen at a
// time with the last sixteen overlapping) and with the byte at every place.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/copy_noting.h"

namespace {

constexpr char kGuard = '#';

// Copies `text` into the middle of a buffer of guard bytes; the copy must equal the text and
// leave every byte around it as it was.
bool CopyChecked(std::string_view text, char c) {
  std::string buffer(text.size() + 64, kGuard);
  const bool found = CopyNoting(buffer.data() + 32, text.data(), text.size(), c);
  EXPECT_EQ(buffer.substr(32, text.size()), text);
  EXPECT_EQ(buffer.substr(0, 32), std::string(32, kGuard));
  EXPECT_EQ(buffer.substr(32 + text.size()), std::string(32, kGuard));
  return found;
}

TEST(CopyNoting, FindsTheByteAtEveryPlaceOfEveryLength) {
  // Blanks, as a padded input line holds, and the bytes on either side of "*" and with the high
  // bit set, which a test for a zero byte done wrong would take for it.
  constexpr std::string_view kFiller = "+) ,\x80\xff";
  for (size_t n = 0; n <= 70; ++n) {
    SCOPED_TRACE(n);
    std::string text(n, ' ');
    for (size_t k = 0; k < n; ++k) text[k] = kFiller[k % kFiller.size()];
    EXPECT_FALSE(CopyChecked(text, '*'));
    for (size_t at = 0; at < n; ++at) {
      std::string marked = text;
      marked[at] = '*';
      EXPECT_TRUE(CopyChecked(marked, '*')) << "at " << at;
    }
  }
}

TEST(CopyNoting, SeeksAnyByteValue) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view text;
    char c;
    bool found;
  } cases[] = {
      {"line\nend"sv, '\n', true},
      {"no line end here"sv, '\n', false},
      {"\x01\0\x02"sv, '\0', true},
      {"\x01\x02\x03"sv, '\0', false},
      {"\x81\x7f\x80"sv, '\x80', true},
      {"\x81\x7f\x01\x02\x03\x04\x05\x06\x07"sv, '\x80', false},
      {"abcdefghijklmnopqrstuvwxyz\xff"sv, '\xff', true},
      {"abcdefghijklmnopqrstuvwxyz\xfe"sv, '\xff', false},
  };
  for (const auto& c : cases) EXPECT_EQ(CopyChecked(c.text, c.c), c.found) << c.text;
}

}  // namespace
