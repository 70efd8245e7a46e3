// The page compressor's output is deflate that zlib's own inflater reads back to the bytes given,
// piece by piece with no history between pieces, each piece after the bits the one before left,
// at about the size of zlib's fastest level.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "reports/deflate_encoder.h"

namespace deflate_encoder_test {

// A complete raw deflate stream: these bytes, the bits after them, and an empty final block with
// the fixed codes (its three header bits, then the end of the block's seven).
std::string Finished(std::string bytes, DeflateTail tail) {
  EXPECT_LT(tail.count, 8u);
  EXPECT_EQ(tail.bits >> tail.count, 0u);
  uint32_t bits = tail.bits | 3u << tail.count;
  for (int count = static_cast<int>(tail.count) + 10; count > 0; count -= 8) {
    bytes.push_back(static_cast<char>(bits & 0xFF));
    bits >>= 8;
  }
  return bytes;
}

// Raw deflate inflated by zlib with no history; `ok` is false when zlib finds the data wrong, or
// the stream does not end exactly at the end of the bytes.
std::string Inflate(std::string_view raw, bool& ok) {
  z_stream stream{};
  ok = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
  std::string out;
  std::string room(1 << 16, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  stream.avail_in = static_cast<uInt>(raw.size());
  while (ok) {
    stream.next_out = reinterpret_cast<Bytef*>(room.data());
    stream.avail_out = static_cast<uInt>(room.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    out.append(room.data(), room.size() - stream.avail_out);
    if (status == Z_STREAM_END) {
      ok = stream.avail_in == 0;
      break;
    }
    if (status != Z_OK) ok = false;
  }
  inflateEnd(&stream);
  return out;
}

// `text` encoded as the one piece of a stream.
std::string Stream(DeflateEncoder& encoder, std::string_view text) {
  DeflateTail tail;
  const std::string bytes(encoder.Encode(text, tail));
  return Finished(bytes, tail);
}

std::string Random(size_t n, uint64_t seed, int alphabet = 256) {
  std::mt19937_64 random(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(random() % static_cast<uint64_t>(alphabet));
  return s;
}

// Text like a page's content: table rows with their positions and figures.
std::string PageContent(int rows) {
  std::string s = "0.6 w\n0 0 0 RG\nBT\n/F1 9 Tf\n";
  for (int r = 0; r < rows; ++r) {
    s += "27 " + std::to_string(731 - 12 * r) + " Td\n(Zone " + std::to_string(r * 7 % 101) + ") Tj\n/F2 9 Tf\n";
    s += std::to_string(61.25 + r * 3.5) + " 0 Td\n(" + std::to_string(r * 1234.567 / 7) + ") Tj\n";
    s += "25 " + std::to_string(740 - 12 * r) + " m\n1167 " + std::to_string(740 - 12 * r) + " l\n";
  }
  return s + "ET\nS\n";
}

// The same text in other bytes, none of which it had: every byte with its top bit turned over.
std::string OtherBytes(std::string s) {
  for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
  return s;
}

// Text like a page of prose: words of every letter, few figures.
std::string Prose(int sentences) {
  static const char* const kWords[] = {"the",   "building", "zone",  "heating", "cooling", "lighting", "is",
                                       "of",    "and",      "which", "quickly", "every",   "jumps",    "over",
                                       "lazy",  "fox",      "with",  "vexed",   "quartz",  "glyph",    "buzzing"};
  std::mt19937_64 random(7);
  std::string s;
  for (int k = 0; k < sentences; ++k) {
    s += "(";
    for (int w = 0; w < 12; ++w) s += std::string(kWords[random() % std::size(kWords)]) + (w < 11 ? " " : ".");
    s += ") Tj\n";
  }
  return s;
}

TEST(DeflateEncoder, EachPieceInflatesAloneToItsBytes) {
  const std::string window = Random(32768, 3);
  const std::string longPage = PageContent(700);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"nothing", ""},
      {"one byte", "x"},
      {"shorter than a match", "abc"},
      {"a match's length", "abcd"},
      {"bytes of nine-bit fixed codes", "\xA0\xB1\xC2\xD3\xE4\xF5\x96\xA7\xB8\xC9\xDA\xEB\xFC\x9D\xAE\xBF\xC0"},
      {"one byte repeated: matches one back, of every length", std::string(100000, '7')},
      {"two symbols", "ab"},
      {"a page", PageContent(60)},
      {"a page in bytes the page before had none of", OtherBytes(PageContent(60))},
      {"many blocks of a long content", PageContent(4000)},
      {"a long piece whose second block has bytes its first had none of", longPage + OtherBytes(longPage)},
      {"noise: stored blocks, several of them", Random(200000, 11)},
      {"a page after noise", PageContent(61)},
      {"a small alphabet", Random(50000, 5, 3)},
      {"a match as far back as the window reaches", window + window.substr(0, 600)},
      {"a repeat just beyond the window", window + "x" + window.substr(0, 600)},
  };
  DeflateEncoder encoder;  // one for every case, as one serves every page of a document
  for (const auto& c : cases) {
    bool ok = false;
    const std::string inflated = Inflate(Stream(encoder, c.text), ok);
    EXPECT_TRUE(ok) << c.name;
    EXPECT_TRUE(inflated == c.text) << c.name << ": " << inflated.size() << " bytes inflated of " << c.text.size();
  }
}

TEST(DeflateEncoder, PiecesFollowEachOtherInOneStream) {
  // Each piece starts after the bits the one before left, as the pieces of a page's content do.
  const std::vector<std::string> pieces = {PageContent(40), "x", "", Random(3000, 9), OtherBytes(PageContent(20)),
                                           "abc", Prose(30), PageContent(41)};
  DeflateEncoder encoder;
  DeflateTail tail;
  std::string bytes;
  std::string expected;
  for (const std::string& piece : pieces) {
    bytes += encoder.Encode(piece, tail);
    expected += piece;
  }
  bool ok = false;
  const std::string inflated = Inflate(Finished(bytes, tail), ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(inflated == expected) << inflated.size() << " bytes inflated of " << expected.size();
}

TEST(DeflateEncoder, RandomTextsOfEveryKindRoundTrip) {
  // Texts that repeat themselves at random distances and lengths over alphabets of every size:
  // the matcher's bounds and the blocks' codes meet every case that real pages hold and more.
  DeflateEncoder encoder;
  std::mt19937_64 random(2026);
  for (int k = 0; k < 400; ++k) {
    const size_t n = random() % (k % 50 == 0 ? 200000 : 5000);
    const int alphabet = 1 + static_cast<int>(random() % 256);
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
      const bool repeat = i > 300 && random() % 3 != 0;
      s[i] = repeat ? s[i - 1 - random() % 300] : static_cast<char>(random() % static_cast<uint64_t>(alphabet));
    }
    bool ok = false;
    const std::string inflated = Inflate(Stream(encoder, s), ok);
    ASSERT_TRUE(ok && inflated == s) << "text " << k << " of " << n << " bytes, alphabet " << alphabet;
  }
}

// Counts that grow as the Fibonacci numbers make the deepest Huffman tree there is (one more
// level for every symbol), deeper than deflate's codes may be: the lengths are brought within
// the limit and still make a complete code.
TEST(HuffmanCodeLengths, StayWithinTheLimitAsACompleteCode) {
  const struct {
    const char* name;
    std::vector<uint32_t> counts;
    unsigned limit;
  } cases[] = {
      {"30 Fibonacci counts, 15 bits", {}, 15},
      {"19 Fibonacci counts, 7 bits (the code-length code)", {}, 7},
      {"one symbol used", {0, 0, 0, 9, 0}, 15},
      {"none used", {0, 0, 0}, 15},
      {"all alike", std::vector<uint32_t>(286, 5), 15},
  };
  for (auto c : cases) {
    if (c.counts.empty()) {
      uint32_t a = 1, b = 1;
      for (int s = 0; s < (c.limit == 15 ? 30 : 19); ++s) {
        c.counts.push_back(a);
        const uint32_t next = a + b;
        a = b;
        b = next;
      }
    }
    const int n = static_cast<int>(c.counts.size());
    std::vector<uint8_t> lengths(c.counts.size());
    HuffmanCodeLengths(c.counts.data(), n, c.limit, lengths.data());
    double kraft = 0;
    int coded = 0;
    for (int s = 0; s < n; ++s) {
      EXPECT_LE(lengths[s], c.limit) << c.name;
      if (lengths[s] == 0) continue;
      ++coded;
      kraft += 1.0 / static_cast<double>(uint64_t{1} << lengths[s]);
      for (int t = 0; t < n; ++t) {
        if (c.counts[t] > c.counts[s]) {
          EXPECT_LE(lengths[t], lengths[s]) << c.name << ": symbols " << t << ", " << s;
        }
      }
    }
    EXPECT_GE(coded, 2) << c.name;
    EXPECT_DOUBLE_EQ(kraft, 1.0) << c.name;
  }
}

TEST(DeflateEncoder, IsAboutAsSmallAsZlibsFastestLevelAndTheSameEveryTime) {
  std::string content;
  for (int page = 0; page < 20; ++page) content += PageContent(60 + page);
  std::string zlibBytes(compressBound(content.size()), '\0');
  uLongf zlibSize = zlibBytes.size();
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(zlibBytes.data()), &zlibSize,
                      reinterpret_cast<const Bytef*>(content.data()), content.size(), Z_BEST_SPEED),
            Z_OK);
  DeflateEncoder encoder;
  const std::string first = Stream(encoder, content);
  EXPECT_LE(first.size(), zlibSize * 11 / 10);
  // An encoder writes a block with the codes made for the block before it: another encoder given
  // the same pieces in the same order writes the same bytes.
  const std::string second = Stream(encoder, content);
  DeflateEncoder other;
  EXPECT_EQ(Stream(other, content), first);
  EXPECT_EQ(Stream(other, content), second);
}

TEST(DeflateEncoder, APieceUnlikeTheOneBeforeIsAsSmallAsAlone) {
  // A piece is written first with the codes of the piece before it; where those fit it badly,
  // it takes codes of its own and is no larger than when it is the first piece of all.
  const struct {
    const char* name;
    std::string before;
    std::string piece;
  } cases[] = {
      {"prose after figures: codes for letters missing", PageContent(80), Prose(60)},
      {"figures after prose: codes for figures missing", Prose(60), PageContent(80)},
      {"prose after figures with that prose: every code there, too long for the letters",
       PageContent(300) + Prose(60) + PageContent(3), Prose(60) + PageContent(3)},
      {"a page after a few bytes", "0 0 m\n", PageContent(80)},
  };
  for (const auto& c : cases) {
    DeflateEncoder alone;
    const size_t aloneSize = Stream(alone, c.piece).size();
    DeflateEncoder after;
    Stream(after, c.before);
    const size_t afterSize = Stream(after, c.piece).size();
    EXPECT_LE(afterSize, aloneSize + aloneSize / 100) << c.name;
  }
}

}  // namespace deflate_encoder_test
