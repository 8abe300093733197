#pragma once
// String functions of the mapping: pure, locale-free, counting UTF-16 units.

#include <string>
#include <string_view>

#include "runtime/values/nullable_string.h"

namespace quorix {

std::u16string JoinStrings(std::u16string_view first, std::u16string_view second);
std::u16string Concat(std::u16string_view first, std::u16string_view second);
// Plain substring; throws std::out_of_range for a position beyond the end, clips the count.
std::u16string SubstringAt(std::u16string_view value, size_t position, size_t count);
// 1-based, truncating substring in the manner of XPath substring(); never throws.
std::u16string SubstringXPath(std::u16string_view value, double start, double length);
std::u16string CollapseWhitespace(std::u16string_view value);
// Leftmost, non-overlapping; an empty search text leaves the source unchanged.
NullableString ReplaceAll(std::u16string_view source, std::u16string_view search,
                          std::u16string_view replacement);

}  // namespace quorix
