// The reports' cipher gives the bytes of the textbook cipher however the bytes come to it in
// pieces, and it is the one that the PDF library's encryption calls in the programs that save
// documents, with the library's key and state.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <hpdf.h>
#include <hpdf_encrypt.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "library_definitions_checks.h"
#include "reports/pdf_encryption.h"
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

// The cipher as it is usually written (and as the PDF library writes it): the key repeated by
// a remainder, the positions taken modulo 256 at every step.
std::vector<uint8_t> Textbook(const std::vector<uint8_t>& key, const std::vector<uint8_t>& in) {
  unsigned s[256];
  for (unsigned k = 0; k < 256; ++k) s[k] = k;
  for (unsigned k = 0, j = 0; k < 256; ++k) {
    j = (j + s[k] + key[k % key.size()]) % 256;
    std::swap(s[k], s[j]);
  }
  std::vector<uint8_t> out(in.size());
  unsigned i = 0, j = 0;
  for (size_t k = 0; k < in.size(); ++k) {
    i = (i + 1) % 256;
    j = (j + s[i]) % 256;
    std::swap(s[i], s[j]);
    out[k] = static_cast<uint8_t>(in[k] ^ s[(s[i] + s[j]) % 256]);
  }
  return out;
}

struct State {
  uint8_t s[256];
  uint8_t i = 0, j = 0;
};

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
    State st;
    rc4::SetKey(st.s, st.i, st.j, key.data(), key.size());
    rc4::Apply(st.s, st.i, st.j, plain.data(), out.data(), plain.size());
    EXPECT_EQ(Hex(out), c.cipher) << c.key;
    // Applied again from the same key, the cipher text gives the plain text back, in place.
    rc4::SetKey(st.s, st.i, st.j, key.data(), key.size());
    rc4::Apply(st.s, st.i, st.j, out.data(), out.data(), out.size());
    EXPECT_EQ(out, plain) << c.key;
  }
}

TEST(Rc4Cipher, SameBytesAsTheTextbookCipherInAnyPieces) {
  // Random keys of every length an object's key has (5 to 16 bytes) and longer, and texts long
  // enough that a step's swap often writes the entry the next step reads (about one step in 256),
  // applied whole and in random pieces, the state carried from piece to piece.
  std::mt19937 random(20261218);
  for (int round = 0; round < 40; ++round) {
    std::vector<uint8_t> key(round < 36 ? 5 + round % 12 : 256 - round);
    for (uint8_t& b : key) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> text(1 + random() % 20000);
    for (uint8_t& b : text) b = static_cast<uint8_t>(random());
    const std::vector<uint8_t> expected = Textbook(key, text);

    State whole;
    rc4::SetKey(whole.s, whole.i, whole.j, key.data(), key.size());
    std::vector<uint8_t> out(text.size());
    rc4::Apply(whole.s, whole.i, whole.j, text.data(), out.data(), text.size());
    ASSERT_EQ(out, expected) << "round " << round;

    State pieces;
    rc4::SetKey(pieces.s, pieces.i, pieces.j, key.data(), key.size());
    std::vector<uint8_t> pieced(text.size(), 0);
    for (size_t at = 0; at < text.size();) {
      const size_t n = std::min<size_t>(text.size() - at, random() % 5000);
      rc4::Apply(pieces.s, pieces.i, pieces.j, text.data() + at, pieced.data() + at, n);
      at += n;
    }
    EXPECT_EQ(pieced, expected) << "round " << round;
  }
}

TEST(PdfEncryption, TheLibraryCallsTheProgramsCipher) {
  pdf_encryption::UseOwnCipher();
  pdf_testing::ExpectTheLibraryCalls({{"HPDF_Encrypt_InitKey", reinterpret_cast<void*>(&HPDF_Encrypt_InitKey)},
                                      {"HPDF_Encrypt_Reset", reinterpret_cast<void*>(&HPDF_Encrypt_Reset)},
                                      {"HPDF_Encrypt_CryptBuf", reinterpret_cast<void*>(&HPDF_Encrypt_CryptBuf)}});
}

