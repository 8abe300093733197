#pragma once
// The implied-decimal value of a field: its first n characters, ",", the next m characters, or the
// default when both parts are blank. Shared by the conversion leaf and the at-default test.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorix::mapping::detail {

// A view of `defaultText` or of `buffer`, which receives the assembled value.
std::u16string_view ImpliedDecimal(std::u16string_view text, int32_t integerDigits, int32_t fractionDigits,
                                   std::u16string_view defaultText, std::u16string& buffer);

}  // namespace quorix::mapping::detail
