#include "reports/rc4_cipher.h"

void Rc4Cipher::SetKey(const uint8_t* key, size_t length) {
  for (size_t k = 0; k < state_.size(); ++k) state_[k] = static_cast<uint8_t>(k);
  uint8_t j = 0;
  size_t at = 0;
  for (size_t k = 0; k < state_.size() && length > 0; ++k) {
    const uint8_t t = state_[k];
    j = static_cast<uint8_t>(j + t + key[at]);
    state_[k] = state_[j];
    state_[j] = t;
    if (++at == length) at = 0;
  }
  i_ = 0;
  j_ = 0;
}

namespace {

// One run of the key stream over `n` bytes, each XORed into `out` from `in`, or dropped when
// `in` is null. The entry at i + 1 is read before the swap of this step, whose stores the
// processor would otherwise have to finish first; where the swap wrote it (j is i + 1), the
// value the swap wrote there is taken instead.
template <bool kApply>
[[gnu::always_inline]] inline void Run(std::array<uint8_t, 256>& state, uint8_t& iAt, uint8_t& jAt, const uint8_t* in,
                                       uint8_t* out, size_t n) {
  if (n == 0) return;
  uint8_t* const s = state.data();
  uint8_t i = iAt;
  uint8_t j = jAt;
  uint8_t si = s[static_cast<uint8_t>(i + 1)];
  for (size_t k = 0; k < n; ++k) {
    i = static_cast<uint8_t>(i + 1);
    j = static_cast<uint8_t>(j + si);
    const uint8_t sj = s[j];
    const auto following = static_cast<uint8_t>(i + 1);
    uint8_t next = s[following];
    s[i] = sj;
    s[j] = si;
    if (j == following) next = si;
    if constexpr (kApply) out[k] = static_cast<uint8_t>(in[k] ^ s[static_cast<uint8_t>(si + sj)]);
    si = next;
  }
  iAt = i;
  jAt = j;
}

}  // namespace

void Rc4Cipher::Apply(const uint8_t* in, uint8_t* out, size_t n) { Run<true>(state_, i_, j_, in, out, n); }

void Rc4Cipher::Skip(size_t n) { Run<false>(state_, i_, j_, nullptr, nullptr, n); }
