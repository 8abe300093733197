#pragma once
// The markers a converter's tagging writes: "@", digits, "#", in one run in front of a
// line's record, which never begins with "@". A marker is one only there: the same characters anywhere
// else (a name that holds "@53#") are the record's text. The drivers read their lines (bytes) and the
// syntax its decoded text (UTF-16) by this one rule.

#include <cstddef>
#include <string_view>

namespace quorix::text {

template <typename Char>
constexpr bool IsMarkerDigit(Char c) {
    return c >= Char('0') && c <= Char('9');
}

// The length of the marker that starts at `p`, 0 when none does.
template <typename Char>
constexpr std::size_t MarkerLengthAt(const Char* p, const Char* end) {
    if (p == end || *p != Char('@')) return 0;
    const Char* q = p + 1;
    while (q != end && IsMarkerDigit(*q)) ++q;
    if (q == end || *q != Char('#')) return 0;
    return static_cast<std::size_t>(q + 1 - p);
}

// Whether `text` is exactly one marker.
template <typename Char>
constexpr bool IsMarker(std::basic_string_view<Char> text) {
    return !text.empty() && MarkerLengthAt(text.data(), text.data() + text.size()) == text.size();
}

// The length of the run of markers at the start of `line`.
template <typename Char>
constexpr std::size_t LeadingMarkersLength(std::basic_string_view<Char> line) {
    const Char* const begin = line.data();
    const Char* const end = begin + line.size();
    const Char* p = begin;
    while (const std::size_t length = MarkerLengthAt(p, end)) p += length;
    return static_cast<std::size_t>(p - begin);
}

// Whether `at` stands where a line's run of markers may hold a marker: at a line's start, or right
// after a marker that does. `begin` is a line's start or the end of such a marker: the text before it
// is not read.
template <typename Char>
constexpr bool InMarkerRun(const Char* begin, const Char* at) {
    for (;;) {
        if (at == begin || at[-1] == Char('\r') || at[-1] == Char('\n')) return true;
        if (at[-1] != Char('#')) return false;
        const Char* digits = at - 1;
        while (digits != begin && IsMarkerDigit(digits[-1])) --digits;
        if (digits == begin || digits[-1] != Char('@')) return false;
        at = digits - 1;
    }
}

}  // namespace quorix::text
