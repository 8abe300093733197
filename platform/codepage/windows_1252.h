#pragma once
// Code page 1252 as a 256-entry table, one UTF-16 unit per byte. The five bytes that the code page
// leaves unassigned (81, 8D, 8F, 90, 9D) map to the C1 controls of the same value.

#include <array>
#include <cstdint>

namespace platform::codepage {

extern const std::array<char16_t, 256> kWindows1252ToUtf16;

// Decodes count bytes into exactly count units at wide.
void DecodeWindows1252(const char* bytes, int64_t count, char16_t* wide);
// The other way, for units the decoding gave (the table is one to one): count units at wide into count
// bytes. False at the first unit that is none of the table's; the bytes before it are written.
bool EncodeWindows1252(const char16_t* wide, int64_t count, char* bytes);

}  // namespace platform::codepage
