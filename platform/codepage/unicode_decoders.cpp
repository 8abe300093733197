/*
 * Turns UTF-8, UTF-16 and UTF-32 bytes into UTF-16 units, with a measuring and a writing function
 * for each form. For UTF-8 and UTF-32 both functions run the same per-character helpers, which
 * keeps the measured size equal to what is written; a change to one path must be matched in the
 * other. The writers take no capacity, so callers must measure first and supply that much room.
 */
#include "platform/codepage/unicode_decoders.h"

namespace platform::codepage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of UTF-8 at position i, which it advances. An ill-formed sequence gives one
// replacement and stops before the first byte that cannot continue it, so that byte starts anew.
char32_t NextUtf8(const unsigned char* s, int64_t n, int64_t& i) {
    // The caller guarantees i < n here; taking the lead byte unconditionally also ensures that the
    // callers' loops advance.
    const uint32_t lead = s[i++];
    if (lead < 0x80) return lead;
    int32_t trail = 0;
    char32_t cp = 0;
    uint32_t low = 0x80;
    uint32_t high = 0xBF;
    // C0 and C1 are left out because they could encode nothing above 7F; they fall through to the
    // replacement, like lone continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return kReplacement;
    }
    // Example: E2 82 AC starts with cp 2, becomes 82 after the second byte and 20AC after the
    // third.
    for (int32_t k = 0; k < trail; ++k) {
        if (i >= n) return kReplacement;
        const uint32_t c = s[i];
        if (c < low || c > high) return kReplacement;
        // The narrowed range applies to the second byte alone; later bytes may be anything from 80
        // to BF.
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (c & 0x3F);
        ++i;
    }
    return cp;
}

char32_t Utf32At(const unsigned char* s, bool bigEndian) {
    if (bigEndian) {
        return (char32_t{s[0]} << 24) | (char32_t{s[1]} << 16) | (char32_t{s[2]} << 8) | char32_t{s[3]};
    }
    return (char32_t{s[3]} << 24) | (char32_t{s[2]} << 16) | (char32_t{s[1]} << 8) | char32_t{s[0]};
}

// Surrogate values must go too: written as a single unit, one could pair up with a neighbour and
// read as a different character.
char32_t ValidOrReplacement(char32_t cp) {
    return (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? kReplacement : cp;
}

int64_t UnitsOf(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

// Returns the position after what it wrote. Example: U+1F600 less 10000 is F600; its upper ten
// bits, 3D, give D83D and its lower ten, 200, give DE00.
char16_t* Put(char16_t* out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
        *out++ = static_cast<char16_t>(cp);
    }
    return out;
}

// Plain char may be signed, and a byte such as E2 would then turn negative in the comparisons and
// shifts.
const unsigned char* Bytes(const char* bytes) {
    return reinterpret_cast<const unsigned char*>(bytes);
}

}  // namespace

int64_t MeasureUtf8(const char* bytes, int64_t count) {
    const unsigned char* s = Bytes(bytes);
    int64_t units = 0;
    for (int64_t i = 0; i < count;) units += UnitsOf(NextUtf8(s, count, i));
    return units;
}

void DecodeUtf8(const char* bytes, int64_t count, char16_t* wide) {
    const unsigned char* s = Bytes(bytes);
    for (int64_t i = 0; i < count;) wide = Put(wide, NextUtf8(s, count, i));
}

int64_t MeasureUtf16(const char* /*bytes*/, int64_t count) {
    // A trailing odd byte counts as one unit: 5 bytes give 2 + 1 = 3.
    return count / 2 + count % 2;
}

void DecodeUtf16(const char* bytes, int64_t count, bool bigEndian, char16_t* wide) {
    const unsigned char* s = Bytes(bytes);
    const int64_t pairs = count / 2;
    // Offset of the high byte within a pair; 1 - hi is then the offset of the low byte.
    const int32_t hi = bigEndian ? 0 : 1;
    for (int64_t i = 0; i < pairs; ++i) {
        wide[i] = static_cast<char16_t>((s[2 * i + hi] << 8) | s[2 * i + 1 - hi]);
    }
    if (count % 2 != 0) wide[pairs] = static_cast<char16_t>(kReplacement);
}

int64_t MeasureUtf32(const char* bytes, int64_t count, bool bigEndian) {
    const unsigned char* s = Bytes(bytes);
    const int64_t whole = count / 4;
    int64_t units = count % 4 != 0 ? 1 : 0;
    for (int64_t i = 0; i < whole; ++i) units += UnitsOf(ValidOrReplacement(Utf32At(s + 4 * i, bigEndian)));
    return units;
}

void DecodeUtf32(const char* bytes, int64_t count, bool bigEndian, char16_t* wide) {
    const unsigned char* s = Bytes(bytes);
    const int64_t whole = count / 4;
    for (int64_t i = 0; i < whole; ++i) wide = Put(wide, ValidOrReplacement(Utf32At(s + 4 * i, bigEndian)));
    // The loop has moved wide past the whole units, so the replacement lands directly after them.
    if (count % 4 != 0) *wide = static_cast<char16_t>(kReplacement);
}

}  // namespace platform::codepage
