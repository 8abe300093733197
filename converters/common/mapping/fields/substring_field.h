#pragma once
// The substring step: a piece of a field written as it is cut, with no blank test and no default (the
// parts of a cadastral reference held in one field).

#include <cstdint>

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

// The field's characters from the 1-based `start`, at most `length` of them (clipped at the end of the
// text, empty past it); written whenever the record has the field.
Step SubstringField(const Element& element, const MemberInfo& field, int32_t start, int32_t length);

}  // namespace quorix::mapping
