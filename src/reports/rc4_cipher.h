// The RC4 stream cipher, which the standard security handler of PDF (revisions 2 and 3) applies
// to every string and stream of an encrypted document with a key of the object's own. The state
// is the 256-byte permutation and the two positions, held by the caller (the PDF library's
// cipher record holds them so, pdf_encryption.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace rc4 {

// The state after the key schedule of `key` (1 to 256 bytes; an empty key leaves the identity
// permutation), both positions at 0.
void SetKey(uint8_t* state, uint8_t& i, uint8_t& j, const uint8_t* key, size_t length);

// `in` XOR the next `n` bytes of the key stream into `out` (the same place, or apart), the state
// and positions carried on.
void Apply(uint8_t* state, uint8_t& i, uint8_t& j, const uint8_t* in, uint8_t* out, size_t n);

}  // namespace rc4
