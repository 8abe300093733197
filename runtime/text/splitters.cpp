#include "runtime/text/splitters.h"

#include <string_view>

namespace quorix::text::trel {

namespace {

// Just after the line that starts at p (its break included).
const char16_t* NextLine(const char16_t* p, const char16_t* end) {
    while (p != end && *p != u'\r' && *p != u'\n') ++p;
    return p + LineBreakLength(p, end);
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
    size_t at = fromEnd ? text.rfind(delimiter) : text.find(delimiter);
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
