#pragma once
// A piece of a field compared with a literal: the value filter that tells records apart by one
// character of a code (for example the second character of a construction's `cmr`).

#include <cstdint>
#include <string>

#include "converters/common/mapping/conditions/condition.h"

namespace quorix::mapping {

// The field's characters from the 1-based `start`, at most `length` of them (clipped at the end of the
// text, empty past it), equal `text` exactly. Absent when the record has no such field.
Cond SubstringEquals(const MemberInfo& field, int32_t start, int32_t length, std::u16string text);

}  // namespace quorix::mapping
