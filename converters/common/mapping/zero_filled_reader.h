#pragma once
// ZeroFilledFieldReader: a number of fixed width written with its zeros in front, as the field would
// hold it right-aligned: the field's text with "0" put before it up to `width` characters. Only a
// blank field (whitespace only; zeros are content) is left out; a text that already fills the width,
// leading blanks included, is written as it stands.

#include <cstdint>

#include "converters/common/mapping/step.h"

namespace quorix::mapping {

Step ZeroFilledFieldReader(const Element& element, const MemberInfo& field, int32_t width);

}  // namespace quorix::mapping
