// Memory made resident ahead of its first writes.
#pragma once

#include <cstddef>

// Asks the system to back every page of [at, at + bytes) with memory of its own, writable, in
// one call, as the first write to each page would one fault at a time; the contents stay as they
// are (a page never touched reads as zeros, as before). The pages at either end are taken whole.
// False where the system cannot (a kernel older than Linux 5.14, a range outside the process's
// memory): nothing is changed then, and the writes fault as they come.
//
// A first write that faults costs far more than the write, some microseconds a page on a virtual
// machine: a table of a few hundred kilobytes written all over a run is cheaper made resident at
// once.
bool MakeResidentForWriting(void* at, size_t bytes);
