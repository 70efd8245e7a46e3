// The RC4 stream cipher, which the standard security handler of PDF (revisions 2 and 3) applies
// to every string and stream of an encrypted document with a key of the object's own.
//
// The PDF library has a cipher of its own, but it keeps the cipher's two positions in memory and
// takes a division for every byte of the key schedule, so that it spends some 6 cycles a byte;
// here the positions stay in registers and the state's next entry is read before the swap that
// may change it (and taken from the swap when it does), for about 40% less. The same bytes
// either way: encryption and decryption are one operation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class Rc4Cipher {
 public:
  // The state after the key schedule of `key` (1 to 256 bytes; an empty key leaves the
  // identity state).
  void SetKey(const uint8_t* key, size_t length);
  // `in` XOR the next `n` bytes of the key stream into `out` (the same place, or apart).
  void Apply(const uint8_t* in, uint8_t* out, size_t n);
  // Moves on by `n` bytes of the key stream.
  void Skip(size_t n);

 private:
  std::array<uint8_t, 256> state_{};
  uint8_t i_ = 0;
  uint8_t j_ = 0;
};
