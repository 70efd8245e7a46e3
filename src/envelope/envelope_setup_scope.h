// What the envelope's set-up reads of its building rather than of the element (for a window: the
// building's role, whether a zone belongs to a current comparison building, and the weather
// table of the glass corrections). While an EnvelopeSetUpScope lives (one pass of a building's
// set-up, in which nothing writes these) they are read for the first element that needs each one
// and kept for the others; outside one each element reads them afresh.
#pragma once

#include <cstdint>

namespace envelope {

class EnvelopeSetUpScope {
 public:
  EnvelopeSetUpScope();
  ~EnvelopeSetUpScope();
  EnvelopeSetUpScope(const EnvelopeSetUpScope&) = delete;
  EnvelopeSetUpScope& operator=(const EnvelopeSetUpScope&) = delete;
};

// The number of the pass that a scope holds, 0 while none does: what a set-up step keeps under a
// pass's number holds for that pass alone.
uint64_t SetUpPassNumber();

}  // namespace envelope