TEST(PdfEncryption, SameBytesAsTheLibrarysOwnFunctions) {
  // The library's own definitions, which its handle still finds, against the program's, on
  // records of random keys, passwords, identifiers and permissions, both revisions.
  void* library = pdf_testing::LoadedPdfLibrary();
  ASSERT_NE(library, nullptr) << dlerror();
  using InitKey = void (*)(HPDF_Encrypt, HPDF_UINT32, HPDF_UINT16);
  using OfRecord = void (*)(HPDF_Encrypt);
  using Crypt = void (*)(HPDF_Encrypt, const HPDF_BYTE*, HPDF_BYTE*, HPDF_UINT);
  const auto initKey = reinterpret_cast<InitKey>(dlsym(library, "HPDF_Encrypt_InitKey"));
  const auto reset = reinterpret_cast<OfRecord>(dlsym(library, "HPDF_Encrypt_Reset"));
  const auto crypt = reinterpret_cast<Crypt>(dlsym(library, "HPDF_Encrypt_CryptBuf"));
  const auto ownerKey = reinterpret_cast<OfRecord>(dlsym(library, "HPDF_Encrypt_CreateOwnerKey"));
  const auto userKey = reinterpret_cast<OfRecord>(dlsym(library, "HPDF_Encrypt_CreateUserKey"));
  ASSERT_TRUE(initKey && reset && crypt && ownerKey && userKey);
  ASSERT_NE(reinterpret_cast<void*>(crypt), reinterpret_cast<void*>(&HPDF_Encrypt_CryptBuf));

  std::mt19937 random(5);
  const auto fill = [&](HPDF_BYTE* bytes, size_t n) {
    for (size_t k = 0; k < n; ++k) bytes[k] = static_cast<HPDF_BYTE>(random());
  };
  for (int round = 0; round < 50; ++round) {
    HPDF_Encrypt_Rec theirs;
    std::memset(&theirs, 0, sizeof theirs);
    theirs.mode = round % 2 == 0 ? HPDF_ENCRYPT_R3 : HPDF_ENCRYPT_R2;
    theirs.key_len = theirs.mode == HPDF_ENCRYPT_R3 ? 5 + random() % 12 : 5;
    fill(theirs.owner_passwd, sizeof theirs.owner_passwd);
    fill(theirs.user_passwd, sizeof theirs.user_passwd);
    fill(theirs.encrypt_id, sizeof theirs.encrypt_id);
    fill(theirs.encryption_key, sizeof theirs.encryption_key);
    theirs.permission = static_cast<HPDF_INT>(random());
    HPDF_Encrypt_Rec ours = theirs;

    ownerKey(&theirs);
    HPDF_Encrypt_CreateOwnerKey(&ours);
    userKey(&theirs);
    HPDF_Encrypt_CreateUserKey(&ours);
    ASSERT_EQ(std::memcmp(&theirs, &ours, sizeof theirs), 0) << "round " << round;

    const auto object = static_cast<HPDF_UINT32>(random() & 0xFFFFFF);
    const auto generation = static_cast<HPDF_UINT16>(random() % 3);
    std::vector<uint8_t> text(1 + random() % 9000), a(text.size()), b(text.size());
    fill(text.data(), text.size());
    initKey(&theirs, object, generation);
    HPDF_Encrypt_InitKey(&ours, object, generation);
    EXPECT_EQ(std::memcmp(theirs.md5_encryption_key, ours.md5_encryption_key, HPDF_MD5_KEY_LEN), 0);
    // Used at once, after a reset, and carried on over a second piece.
    for (int use = 0; use < 3; ++use) {
      if (use == 1) {
        reset(&theirs);
        HPDF_Encrypt_Reset(&ours);
      }
      crypt(&theirs, text.data(), a.data(), static_cast<HPDF_UINT>(text.size()));
      HPDF_Encrypt_CryptBuf(&ours, text.data(), b.data(), static_cast<HPDF_UINT>(text.size()));
      EXPECT_EQ(a, b) << "round " << round << " use " << use;
    }
    EXPECT_EQ(std::memcmp(&theirs, &ours, sizeof theirs), 0) << "round " << round;
  }
  dlclose(library);
}

TEST(PdfEncryption, ObjectKeyAndStateAsTheLibraryMakesThem) {
  // A document key of 16 bytes (revision 3), object 12 generation 0: the object's key is the
  // MD5 digest of the key and the five bytes 0C 00 00 00 00, the cipher keyed with all 16 bytes
  // of it; a string encrypted after a reset and another after a second reset match.
  HPDF_Encrypt_Rec e;
  std::memset(&e, 0, sizeof e);
  e.key_len = 16;
  for (int k = 0; k < 16; ++k) e.encryption_key[k] = static_cast<HPDF_BYTE>(k * 7 + 1);
  HPDF_Encrypt_InitKey(&e, 12, 0);

  HPDF_MD5_CTX digest;
  HPDF_MD5Init(&digest);
  HPDF_BYTE material[21];
  std::memcpy(material, e.encryption_key, 16);
  const HPDF_BYTE object[5] = {12, 0, 0, 0, 0};
  std::memcpy(material + 16, object, 5);
  HPDF_MD5Update(&digest, material, 21);
  HPDF_BYTE key[16];
  HPDF_MD5Final(key, &digest);
  EXPECT_EQ(std::memcmp(key, e.md5_encryption_key, 16), 0);

  const std::vector<uint8_t> text = Bytes("BT /F1 12 Tf 72 712 Td (Page 1 of 3) Tj ET");
  const std::vector<uint8_t> expected = Textbook(std::vector<uint8_t>(key, key + 16), text);
  // The object's cipher is ready from InitKey on, whether or not a reset comes first; a reset
  // starts it again from the object key.
  for (int reset = 0; reset < 3; ++reset) {
    if (reset > 0) HPDF_Encrypt_Reset(&e);
    std::vector<uint8_t> out(text.size());
    HPDF_Encrypt_CryptBuf(&e, text.data(), out.data(), 20);
    HPDF_Encrypt_CryptBuf(&e, text.data() + 20, out.data() + 20, static_cast<HPDF_UINT>(text.size() - 20));
    EXPECT_EQ(out, expected) << "reset " << reset;
  }
  // A 5-byte document key (revision 2) keys the cipher with its 10 bytes.
  e.key_len = 5;
  HPDF_Encrypt_InitKey(&e, 0x123456, 7);
  const HPDF_BYTE short_object[5] = {0x56, 0x34, 0x12, 7, 0};
  std::memcpy(material + 5, short_object, 5);
  HPDF_MD5Init(&digest);
  HPDF_MD5Update(&digest, material, 10);
  HPDF_MD5Final(key, &digest);
  EXPECT_EQ(std::memcmp(key, e.md5_encryption_key, 16), 0);
  std::vector<uint8_t> out(text.size());
  HPDF_Encrypt_CryptBuf(&e, text.data(), out.data(), 0);  // nothing to encrypt: the cipher stays where it is
  HPDF_Encrypt_CryptBuf(&e, text.data(), out.data(), static_cast<HPDF_UINT>(text.size()));
  EXPECT_EQ(out, Textbook(std::vector<uint8_t>(key, key + 10), text));
}

}  // namespace rc4_cipher_test
