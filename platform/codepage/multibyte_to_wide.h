#pragma once
// Conversion of bytes in one of the implemented code pages to UTF-16.

#include <cstdint>

namespace platform::codepage {

// With wideCapacity 0 (wide may then be null) returns the number of UTF-16 units the bytes give;
// otherwise converts into wide and returns the units written. Returns 0 and sets the last error for
// no bytes or a negative count (kErrorInvalidParameter), flags other than 0 (kErrorInvalidFlags), a
// code page that is not implemented (kErrorInvalidParameter) or a buffer that is too small
// (kErrorInsufficientBuffer). Never fails on the content: a byte sequence that is not valid in the
// code page becomes U+FFFD.
int64_t MultiByteToWideChar(uint32_t codePage, uint32_t flags, const char* bytes, int64_t byteCount,
                            char16_t* wide, int64_t wideCapacity);

}  // namespace platform::codepage
