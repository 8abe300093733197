#include "runtime/text/splitters.h"

#include <algorithm>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorix::text::trel {

namespace {

// The first CR or LF at or after p, or end.
const char16_t* FindBreak(const char16_t* p, const char16_t* end) {
#if defined(__SSE2__)
    // Records are long lines: eight units are looked at in one step.
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    while (end - p >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
        p += 8;
    }
#endif
    while (p != end && *p != u'\r' && *p != u'\n') ++p;
    return p;
}

// Just after the line that starts at p (its break included).
const char16_t* NextLine(const char16_t* p, const char16_t* end) {
    p = FindBreak(p, end);
    return p + LineBreakLength(p, end);
}

// The first occurrence of `needle` (not empty) in `text`, or npos.
size_t Find(std::u16string_view text, std::u16string_view needle) {
    const char16_t first = needle[0];
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    const char16_t* const last = end - std::min(needle.size(), text.size()) + 1;
    const char16_t* p = begin;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<int16_t>(first));
#endif
    while (p < last) {
#if defined(__SSE2__)
        if (last - p >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, wanted));
            if (mask == 0) {
                p += 8;
                continue;
            }
            p += __builtin_ctz(static_cast<unsigned>(mask)) / 2;
        } else if (*p != first) {
            ++p;
            continue;
        }
#else
        if (*p != first) {
            ++p;
            continue;
        }
#endif
        if (needle.size() <= static_cast<size_t>(end - p) &&
            std::u16string_view(p, needle.size()) == needle) {
            return static_cast<size_t>(p - begin);
        }
        ++p;
    }
    return std::u16string_view::npos;
}

// Length of the line break that ends just before q (0 when none).
size_t BreakBefore(const char16_t* begin, const char16_t* q) {
    if (q == begin) return 0;
    if (q[-1] == u'\n') return (q - 1 != begin && q[-2] == u'\r') ? 2 : 1;
    return q[-1] == u'\r' ? 1 : 0;
}

// Start of the line that ends at q (its break, if any, lies at or after q).
const char16_t* LineStart(const char16_t* begin, const char16_t* q) {
    while (q != begin && q[-1] != u'\r' && q[-1] != u'\n') --q;
    return q;
}

}  // namespace

bool HasMoreThanOneLine(Window window) {
    return NextLine(window.begin, window.end) != window.end;
}

void CSplitLines::Split(Window& part, Window& window) const {
    const char16_t* cut = window.begin;
    if (lineCount >= 0) {
        for (int32_t i = 0; i < lineCount && cut != window.end; ++i) cut = NextLine(cut, window.end);
    } else {
        // Walk back over the last -lineCount lines; a break at the very end starts no line.
        const char16_t* q = window.end - BreakBefore(window.begin, window.end);
        const int64_t lines = -static_cast<int64_t>(lineCount);
        for (int64_t k = 1;; ++k) {
            q = LineStart(window.begin, q);
            if (q == window.begin || k == lines) break;
            q -= BreakBefore(window.begin, q);
        }
        cut = q;
    }
    part = Window(window.begin, cut);
    window.begin = cut;
    if (stripLineBreak) {
        if (!part.empty() && part.end[-1] == u'\n') --part.end;
        if (!part.empty() && part.end[-1] == u'\r') --part.end;
    }
}

void CSplitAtDelimiter::Split(Window& part, Window& window) const {
    std::u16string_view text = window.View();
    if (delimiter.empty()) {
        part = window;
        window.begin = window.end;
        return;
    }
    size_t at = fromEnd ? text.rfind(delimiter) : Find(text, delimiter);
    if (at == std::u16string_view::npos) {
        if (fromEnd) {
            part = Window(window.begin, window.begin);
        } else {
            part = window;
            window.begin = window.end;
        }
        return;
    }
    part = Window(window.begin, window.begin + at);
    window.begin += at + delimiter.size();
}

}  // namespace quorix::text::trel
