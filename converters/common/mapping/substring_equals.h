#pragma once
// A piece of a field's text compared exactly with a text: SubstringXPath(text, start, length) (1-based,
// clipped at the end of the text, empty past it) equals `text`. Joins use it on a code's second
// character.

#include <cstdint>
#include <string>

#include "converters/common/mapping/condition.h"

namespace quorix::mapping {

Cond SubstringEquals(const MemberInfo& field, int32_t start, int32_t length, std::u16string text);

}  // namespace quorix::mapping
