#include "runtime/text/splitters.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "runtime/text/marker_run.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorix::text::trel {

namespace {

// The first CR or LF at or after p, or end.
const char16_t* FindBreak(const char16_t* p, const char16_t* end) {
#if defined(__SSE2__)
    // Records are long lines: 32 units a step are looked at for any unit below CR + 1 as a signed
    // number (also every unit from U+8000 on), which most lines hold only at their end; from a step
    // that holds one, eight units a step for a break itself.
    const __m128i belowBreaks = _mm_set1_epi16(u'\r' + 1);
    const auto low = [&](const char16_t* at) {
        return _mm_cmplt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), belowBreaks);
    };
    while (end - p >= 32) {
        const __m128i any =
            _mm_or_si128(_mm_or_si128(low(p), low(p + 8)), _mm_or_si128(low(p + 16), low(p + 24)));
        if (_mm_movemask_epi8(any) != 0) break;
        p += 32;
    }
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

// Whether the `count` units at p are those of `units`: delimiters are a few units long, shorter than
// the call a library comparison costs.
bool SameUnits(const char16_t* p, const char16_t* units, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (p[i] != units[i]) return false;
    }
    return true;
}

// The first occurrence of `needle` (not empty) in `text`, or npos, reading the text unit by unit.
size_t Scan(std::u16string_view text, std::u16string_view needle) {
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

// A delimiter that is a marker counts only in a line's run of markers (marker_run.h): the window
// starts at a line's start or right after a marker that counted, so nothing before it is read.
bool Counts(std::u16string_view text, size_t at, std::u16string_view delimiter) {
    return !IsMarker(delimiter) || InMarkerRun(text.data(), text.data() + at);
}

// The first occurrence of the delimiter in the window that counts, or npos.
size_t FindSplitDelimiter(std::u16string_view text, std::u16string_view delimiter) {
    for (size_t from = 0;;) {
        const size_t hit = FindDelimiter(text.substr(from), delimiter);
        if (hit == std::u16string_view::npos) return hit;
        if (Counts(text, from + hit, delimiter)) return from + hit;
        from += hit + 1;
    }
}

// The last occurrence of the delimiter that lies wholly in the window and counts, or npos.
size_t FindLastDelimiter(std::u16string_view text, std::u16string_view delimiter) {
    for (size_t before = std::u16string_view::npos;;) {
        const size_t hit = text.rfind(delimiter, before);
        if (hit == std::u16string_view::npos || Counts(text, hit, delimiter)) return hit;
        if (hit == 0) return std::u16string_view::npos;
        before = hit - 1;
    }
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
    size_t at = fromEnd ? FindLastDelimiter(text, delimiter) : FindSplitDelimiter(text, delimiter);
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

struct DelimiterSearchScope::Places {
    char16_t unit;
    std::vector<uint32_t> at;  // offsets in the scope's text, ascending
};

namespace {

thread_local DelimiterSearchScope* innermostScope = nullptr;

// Units of a window that a search reads as they are before it turns to the places of the delimiter.
constexpr size_t kPlainSearch = 2048;

// Offsets of every `unit` in `text`, ascending.
std::vector<uint32_t> PlacesOf(std::u16string_view text, char16_t unit) {
    std::vector<uint32_t> at;
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    const char16_t* p = begin;
#if defined(__SSE2__)
    // Sixteen units at a time: the two comparisons packed into one byte per unit.
    const __m128i wanted = _mm_set1_epi16(static_cast<int16_t>(unit));
    for (; end - p >= 16; p += 16) {
        const __m128i low = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), wanted);
        const __m128i high =
            _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), wanted);
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        while (mask != 0) {
            at.push_back(static_cast<uint32_t>(p - begin) + static_cast<uint32_t>(__builtin_ctz(mask)));
            mask &= mask - 1;
        }
    }
#endif
    for (; p != end; ++p) {
        if (*p == unit) at.push_back(static_cast<uint32_t>(p - begin));
    }
    return at;
}

}  // namespace

DelimiterSearchScope::DelimiterSearchScope(std::u16string_view text)
    : text_(text), places_(new std::vector<Places>), outer_(innermostScope) {
    innermostScope = this;
}

DelimiterSearchScope::~DelimiterSearchScope() {
    innermostScope = outer_;
    delete places_;
}

size_t FindDelimiter(std::u16string_view window, std::u16string_view delimiter) {
    if (delimiter.size() > window.size()) return std::u16string_view::npos;
    // Most delimiters lie a record or two ahead: read that far as it is, and step through the places
    // only beyond.
    const size_t plain = std::min(window.size(), kPlainSearch + delimiter.size() - 1);
    if (const size_t hit = Scan(window.substr(0, plain), delimiter); hit != std::u16string_view::npos)
        return hit;
    if (plain == window.size()) return std::u16string_view::npos;
    DelimiterSearchScope* scope = innermostScope;
    const std::less_equal<const char16_t*> atOrBefore;
    // Offsets are 32 bits: a larger text is read as it is.
    if (scope == nullptr || scope->text_.size() > UINT32_MAX ||
        !atOrBefore(scope->text_.data(), window.data()) ||
        !atOrBefore(window.data() + window.size(), scope->text_.data() + scope->text_.size())) {
        return Scan(window, delimiter);
    }
    const std::vector<uint32_t>* at = nullptr;
    for (const DelimiterSearchScope::Places& places : *scope->places_) {
        if (places.unit == delimiter[0]) at = &places.at;
    }
    if (at == nullptr) {
        scope->places_->push_back(
            DelimiterSearchScope::Places{delimiter[0], PlacesOf(scope->text_, delimiter[0])});
        at = &scope->places_->back().at;
    }
    const char16_t* const text = scope->text_.data();
    const auto from = static_cast<uint32_t>(window.data() - text);
    const auto last = static_cast<uint32_t>(from + (window.size() - delimiter.size()));
    const auto beyond = static_cast<uint32_t>(from + kPlainSearch);
    for (auto it = std::lower_bound(at->begin(), at->end(), beyond); it != at->end() && *it <= last; ++it) {
        if (SameUnits(text + *it + 1, delimiter.data() + 1, delimiter.size() - 1)) return *it - from;
    }
    return std::u16string_view::npos;
}

}  // namespace quorix::text::trel
