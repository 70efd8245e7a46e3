#include "library/md5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

std::string Hex(const MD5& digest) {
  const std::unique_ptr<char[]> hex(digest.hex_digest());
  return hex.get();
}

void Add(MD5& digest, std::string_view bytes) {
  digest.update(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

std::string DigestOf(std::string_view bytes) {
  MD5 digest;
  Add(digest, bytes);
  digest.finalize();
  return Hex(digest);
}

struct Vector {
  std::string message;
  const char* digest;
};

// The test suite of RFC 1321, appendix A.5, and messages whose closing bytes fall on each side
// of a block boundary (55 bytes close in one block, 56 need a second, 64 a further whole one).
const Vector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
    {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
    {std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"},
};

TEST(MD5, KnownAnswersInOnePieceAndSplitAtEveryPosition) {
  for (const Vector& v : kVectors) {
    EXPECT_EQ(DigestOf(v.message), v.digest) << "length " << v.message.size();
    for (size_t split = 0; split <= v.message.size(); ++split) {
      MD5 digest;
      Add(digest, std::string_view(v.message).substr(0, split));
      Add(digest, "");  // a count of zero changes nothing
      Add(digest, std::string_view(v.message).substr(split));
      digest.finalize();
      ASSERT_EQ(Hex(digest), v.digest) << "length " << v.message.size() << " split at " << split;
    }
  }
  // Three pieces, each split point anywhere: exercises a buffer topped up twice before a block.
  const std::string& m = kVectors[6].message;
  for (size_t i = 0; i <= m.size(); i += 7)
    for (size_t j = i; j <= m.size(); j += 5) {
      MD5 digest;
      Add(digest, std::string_view(m).substr(0, i));
      Add(digest, std::string_view(m).substr(i, j - i));
      Add(digest, std::string_view(m).substr(j));
      digest.finalize();
      ASSERT_EQ(Hex(digest), kVectors[6].digest) << i << " " << j;
    }
}

// Two digests taken side by side give what each gives alone, whatever each had buffered before
// (every place in a block for either) and for every length of the shared piece, the short ones
// that go one by one included; a piece of one million "a" checks against the RFC's own answer.
TEST(MD5, TwoDigestsSideBySideGiveWhatEachGivesAlone) {
  std::string bytes(700, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (unsigned firstBegun = 0; firstBegun < 64; firstBegun += 3)
    for (unsigned secondBegun = 0; secondBegun < 64; secondBegun += 5)
      for (unsigned length : {0u, 1u, 63u, 127u, 128u, 129u, 191u, 200u, 320u, 517u}) {
        MD5 first, second, firstAlone, secondAlone;
        first.update(data + 600, firstBegun);
        firstAlone.update(data + 600, firstBegun);
        second.update(data, secondBegun);
        secondAlone.update(data, secondBegun);
        MD5::updateTogether(first, data + 1, second, data + 70, length);
        firstAlone.update(data + 1, length);
        secondAlone.update(data + 70, length);
        Add(first, "end");  // what follows goes on from where each stands
        Add(firstAlone, "end");
        first.finalize();
        second.finalize();
        firstAlone.finalize();
        secondAlone.finalize();
        ASSERT_EQ(Hex(first), Hex(firstAlone)) << firstBegun << " " << secondBegun << " " << length;
        ASSERT_EQ(Hex(second), Hex(secondAlone)) << firstBegun << " " << secondBegun << " " << length;
      }
  const std::string million(1000000, 'a');
  const auto* a = reinterpret_cast<const unsigned char*>(million.data());
  MD5 one, other;
  Add(other, "a");
  MD5::updateTogether(one, a, other, a, 999999);
  Add(one, "a");
  one.finalize();
  other.finalize();
  EXPECT_EQ(Hex(one), "7707d6ae4e027c70eea2a935c2296f21");
  EXPECT_EQ(Hex(other), "7707d6ae4e027c70eea2a935c2296f21");
}

// The digest with a tail added, taken without closing the digest: the same characters as a copy
// given the tail and closed, for every length of message before it (each place in a block) and of
// tail (closing in the block begun, or needing one or two more); the digest itself takes more
// bytes after it as though nothing had been asked.
TEST(MD5, DigestWithATailLeavesTheDigestOpen) {
  std::string bytes;
  for (int i = 0; i < 400; ++i) bytes += static_cast<char>('!' + (i * 7) % 90);
  for (size_t before = 0; before <= 130; ++before) {
    for (size_t tail = 0; tail <= 140; tail += (tail < 70 ? 1 : 7)) {
      MD5 digest;
      Add(digest, std::string_view(bytes).substr(0, before));
      char withTail[33] = {};
      digest.hex_digest_with(reinterpret_cast<const unsigned char*>(bytes.data() + before),
                             static_cast<unsigned int>(tail), withTail);
      ASSERT_EQ(std::string(withTail), DigestOf(std::string_view(bytes).substr(0, before + tail)))
          << before << " + " << tail;
      Add(digest, std::string_view(bytes).substr(before, 50));
      digest.finalize();
      ASSERT_EQ(Hex(digest), DigestOf(std::string_view(bytes).substr(0, before + 50))) << before << " + " << tail;
    }
  }
  // On a closed digest it is misuse: reported, and the characters are left as they were.
  MD5 closed;
  closed.finalize();
  char out[33] = "untouched_______________________";
  ::testing::internal::CaptureStderr();
  closed.hex_digest_with(reinterpret_cast<const unsigned char*>("x"), 1, out);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "MD5::update:  Can't update a finalized digest!\n");
  EXPECT_EQ(std::string(out), "untouched_______________________");
}

TEST(MD5, ResultFormsAgree) {
  MD5 digest;
  Add(digest, "abc");
  digest.finalize();
  const std::string hex = Hex(digest);
  ASSERT_EQ(hex.size(), 32u);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
  const std::unique_ptr<unsigned char[]> raw(digest.raw_digest());
  ASSERT_NE(raw, nullptr);
  char fromRaw[33];
  for (int i = 0; i < 16; ++i) std::snprintf(fromRaw + 2 * i, 3, "%02x", raw[i]);
  EXPECT_EQ(std::string(fromRaw), hex);
  std::ostringstream out;
  out << digest << digest;  // as often as asked, no line end
  EXPECT_EQ(out.str(), hex + hex);
}

TEST(MD5, MisuseIsReportedAndChangesNothing) {
  MD5 open;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(open.raw_digest(), nullptr);
  const std::unique_ptr<char[]> early(open.hex_digest());
  std::ostringstream target;
  target << open;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "MD5::raw_digest:  Can't get digest if you haven't finalized the digest!\n"
            "MD5::hex_digest:  Can't get digest if you haven't finalized the digest!\n"
            "MD5::hex_digest:  Can't get digest if you haven't finalized the digest!\n");
  EXPECT_STREQ(early.get(), "");
  EXPECT_EQ(target.str(), "");

  // The open digest is still usable after the refusals.
  Add(open, "abc");
  open.finalize();
  ::testing::internal::CaptureStderr();
  Add(open, "more");
  open.finalize();
  open.finalize();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "MD5::update:  Can't update a finalized digest!\n"
            "MD5::finalize:  Already finalized this digest!\n"
            "MD5::finalize:  Already finalized this digest!\n");
  EXPECT_EQ(Hex(open), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5, FileAndStreamForms) {
  testing_support::ScratchDir scratch;
  const std::string empty = scratch.File("empty");
  const std::string full = scratch.File("full");
  testing_support::WriteBytes(empty, "");
  // Longer than one 1024-byte read, so the file is added in several pieces.
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 7 % 256);
  testing_support::WriteBytes(full, bytes);
  const std::string expected = DigestOf(bytes);

  EXPECT_EQ(Hex(MD5(std::fopen(empty.c_str(), "rb"))), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Hex(MD5(std::fopen(full.c_str(), "rb"))), expected);

  // update(FILE*) adds from the handle's position; the bytes-then-file form adds both.
  std::FILE* f = std::fopen(full.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fseek(f, 1000, SEEK_SET), 0);
  MD5 prefixed;
  prefixed.update(reinterpret_cast<const unsigned char*>(bytes.data()), 1000, f);
  prefixed.finalize();
  EXPECT_EQ(Hex(prefixed), expected);

  // The stream forms digest the whole content from the beginning, wherever the stream stands.
  std::istringstream text(bytes);
  text.ignore(10);
  EXPECT_EQ(Hex(MD5(static_cast<std::istream&>(text))), expected);
  std::ifstream file(full, std::ios::binary);
  EXPECT_EQ(Hex(MD5(file)), expected);
  EXPECT_FALSE(file.is_open());
}

}  // namespace
