#include "zones/calc_trace.h"

namespace calc_trace {

Probe probe;

}  // namespace calc_trace
