#pragma once
// ImpliedDecimalConversion whose blank test does not collapse: the value is the first n characters,
// ",", the next m, and only a value that is "," itself (the empty text of a field beyond a short line)
// takes the default. A field of blanks keeps them: "   ,  ".

#include <cstdint>
#include <string>

#include "converters/common/mapping/conditions/condition.h"
#include "converters/common/mapping/core/mapping_steps.h"

namespace quorix::mapping {

Step UncollapsedImpliedDecimalConversion(const Element& element, const MemberInfo& field,
                                         int32_t integerDigits, int32_t fractionDigits,
                                         std::u16string defaultText, DecimalVariant variant);
// The same choice as a test: the chosen value equals `defaultText`.
Cond UncollapsedDecimalAtDefault(const MemberInfo& field, int32_t integerDigits, int32_t fractionDigits,
                                 std::u16string defaultText);

}  // namespace quorix::mapping
