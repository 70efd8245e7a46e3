// A page's content held deflated in pieces (deflated when the page is drawn, the page number
// stored after it, each piece after the bits the one before left) is one zlib stream that inflates
// to the pieces one after the other, checksum and end included, and that is about as small as
// zlib makes the whole content at the PDF library's level.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/pdf_deflate.h"

namespace pdf_deflate_test {

// Text like a page's content: rows of a table in columns.
std::string TableContent(int rows) {
  std::string s = "0.6 w\n0 0 0 RG\nBT\n/F1 9 Tf\n";
  for (int r = 0; r < rows; ++r) {
    s += "27 " + std::to_string(731 - 12 * r) + " Td\n(Row " + std::to_string(r) + " of the zone table) Tj\n";
    s += "25 " + std::to_string(740 - 12 * r) + " m\n1167 " + std::to_string(740 - 12 * r) + " l\n";
  }
  return s + "ET\nS\n";
}

// Bytes that do not compress.
std::string Noise(size_t n) {
  std::string s(n, '\0');
  uint64_t state = 88172645463325252ull;
  for (char& c : s) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    c = static_cast<char>(state >> 56);
  }
  return s;
}

// The stream inflated by zlib, which checks the header, the blocks and the checksum; `consumed`
// tells how much of the stream the inflater read up to its end.
std::string Inflate(std::string_view stream, uLong& consumed, int& status) {
  std::string out(1 << 20, '\0');
  uLongf size = out.size();
  consumed = stream.size();
  status = uncompress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(stream.data()),
                       &consumed);
  out.resize(status == Z_OK ? size : 0);
  return out;
}

struct Case {
  const char* name;
  std::vector<std::string> deflated;  // the pieces deflated, in order
  std::string tail;                   // stored at the close
};

TEST(PdfDeflatedContent, PiecesInflateToTheirBytesInOrder) {
  PdfContentDeflater deflater;  // one for every case, as one serves every page of a document
  const std::string page = TableContent(60);
  const std::string footer = "BT\n/F1 10 Tf\n1105 14 Td\n(Page 12 of 420) Tj\nET\n";
  // Parts of the page of forty lengths: between them they leave every count of bits after a whole
  // byte for the next piece, or the stored blocks, to follow.
  std::vector<std::string> parts;
  for (size_t n = 0; n < 40; ++n) parts.push_back(page.substr(0, 1000 + 29 * n));
  std::vector<Case> cases = {
      {"a drawn page and its number", {page}, footer},
      {"a page drawn in two parts", {page.substr(0, 1000), page.substr(1000)}, footer},
      {"a page numbered only", {}, footer},
      {"a page with nothing after it", {page}, ""},
      {"nothing at all", {}, ""},
      {"an empty piece adds nothing", {"", page, ""}, footer},
      {"a piece that does not compress", {Noise(200000)}, footer},
      {"a tail of a full stored block", {page}, Noise(0xFFFF)},
      {"a tail of two stored blocks and a short one", {page}, Noise(2 * 0xFFFF + 7)},
      {"parts of the page one after another", parts, footer},
  };
  for (const std::string& part : parts) cases.push_back({"a part of the page and its number", {part}, footer});
  for (const Case& c : cases) {
    PdfDeflatedContent content;
    std::string expected;
    for (const std::string& piece : c.deflated) {
      content.AddDeflated(deflater, piece);
      expected += piece;
    }
    EXPECT_FALSE(content.Closed()) << c.name;
    content.Close(c.tail);
    expected += c.tail;
    ASSERT_TRUE(content.Closed()) << c.name;
    uLong consumed = 0;
    int status = 0;
    const std::string inflated = Inflate(content.Bytes(), consumed, status);
    EXPECT_EQ(status, Z_OK) << c.name;
    EXPECT_EQ(consumed, content.Bytes().size()) << c.name << ": the stream ends with its checksum";
    EXPECT_TRUE(inflated == expected) << c.name << ": " << inflated.size() << " bytes inflated, " << expected.size()
                                      << " expected";
  }
}

// The checksum is zlib's for every length around its blocks of 16 bytes, taken two at a time,
// and its runs of 128 blocks, for bytes of 255 (the largest sums, where a lane would overflow
// first), noise and a page; carried on from part to part, it is the checksum of the whole.
TEST(PdfDeflatedContent, ChecksumIsZlibsAdler32) {
  const std::vector<std::string> contents = {std::string(200000, '\xFF'), Noise(200000), TableContent(2000)};
  const std::vector<size_t> lengths = {0,        1,        15,       16,          17,          31,         33,
                                       48,       16 * 128 - 1, 16 * 128, 16 * 128 + 1, 16 * 128 + 16, 16 * 129 + 3,
                                       5552,     16 * 1024 - 1, 16 * 1024, 16 * 1024 + 1, 16 * 1024 + 16,
                                       3 * 16 * 1024 + 5, 200000};
  for (const std::string& content : contents) {
    for (size_t n : lengths) {
      const std::string_view bytes = std::string_view(content).substr(0, n);
      const uLong zlib = adler32_z(1, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
      EXPECT_EQ(pdf_deflate::Adler32(1, bytes), zlib) << n << " bytes of " << content.substr(0, 8);
      for (size_t split : {size_t{1}, size_t{17}, n / 3}) {
        if (split > n) continue;
        const uint32_t first = pdf_deflate::Adler32(1, bytes.substr(0, split));
        EXPECT_EQ(pdf_deflate::Adler32(first, bytes.substr(split)), zlib) << n << " bytes split at " << split;
      }
    }
  }
}

TEST(PdfDeflatedContent, IsAboutAsSmallAsTheWholeDeflatedAtTheSameLevel) {
  PdfContentDeflater deflater;
  const std::string page = TableContent(60);
  const std::string footer = "BT\n/F1 10 Tf\n1105 14 Td\n(Page 12 of 420) Tj\nET\n";
  PdfDeflatedContent content;
  content.AddDeflated(deflater, page);
  content.Close(footer);

  const std::string whole = page + footer;
  std::string library(compressBound(whole.size()), '\0');
  uLongf size = library.size();
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(library.data()), &size, reinterpret_cast<const Bytef*>(whole.data()),
                      whole.size(), Z_BEST_SPEED),
            Z_OK);
  // The body compresses exactly as zlib's fastest level does; the flush, the stored block's head and
  // the number as it stands cost some tens of bytes.
  EXPECT_LE(content.Bytes().size(), size + footer.size() + 16);
  EXPECT_LT(content.Bytes().size(), whole.size() / 4);
}

TEST(PdfDeflatedContent, ClosedContentTakesNothingMoreAndGivesItsRoomBack) {
  PdfContentDeflater deflater;
  PdfDeflatedContent content;
  content.AddDeflated(deflater, "0 0 m\n10 10 l\nS\n");
  content.Close("BT\nET\n");
  const std::string closed(content.Bytes());
  content.AddDeflated(deflater, "more");
  content.Close("more");
  EXPECT_EQ(content.Bytes(), closed);
  content.Release();
  EXPECT_TRUE(content.Bytes().empty());
}

}  // namespace pdf_deflate_test
