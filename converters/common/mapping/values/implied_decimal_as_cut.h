#pragma once
// ImpliedDecimalConversion without a default: the first n characters of the field, ",", the next m,
// as they stand, so that a blank field gives blanks around the comma. The plain form always writes
// the value; the zero-compare form leaves the element out when the value equals the zero text.

#include <cstdint>
#include <string>

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

Step ImpliedDecimalAsCut(const Element& element, const MemberInfo& field, int32_t integerDigits,
                         int32_t fractionDigits);
Step ImpliedDecimalAsCut(const Element& element, const MemberInfo& field, int32_t integerDigits,
                         int32_t fractionDigits, std::u16string zeroText);

}  // namespace quorix::mapping
