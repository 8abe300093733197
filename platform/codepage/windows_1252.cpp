/*
 * Converts between code page 1252 and UTF-16 through a table built from the 32 entries of row
 * 80-9F and the identity elsewhere. Where SSE2 is available, both directions handle blocks of
 * sixteen ASCII characters at once and leave other input to scalar code. The scalar loops also
 * finish the tail shorter than a block, and give the same results without SSE2.
 */
#include "platform/codepage/windows_1252.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::codepage {

namespace {

// Bytes 80-9F; the rest of the code page is the identity on Latin-1.
constexpr char16_t kRow80[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr std::array<char16_t, 256> BuildTable() {
    std::array<char16_t, 256> table{};
    for (int32_t byte = 0; byte < 256; ++byte) {
        table[byte] = (byte >= 0x80 && byte < 0xA0) ? kRow80[byte - 0x80] : static_cast<char16_t>(byte);
    }
    return table;
}

}  // namespace

// The initializer is a constant expression, so the table is filled before any dynamic
// initialization could read it.
const std::array<char16_t, 256> kWindows1252ToUtf16 = BuildTable();

void DecodeWindows1252(const char* bytes, int64_t count, char16_t* wide) {
    int64_t i = 0;
#if defined(__SSE2__)
    // ASCII, the bulk of every file, widens sixteen bytes at a time.
    for (; count - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        // The mask collects the top bit of each byte, so nonzero means that some byte is 80 or
        // above. That block goes through the table, and the next one tries the fast path again.
        if (_mm_movemask_epi8(v) != 0) {
            for (int64_t k = i; k < i + 16; ++k)
                wide[k] = kWindows1252ToUtf16[static_cast<unsigned char>(bytes[k])];
            continue;
        }
        const __m128i zero = _mm_setzero_si128();
        // Interleaving with zero puts a zero high byte after each byte, so 41 becomes the unit
        // 0041.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wide + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wide + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < count; ++i) {
        wide[i] = kWindows1252ToUtf16[static_cast<unsigned char>(bytes[i])];
    }
}

bool EncodeWindows1252(const char16_t* wide, int64_t count, char* bytes) {
    int64_t i = 0;
#if defined(__SSE2__)
    // ASCII narrows sixteen units at a time.
    for (; count - i >= 16; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide + i + 8));
        const __m128i ascii = _mm_set1_epi16(0x7F);
        const __m128i over = _mm_or_si128(_mm_cmpgt_epi16(low, ascii), _mm_cmpgt_epi16(high, ascii));
        // Units from 8000 on are negative as signed: below 0 counts as over too.
        const __m128i negative = _mm_or_si128(_mm_srai_epi16(low, 15), _mm_srai_epi16(high, 15));
        // Unlike decoding, the first block with a non-ASCII unit ends the fast path for good; the
        // scalar loop resumes at i, with nothing of that block written.
        if (_mm_movemask_epi8(_mm_or_si128(over, negative)) != 0) break;
        // The pack saturates, but units up to 7F pass through it unchanged.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        const char16_t unit = wide[i];
        // The table lookup matters for 80-9F: unit 0081 is its own byte, while 0080 is not,
        // because byte 80 stands for U+20AC.
        if (unit < 0x100 && kWindows1252ToUtf16[unit] == unit) {
            bytes[i] = static_cast<char>(unit);
            continue;
        }
        int32_t row = 0;
        while (row < 32 && kRow80[row] != unit) ++row;
        if (row == 32) return false;
        // Example: U+2013 is at index 22 of the row, which gives byte 96.
        bytes[i] = static_cast<char>(0x80 + row);
    }
    return true;
}

}  // namespace platform::codepage
