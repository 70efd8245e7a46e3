#include "reports/pdf_encryption.h"

#include <hpdf.h>
#include <hpdf_encrypt.h>

#include <algorithm>

#include "reports/rc4_cipher.h"

namespace {

// The length of an object's key: the document key's and five bytes more, at most 16.
HPDF_UINT ObjectKeyLength(const HPDF_Encrypt_Rec& e) {
  return std::min<HPDF_UINT>(e.key_len + 5, HPDF_ENCRYPT_KEY_MAX);
}

void ScheduleObjectKey(HPDF_Encrypt_Rec& e) {
  rc4::SetKey(e.arc4ctx.state, e.arc4ctx.idx1, e.arc4ctx.idx2, e.md5_encryption_key, ObjectKeyLength(e));
}

}  // namespace

namespace pdf_encryption {

void UseOwnCipher() {}

}  // namespace pdf_encryption

// The library's own three functions, as it defines them (hpdf_encrypt.h), for the program's
// documents.
extern "C" {

// An object's key: the MD5 digest of the document's key followed by the low three bytes of the
// object's number and the low two of its generation, kept (as the library keeps it) in the
// record's md5_encryption_key, with the key schedule made from it.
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
  ScheduleObjectKey(*attr);
}

// The cipher from the start of the current object's key stream, for its next string or stream.
void HPDF_Encrypt_Reset(HPDF_Encrypt attr) { ScheduleObjectKey(*attr); }

void HPDF_Encrypt_CryptBuf(HPDF_Encrypt attr, const HPDF_BYTE* src, HPDF_BYTE* dst, HPDF_UINT len) {
  rc4::Apply(attr->arc4ctx.state, attr->arc4ctx.idx1, attr->arc4ctx.idx2, src, dst, len);
}

}  // extern "C"
