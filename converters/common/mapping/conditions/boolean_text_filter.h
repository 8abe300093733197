#pragma once
// The boolean text filter: the field's text, written unless it equals the boolean text of two literals
// joined by "or" ("true" or "false"). A literal reads as false when it is exactly "false", empty or
// "0", as true otherwise.

#include <string>

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

Step BooleanTextFilter(const Element& element, const MemberInfo& field, std::u16string first,
                       std::u16string second);

}  // namespace quorix::mapping
