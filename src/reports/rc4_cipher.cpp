#include "reports/rc4_cipher.h"

namespace rc4 {

void SetKey(uint8_t* state, uint8_t& i, uint8_t& j, const uint8_t* key, size_t length) {
  for (size_t k = 0; k < 256; ++k) state[k] = static_cast<uint8_t>(k);
  i = 0;
  j = 0;
  if (length == 0) return;
  // As in Apply, the entry that the next step takes is read before this step's swap, and taken
  // from the swap where the swap wrote it; the key is repeated without a division for each byte.
  uint8_t at = 0;
  size_t keyAt = 0;
  uint8_t t = state[0];
  for (size_t k = 0; k < 256; ++k) {
    at = static_cast<uint8_t>(at + t + key[keyAt]);
    const uint8_t swapped = state[at];
    const auto following = static_cast<uint8_t>(k + 1);
    uint8_t next = state[following];
    state[k] = swapped;
    state[at] = t;
    if (at == following) next = t;
    t = next;
    if (++keyAt == length) keyAt = 0;
  }
}

void Apply(uint8_t* state, uint8_t& iAt, uint8_t& jAt, const uint8_t* in, uint8_t* out, size_t n) {
  if (n == 0) return;
  // The positions stay in registers, and the entry at i + 1, which the next step adds to j, is
  // read before this step's swap: otherwise the processor would wait for the swap's stores
  // before the read, a wait on every byte. Where the swap wrote that entry (j is i + 1), the
  // value it wrote there is taken instead.
  uint8_t i = iAt;
  uint8_t j = jAt;
  uint8_t si = state[static_cast<uint8_t>(i + 1)];
  for (size_t k = 0; k < n; ++k) {
    i = static_cast<uint8_t>(i + 1);
    j = static_cast<uint8_t>(j + si);
    const uint8_t sj = state[j];
    const auto following = static_cast<uint8_t>(i + 1);
    uint8_t next = state[following];
    state[i] = sj;
    state[j] = si;
    if (j == following) next = si;
    out[k] = static_cast<uint8_t>(in[k] ^ state[static_cast<uint8_t>(si + sj)]);
    si = next;
  }
  iAt = i;
  jAt = j;
}

}  // namespace rc4
