// Reading a plain decimal number (optional sign, digits with an optional point and fraction, an
// optional exponent) exactly as the C library's strtod reads it in the "C" locale, without its
// cost where the number allows: a value of at most 19 digits whose digits form an integer below
// 2^53 and whose decimal exponent lies within 22 is one correctly rounded multiplication or
// division of two exact doubles, which is the correctly rounded value itself.
#pragma once

#include <string_view>

// When `text` is a whole decimal number as described above (its syntax already checked by the
// caller) that the short way reads, sets value to it and returns true; otherwise returns false
// and the caller converts the text its own way (every such conversion gives the same value for
// a text that the short way reads).
bool ShortDecimal(std::string_view text, double& value);
