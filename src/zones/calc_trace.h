// A probe on the calculation drivers of zones and HVAC systems: it is told each step as the
// driver starts it, with the store position of the object the step runs on. The order of the
// steps is part of the method, and most steps communicate only through the store, so the
// probe is how that order is observed. No probe is attached in a run; then a step costs one
// test of a null pointer.
#pragma once

namespace calc_trace {

using Note = void (*)(void* context, const char* step, int position);

struct Probe {
  Note note = nullptr;
  void* context = nullptr;
};

// The attached probe; tests set and clear it.
extern Probe probe;

inline void Step(const char* step, int position) {
  if (probe.note != nullptr) probe.note(probe.context, step, position);
}

}  // namespace calc_trace
