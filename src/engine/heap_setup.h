// The process's heap, set up before the run allocates anything of size.
#pragma once

// A large run builds tens of megabytes of small store values; on a machine where each first
// touch of a 4 KB page is a costly fault (most virtual machines), those faults take most of the
// run. This asks the C library to grow its heap in one large step and the kernel to back that
// step with transparent huge pages where it offers them on request, so that a page fault brings
// in 2 MB at a time. Nothing is touched in advance: the resident memory still grows only as the
// run uses it. Where the C library or the kernel offers none of this (or under a sanitizer,
// which brings its own allocator), it does nothing.
void PrepareHeapForLargeRuns();
