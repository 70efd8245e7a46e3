// The pieces of a page's content as the page writer forms them: its numbers (three decimals at
// most, no trailing zeros, and the same text whether made or taken from the document's table of
// texts made), its literal strings (brackets and backslashes escaped, control bytes in octal,
// whatever the position of the byte in the eight-byte steps of the copy), and the buffer that
// keeps what was written as it grows.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/pdf_content_bytes.h"

// A namespace of its own: the test program joins the files of its folder.
namespace pdf_content_bytes_test {

// The form by its rule: the number rounded to thousandths half away from zero, the whole part,
// then the thousandths without their trailing zeros; 0 for what is not finite or beyond 1e12.
std::string ByRule(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e12) return "0";
  const double scaled = x * 1000;
  const auto thousandths = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  const unsigned long long magnitude = thousandths < 0 ? -static_cast<unsigned long long>(thousandths) : thousandths;
  std::string text = thousandths < 0 ? "-" : "";
  text += std::to_string(magnitude / 1000);
  std::string fraction = std::to_string(1000 + magnitude % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::string NumberText(double x) {
  char room[pdf_content_bytes::kNumberMax + 1];
  std::memset(room, '#', sizeof room);
  const char* end = pdf_content_bytes::WriteNumber(room, x);
  EXPECT_EQ(room[pdf_content_bytes::kNumberMax], '#') << "wrote past its room: " << x;
  return std::string(room, static_cast<size_t>(end - room));
}

// A spread of numbers: whole numbers either side of every digit count, thousandths and halves
// of them, and values of every magnitude up to the limit.
std::vector<double> Numbers() {
  std::vector<double> xs = {0.0,    -0.0,   0.0004, -0.0004, 0.0005, -0.0005, 0.6,    0.8,  -18,
                            110.568, 9999.9996, 9999.9994, 1e12,  -1e12,  1e12 + 1, 1e13, 123456789.0125,
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
  for (double p = 1; p <= 1e12; p *= 10) {
    for (double d : {-1.0, 0.0, 1.0}) {
      xs.push_back(p + d);
      xs.push_back(-(p + d));
    }
  }
  for (int k = -3000; k <= 3000; ++k) {
    xs.push_back(k * 0.001);
    xs.push_back(k * 0.0005);
    xs.push_back(k * 16.5);
  }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-5, 12.5);
  for (int k = 0; k < 20000; ++k) {
    const double x = std::pow(10.0, exponent(random));
    xs.push_back(k % 2 == 0 ? x : -x);
  }
  return xs;
}

TEST(PdfContentBytes, NumbersByTheirRule) {
  struct Case {
    double x;
    const char* text;
  };
  for (const Case c : {Case{25, "25"}, Case{0.6, "0.6"}, Case{-18, "-18"}, Case{110.568, "110.568"},
                       Case{0.005, "0.005"}, Case{0.05, "0.05"}, Case{0.51, "0.51"}, Case{-0.0004, "0"},
                       Case{9999.9996, "10000"}, Case{1e12, "1000000000000"}, Case{-1e12, "-1000000000000"},
                       Case{1e12 * 1.5, "0"}, Case{std::numeric_limits<double>::quiet_NaN(), "0"}}) {
    EXPECT_EQ(NumberText(c.x), c.text) << c.x;
  }
  for (double x : Numbers()) ASSERT_EQ(NumberText(x), ByRule(x)) << x;
}

TEST(PdfContentBytes, NumberTextsKeptGiveTheTextsMade) {
  // More distinct numbers than the table holds, met again and again in turn, so that entries
  // are replaced: every text is the one made, and none reaches past its room.
  const auto texts = std::make_unique<PdfNumberTexts>();
  const std::vector<double> xs = Numbers();
  for (int round = 0; round < 3; ++round) {
    for (size_t k = 0; k < xs.size(); k += (round == 1 ? 7 : 1)) {
      char room[pdf_content_bytes::kNumberMax + 1];
      std::memset(room, '#', sizeof room);
      const char* end = texts->Write(room, xs[k]);
      ASSERT_EQ(std::string(room, static_cast<size_t>(end - room)), ByRule(xs[k])) << xs[k];
      ASSERT_EQ(room[pdf_content_bytes::kNumberMax], '#') << xs[k];
    }
  }
}

// A literal by its rule, byte by byte.
std::string LiteralByRule(std::string_view text) {
  std::string out = "(";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20) {
      const char octal[5] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                             static_cast<char>('0' + (c & 7)), 0};
      out += octal;
    } else {
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += ch;
    }
  }
  return out + ")";
}

std::string LiteralText(std::string_view text) {
  std::string room(pdf_content_bytes::LiteralMax(text.size()) + 1, '#');
  const char* end = pdf_content_bytes::WriteLiteral(room.data(), text);
  EXPECT_EQ(room.back(), '#') << "wrote past its room";
  return std::string(room.data(), static_cast<size_t>(end - room.data()));
}

TEST(PdfContentBytes, LiteralsEscapeEveryByteThatNeedsItWhereverItStands) {
  EXPECT_EQ(LiteralText(""), "()");
  EXPECT_EQ(LiteralText("Specific fan power [W/(l/s)]"), "(Specific fan power [W/\\(l/s\\)])");
  EXPECT_EQ(LiteralText("a\\b\n\x97"), "(a\\\\b\\012\x97)");
  // Escaped bytes one after the other, across a step of sixteen.
  std::string brackets;
  for (int k = 0; k < 20; ++k) brackets += "\\(";
  EXPECT_EQ(LiteralText(std::string(20, '(') + "x\\"), "(" + brackets + "x\\\\)");
  // Every byte at every place of texts up to two sixteen-byte steps and one byte long (the
  // short ones read in pieces of eight, four, two and one), among plain bytes that lie either
  // side of those escaped (0x1F/0x20, 0x27/0x2A, 0x5B/0x5D, 0x7F, 0x80, 0xFF).
  const std::string plain = "\x20\x27\x2A\x5B\x5D\x7F\x80\xFF" "abcdefghijklmnopqrstuvwxy";
  for (size_t n = 1; n <= plain.size(); ++n) {
    for (size_t at = 0; at < n; ++at) {
      for (int c = 0; c < 256; ++c) {
        std::string text = plain.substr(0, n);
        text[at] = static_cast<char>(c);
        ASSERT_EQ(LiteralText(text), LiteralByRule(text)) << "byte " << c << " at " << at << " of " << n;
      }
    }
  }
}

TEST(PdfContentBytes, BufferKeepsWhatWasWrittenAsItGrows) {
  PdfContentBytes bytes;
  std::string expected;
  std::mt19937 random(3);
  for (int k = 0; k < 5000; ++k) {
    const std::string piece(random() % 40, static_cast<char>('a' + k % 26));
    if (k % 2 == 0) {
      bytes.Append(piece);
    } else {
      char* at = bytes.Room(piece.size() + 8);
      std::memcpy(at, piece.data(), piece.size());
      bytes.End(at + piece.size());
    }
    expected += piece;
  }
  EXPECT_EQ(bytes.View(), expected);
  bytes.Release();
  EXPECT_TRUE(bytes.View().empty());
  bytes.Append("again");
  EXPECT_EQ(bytes.View(), "again");
}

}  // namespace pdf_content_bytes_test
