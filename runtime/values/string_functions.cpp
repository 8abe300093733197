#include "runtime/values/string_functions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quorix {

namespace {

bool IsCollapsibleWhitespace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Truncation toward zero into the range [low, high]; NaN gives `low` so that it selects nothing.
int64_t TruncateClamped(double value, int64_t low, int64_t high) {
    if (std::isnan(value)) return low;
    double t = std::trunc(value);
    if (t <= static_cast<double>(low)) return low;
    if (t >= static_cast<double>(high)) return high;
    return static_cast<int64_t>(t);
}

}  // namespace

std::u16string JoinStrings(std::u16string_view first, std::u16string_view second) {
    std::u16string out;
    out.reserve(first.size() + second.size());
    out.append(first);
    out.append(second);
    return out;
}

std::u16string Concat(std::u16string_view first, std::u16string_view second) {
    return JoinStrings(first, second);
}

std::u16string SubstringAt(std::u16string_view value, size_t position, size_t count) {
    if (position > value.size()) throw std::out_of_range("quorix::SubstringAt: position beyond the end");
    return std::u16string(value.substr(position, count));
}

std::u16string SubstringXPath(std::u16string_view value, double start, double length) {
    // Start and count are clamped so that odd arguments (negative, huge, NaN) select what lies inside
    // the value, or nothing, instead of overflowing.
    const int64_t s =
        TruncateClamped(start, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    const int64_t position = (s > 1 ? s : 1) - 1;
    const int64_t count =
        TruncateClamped(start + length - static_cast<double>(s), 0, std::numeric_limits<int64_t>::max());
    const auto size = static_cast<int64_t>(value.size());
    if (position >= size || count <= 0) return {};
    const int64_t available = size - position;
    return SubstringAt(value, static_cast<size_t>(position),
                       static_cast<size_t>(count < available ? count : available));
}

std::u16string CollapseWhitespace(std::u16string_view value) {
    std::u16string out;
    out.reserve(value.size());
    bool pendingBlank = false;
    for (char16_t c : value) {
        if (IsCollapsibleWhitespace(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !out.empty()) out.push_back(u' ');
        out.push_back(c);
        pendingBlank = false;
    }
    return out;
}

NullableString ReplaceAll(std::u16string_view source, std::u16string_view search,
                          std::u16string_view replacement) {
    // An empty search text would match everywhere without advancing.
    if (search.empty()) return NullableString(source);
    std::u16string out;
    out.reserve(source.size());
    size_t position = 0;
    while (source.size() - position >= search.size()) {
        if (source.compare(position, search.size(), search) == 0) {
            out.append(replacement);
            position += search.size();
        } else {
            out.push_back(source[position]);
            ++position;
        }
    }
    out.append(source.substr(position));
    return NullableString(std::move(out));
}

}  // namespace quorix
