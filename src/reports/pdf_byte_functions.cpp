#include "reports/pdf_byte_functions.h"

#include <hpdf.h>
#include <hpdf_utils.h>

#include <cstring>

namespace pdf_byte_functions {

void UseCLibrary() {}

}  // namespace pdf_byte_functions

extern "C" {

// `n` bytes of `c` at `s`; the end of them.
void* HPDF_MemSet(void* s, HPDF_BYTE c, HPDF_UINT n) {
  std::memset(s, c, n);
  return static_cast<HPDF_BYTE*>(s) + n;
}

// `n` bytes copied forward from `in` to `out`; the end of the copy. The library's loop copies one
// byte after another, so where `out` lies a little past `in` inside the same bytes it repeats
// them; that case keeps the loop.
HPDF_BYTE* HPDF_MemCpy(HPDF_BYTE* out, const HPDF_BYTE* in, HPDF_UINT n) {
  if (out > in && out < in + n) {
    for (HPDF_UINT k = 0; k < n; ++k) out[k] = in[k];
  } else if (n > 0) {
    std::memmove(out, in, n);
  }
  return out + n;
}

// The length of `s` (0 for none), at most `maxlen` when that is not negative.
HPDF_UINT HPDF_StrLen(const char* s, HPDF_INT maxlen) {
  if (s == nullptr) return 0;
  return static_cast<HPDF_UINT>(maxlen < 0 ? std::strlen(s) : strnlen(s, static_cast<size_t>(maxlen)));
}

}  // extern "C"
