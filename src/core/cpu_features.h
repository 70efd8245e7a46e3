// What the processor runs beyond plain x86-64, asked once per run for the functions that are
// built for newer processors and chosen at run time (the line scan, the rounding of lists).
//
// The compiler's own check (__builtin_cpu_supports) brings in its run-time library's start-up
// survey of the processor, which asks the processor a dozen questions before main; in a virtual
// machine each question is a trap into the hypervisor of some microseconds, a cost paid on every
// run of a program that starts once for every change an assessor makes. The questions here are
// the three that the answers need.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

namespace cpu_features {

// AVX2 with the state of its registers kept by the operating system, BMI1, BMI2 and POPCNT: the
// set that the wide functions are built for ("avx2,bmi,bmi2,popcnt").
inline bool AskAvx2Set() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid_max(0, nullptr) < 7) return false;
  __cpuid(1, a, b, c, d);
  constexpr unsigned kPopcnt = 1u << 23, kOsXsave = 1u << 27, kAvx = 1u << 28;
  if ((c & (kPopcnt | kOsXsave | kAvx)) != (kPopcnt | kOsXsave | kAvx)) return false;
  // The operating system saves the SSE and AVX registers (XCR0 bits 1 and 2).
  unsigned xcrLow = 0, xcrHigh = 0;
  __asm__("xgetbv" : "=a"(xcrLow), "=d"(xcrHigh) : "c"(0));
  if ((xcrLow & 6u) != 6u) return false;
  __cpuid_count(7, 0, a, b, c, d);
  constexpr unsigned kBmi1 = 1u << 3, kAvx2 = 1u << 5, kBmi2 = 1u << 8;
  return (b & (kBmi1 | kAvx2 | kBmi2)) == (kBmi1 | kAvx2 | kBmi2);
}

// The answer, asked on first use.
inline bool RunsAvx2Set() {
  static const bool runs = AskAvx2Set();
  return runs;
}

}  // namespace cpu_features

#endif
