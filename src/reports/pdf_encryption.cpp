#include "reports/pdf_encryption.h"

#include <hpdf.h>
#include <hpdf_encrypt.h>

#include <algorithm>
#include <cstring>

#include "reports/rc4_cipher.h"

namespace {

// The length of an object's key: the document key's and five bytes more, at most 16.
HPDF_UINT ObjectKeyLength(const HPDF_Encrypt_Rec& e) {
  return std::min<HPDF_UINT>(e.key_len + 5, HPDF_ENCRYPT_KEY_MAX);
}

void ScheduleObjectKey(HPDF_Encrypt_Rec& e) {
  rc4::SetKey(e.arc4ctx.state, e.arc4ctx.idx1, e.arc4ctx.idx2, e.md5_encryption_key, ObjectKeyLength(e));
}

// The library keys the cipher anew (HPDF_Encrypt_Reset) before each string and stream it
// encrypts, so the key schedule that it makes for every object as it starts writing it, strings
// or none, is never used: an object's key schedule is made when the cipher is first used, unless
// a reset has made it. A record whose schedule is still to be made holds two equal first entries,
// which no key schedule leaves (it leaves a permutation) and the library's zeroed record holds
// as zeros, not as this mark.
constexpr HPDF_BYTE kScheduleToMake = 1;

void MarkScheduleToMake(HPDF_Encrypt_Rec& e) {
  e.arc4ctx.state[0] = kScheduleToMake;
  e.arc4ctx.state[1] = kScheduleToMake;
}

bool ScheduleToMake(const HPDF_Encrypt_Rec& e) {
  return e.arc4ctx.state[0] == kScheduleToMake && e.arc4ctx.state[1] == kScheduleToMake;
}

// `in` (n bytes) encrypted into `out` from a cipher keyed anew with `key`.
void Encrypt(const HPDF_BYTE* key, HPDF_UINT keyLength, const HPDF_BYTE* in, HPDF_BYTE* out, size_t n) {
  HPDF_ARC4_Ctx_Rec cipher;
  rc4::SetKey(cipher.state, cipher.idx1, cipher.idx2, key, keyLength);
  rc4::Apply(cipher.state, cipher.idx1, cipher.idx2, in, out, n);
}

// The 32 bytes with which the standard security handler pads a password.
constexpr HPDF_BYTE kPasswordPadding[HPDF_PASSWD_LEN] = {
    0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08,
    0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68, 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

// The revision-3 step shared by both keys: the 32 (or 16) bytes encrypted 19 times more, with
// the key's bytes XORed with the pass's number 1 to 19.
void NineteenPasses(const HPDF_BYTE* key, HPDF_UINT keyLength, HPDF_BYTE* bytes, size_t n) {
  HPDF_BYTE before[HPDF_PASSWD_LEN];
  for (HPDF_UINT pass = 1; pass <= 19; ++pass) {
    HPDF_BYTE passKey[HPDF_MD5_KEY_LEN];
    for (HPDF_UINT k = 0; k < keyLength; ++k) passKey[k] = static_cast<HPDF_BYTE>(key[k] ^ pass);
    std::memcpy(before, bytes, n);
    Encrypt(passKey, keyLength, before, bytes, n);
  }
}

}  // namespace

namespace pdf_encryption {

void UseOwnCipher() {}

}  // namespace pdf_encryption

// The library's own functions, as it defines them (hpdf_encrypt.h), for the program's documents:
// the three that every object takes, and the two keys of the document that take the cipher.
extern "C" {

// An object's key: the MD5 digest of the document's key followed by the low three bytes of the
// object's number and the low two of its generation, kept (as the library keeps it) in the
// record's md5_encryption_key; the key schedule from it follows when the cipher is used (above).
void HPDF_Encrypt_InitKey(HPDF_Encrypt attr, HPDF_UINT32 object_id, HPDF_UINT16 gen_no) {
  attr->encryption_key[attr->key_len] = static_cast<HPDF_BYTE>(object_id);
  attr->encryption_key[attr->key_len + 1] = static_cast<HPDF_BYTE>(object_id >> 8);
  attr->encryption_key[attr->key_len + 2] = static_cast<HPDF_BYTE>(object_id >> 16);
  attr->encryption_key[attr->key_len + 3] = static_cast<HPDF_BYTE>(gen_no);
  attr->encryption_key[attr->key_len + 4] = static_cast<HPDF_BYTE>(gen_no >> 8);
  HPDF_MD5_CTX digest;
  HPDF_MD5Init(&digest);
  HPDF_MD5Update(&digest, attr->encryption_key, attr->key_len + 5);
  HPDF_MD5Final(attr->md5_encryption_key, &digest);
  MarkScheduleToMake(*attr);
}

// The cipher from the start of the current object's key stream, for its next string or stream.
void HPDF_Encrypt_Reset(HPDF_Encrypt attr) { ScheduleObjectKey(*attr); }

void HPDF_Encrypt_CryptBuf(HPDF_Encrypt attr, const HPDF_BYTE* src, HPDF_BYTE* dst, HPDF_UINT len) {
  if (ScheduleToMake(*attr)) [[unlikely]] ScheduleObjectKey(*attr);
  rc4::Apply(attr->arc4ctx.state, attr->arc4ctx.idx1, attr->arc4ctx.idx2, src, dst, len);
}

// The document's /O entry, once per document: the padded user password encrypted under a key
// made from the padded owner password (its MD5 digest, digested 50 times more in revision 3,
// which also takes the 19 passes), as the library makes it.
void HPDF_Encrypt_CreateOwnerKey(HPDF_Encrypt attr) {
  HPDF_MD5_CTX md5;
  HPDF_BYTE digest[HPDF_MD5_KEY_LEN];
  HPDF_MD5Init(&md5);
  HPDF_MD5Update(&md5, attr->owner_passwd, HPDF_PASSWD_LEN);
  HPDF_MD5Final(digest, &md5);
  const bool third = attr->mode == HPDF_ENCRYPT_R3;
  if (third) {
    for (int k = 0; k < 50; ++k) {
      HPDF_MD5Init(&md5);
      HPDF_MD5Update(&md5, digest, attr->key_len);
      HPDF_MD5Final(digest, &md5);
    }
  }
  HPDF_BYTE key[HPDF_PASSWD_LEN];
  Encrypt(digest, attr->key_len, attr->user_passwd, key, HPDF_PASSWD_LEN);
  if (third) NineteenPasses(digest, attr->key_len, key, HPDF_PASSWD_LEN);
  std::memcpy(attr->owner_key, key, HPDF_PASSWD_LEN);
}

// The document's /U entry, once per document: the padding encrypted under the document's key in
// revision 2; in revision 3, the digest of the padding and the document's identifier encrypted
// so and taken through the 19 passes, in 16 bytes followed by zeros, as the library makes it.
void HPDF_Encrypt_CreateUserKey(HPDF_Encrypt attr) {
  Encrypt(attr->encryption_key, attr->key_len, kPasswordPadding, attr->user_key, HPDF_PASSWD_LEN);
  if (attr->mode != HPDF_ENCRYPT_R3) return;
  HPDF_MD5_CTX md5;
  HPDF_BYTE digest[HPDF_MD5_KEY_LEN];
  HPDF_MD5Init(&md5);
  HPDF_MD5Update(&md5, kPasswordPadding, HPDF_PASSWD_LEN);
  HPDF_MD5Update(&md5, attr->encrypt_id, HPDF_ID_LEN);
  HPDF_MD5Final(digest, &md5);
  HPDF_BYTE key[HPDF_MD5_KEY_LEN];
  Encrypt(attr->encryption_key, attr->key_len, digest, key, HPDF_MD5_KEY_LEN);
  NineteenPasses(attr->encryption_key, attr->key_len, key, HPDF_MD5_KEY_LEN);
  std::memset(attr->user_key, 0, HPDF_PASSWD_LEN);
  std::memcpy(attr->user_key, key, HPDF_MD5_KEY_LEN);
}

}  // extern "C"
