#include "reports/rc4_cipher.h"

namespace rc4 {

namespace {

// One step's swap of the entries at k and at `at`, `t` being the entry at k as read before the
// step; `swapped` gets the entry that was at `at`. The entry at k + 1, which the next step takes,
// is read before the swap's stores, since otherwise the processor would wait for them before the
// read, a wait on every step; where the swap wrote that entry (`at` is k + 1), the value it wrote
// there is taken instead. Returns that entry.
[[gnu::always_inline]] inline uint8_t SwapReadingAhead(uint8_t* state, uint8_t k, uint8_t at, uint8_t t,
                                                       uint8_t& swapped) {
  swapped = state[at];
  const auto following = static_cast<uint8_t>(k + 1);
  const uint8_t next = state[following];
  state[k] = swapped;
  state[at] = t;
  return at == following ? t : next;
}

}  // namespace

void SetKey(uint8_t* state, uint8_t& i, uint8_t& j, const uint8_t* key, size_t length) {
  for (size_t k = 0; k < 256; ++k) state[k] = static_cast<uint8_t>(k);
  i = 0;
  j = 0;
  if (length == 0) return;
  // The key is repeated without a division for each byte.
  uint8_t at = 0;
  size_t keyAt = 0;
  uint8_t t = state[0];
  for (size_t k = 0; k < 256; ++k) {
    at = static_cast<uint8_t>(at + t + key[keyAt]);
    uint8_t swapped;
    t = SwapReadingAhead(state, static_cast<uint8_t>(k), at, t, swapped);
    if (++keyAt == length) keyAt = 0;
  }
}

void Apply(uint8_t* state, uint8_t& iAt, uint8_t& jAt, const uint8_t* in, uint8_t* out, size_t n) {
  if (n == 0) return;
  // The positions stay in registers; the entry at i + 1, which the next step adds to j, is read
  // ahead of each step's swap.
  uint8_t i = iAt;
  uint8_t j = jAt;
  uint8_t si = state[static_cast<uint8_t>(i + 1)];
  for (size_t k = 0; k < n; ++k) {
    i = static_cast<uint8_t>(i + 1);
    j = static_cast<uint8_t>(j + si);
    uint8_t sj;
    const uint8_t next = SwapReadingAhead(state, i, j, si, sj);
    out[k] = static_cast<uint8_t>(in[k] ^ state[static_cast<uint8_t>(si + sj)]);
    si = next;
  }
  iAt = i;
  jAt = j;
}

}  // namespace rc4
