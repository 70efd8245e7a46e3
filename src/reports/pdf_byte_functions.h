// The PDF library's helpers that fill, copy and measure bytes, done by the C library's.
//
// The library fills every object it makes with zeros, copies and measures its names and strings
// through helpers of its own (HPDF_MemSet, HPDF_MemCpy, HPDF_StrLen) that go one byte at a time:
// some 3.4 million instructions in the data reflection of a building of 400 zones, and 1% of a
// run of one zone. It calls them through its table of imported symbols, so the definitions that
// pdf_byte_functions.cpp gives the program take their place, with the same results (the library's
// helpers return the end of what they wrote) from the C library's, which work a vector at a time.
// A program into which they are not linked keeps the library's.
#pragma once

namespace pdf_byte_functions {

// Referenced where a document is made, so that the linker takes pdf_byte_functions.cpp (and its
// definitions of the library's helpers) into every program that makes one.
void UseCLibrary();

}  // namespace pdf_byte_functions
