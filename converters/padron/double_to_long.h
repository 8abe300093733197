#pragma once
// Conversion of a double into the value space of the XML Schema type long.

#include <cstdint>

namespace quorix {

// Truncates toward zero. Throws OutOfRangeException (source "double", target "long") for a value below
// -2^63, above 2^63 - 1, or not a number.
int64_t DoubleToLong(double value);

}  // namespace quorix
