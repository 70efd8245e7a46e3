// The page streams' cipher gives the bytes that the PDF library's own cipher gives for the same
// key, however the bytes come to it in pieces, so an encrypted report reads back as the library
// would have written it.
#include <gtest/gtest.h>
#include <hpdf.h>
#include <hpdf_encrypt.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "reports/rc4_cipher.h"

namespace rc4_cipher_test {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string out;
  for (const uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

// The library's cipher over `in` with the key (5 to 16 bytes, as its objects' keys are): the key
// schedule is keyed by the first key_len + 5 bytes of the object key it keeps.
std::vector<uint8_t> LibraryCipher(const std::vector<uint8_t>& key, const std::vector<uint8_t>& in) {
  HPDF_Encrypt_Rec e;
  std::memset(&e, 0, sizeof e);
  e.key_len = static_cast<HPDF_UINT>(key.size() - 5);
  std::memcpy(e.md5_encryption_key, key.data(), key.size());
  HPDF_Encrypt_Reset(&e);
  std::vector<uint8_t> out(in.size());
  HPDF_Encrypt_CryptBuf(&e, in.data(), out.data(), static_cast<HPDF_UINT>(in.size()));
  return out;
}

TEST(Rc4Cipher, PublishedVectors) {
  // The examples of the cipher's common descriptions: key, plain text, cipher text.
  const struct {
    const char* key;
    const char* plain;
    const char* cipher;
  } cases[] = {
      {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
      {"Wiki", "pedia", "1021BF0420"},
      {"Secret", "Attack at dawn", "45A01F645FC35B383552544B9BF5"},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> key = Bytes(c.key), plain = Bytes(c.plain);
    std::vector<uint8_t> out(plain.size());
    Rc4Cipher cipher;
    cipher.SetKey(key.data(), key.size());
    cipher.Apply(plain.data(), out.data(), plain.size());
    EXPECT_EQ(Hex(out), c.cipher) << c.key;
    // Applied again from the same key, the cipher text gives the plain text back, in place.
    cipher.SetKey(key.data(), key.size());
    cipher.Apply(out.data(), out.data(), out.size());
    EXPECT_EQ(out, plain) << c.key;
  }
}

TEST(Rc4Cipher, SameBytesAsTheLibraryInAnyPieces) {
  // Random keys of every length an object key has and texts long enough that the swap of a step
  // often writes the entry the next step reads (about one step in 256), applied in random pieces
  // with random stretches skipped: every byte is the library's.
  std::mt19937 random(20261218);
  for (int round = 0; round < 40; ++round) {
    std::vector<uint8_t> key(5 + round % 12);
    for (uint8_t& b : key) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> text(1 + random() % 20000);
    for (uint8_t& b : text) b = static_cast<uint8_t>(random());
    const std::vector<uint8_t> expected = LibraryCipher(key, text);

    Rc4Cipher whole;
    whole.SetKey(key.data(), key.size());
    std::vector<uint8_t> out(text.size());
    whole.Apply(text.data(), out.data(), text.size());
    ASSERT_EQ(out, expected) << "round " << round;

    Rc4Cipher pieces;
    pieces.SetKey(key.data(), key.size());
    std::vector<uint8_t> pieced(text.size(), 0);
    for (size_t at = 0; at < text.size();) {
      const size_t n = std::min<size_t>(text.size() - at, random() % 5000);
      if (random() % 3 == 0) {
        pieces.Skip(n);
        std::memcpy(pieced.data() + at, expected.data() + at, n);  // not compared
      } else {
        pieces.Apply(text.data() + at, pieced.data() + at, n);
      }
      at += n;
    }
    EXPECT_EQ(pieced, expected) << "round " << round;
  }
}

}  // namespace rc4_cipher_test
