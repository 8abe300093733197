#pragma once
// The Unicode encoding forms as byte decoders into UTF-16. Each has a measuring form (the number of
// units that the bytes give) and a writing form that fills a buffer of exactly that size. Invalid or
// incomplete sequences become U+FFFD, one per maximal ill-formed subsequence.

#include <cstdint>

namespace platform::codepage {

int64_t MeasureUtf8(const char* bytes, int64_t count);
void DecodeUtf8(const char* bytes, int64_t count, char16_t* wide);

// Units are taken as they are, lone surrogates included; a trailing odd byte becomes U+FFFD.
int64_t MeasureUtf16(const char* bytes, int64_t count);
void DecodeUtf16(const char* bytes, int64_t count, bool bigEndian, char16_t* wide);

// Values above U+10FFFF and surrogate values are invalid; a trailing partial unit becomes U+FFFD.
int64_t MeasureUtf32(const char* bytes, int64_t count, bool bigEndian);
void DecodeUtf32(const char* bytes, int64_t count, bool bigEndian, char16_t* wide);

}  // namespace platform::codepage
