#include "converters/common/mapping/conditions/blank_tests.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/values/numeric_conversions.h"

namespace quorix::mapping {

namespace {
// The characters that collapsing whitespace removes at the ends.
bool IsCollapsible(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Whether every unit is collapsible whitespace (or '0' with zeros): fixed-width fields are mostly
// long runs of fill, read eight units at a time.
bool OnlyFill(std::u16string_view text, bool zeros) {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(u' ');
    const __m128i tab = _mm_set1_epi16(u'\t');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i zero = _mm_set1_epi16(zeros ? u'0' : u' ');
    for (; end - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i fill = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(v, blank), _mm_cmpeq_epi16(v, zero)),
            _mm_or_si128(_mm_cmpeq_epi16(v, tab), _mm_or_si128(_mm_cmpeq_epi16(v, lf), _mm_cmpeq_epi16(v, cr))));
        if (_mm_movemask_epi8(fill) != 0xFFFF) return false;
    }
#endif
    for (; p != end; ++p) {
        if (!(zeros && *p == u'0') && !IsCollapsible(*p)) return false;
    }
    return true;
}

}  // namespace

bool IsTextBlank(std::u16string_view text) {
    return OnlyFill(text, true);
}

bool IsTrimBlank(std::u16string_view text) {
    return OnlyFill(text, false);
}

bool IsZero(std::u16string_view text, std::u16string_view whenBlank) {
    // A NaN rounds up to NaN, which is not 0. Comparing the number with 0 gives the same outcome as
    // comparing its formatted text with "0" (negative zero formats as "0").
    return std::ceil(ParseDouble(IsTrimBlank(text) ? whenBlank : text)) == 0.0;
}

}  // namespace quorix::mapping
