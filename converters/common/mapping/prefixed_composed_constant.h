#pragma once
// ComposedConstant with the constant in front: the constant, then the text of `field` of the last
// record of the walk that has it (the default when none has), cut to width - length(constant)
// characters; always written, also without any record.

#include <cstdint>
#include <string>

#include "converters/common/mapping/step.h"
#include "converters/common/mapping/walk.h"

namespace quorix::mapping {

Step PrefixedComposedConstant(const Element& element, const Walk& walk, const MemberInfo& field,
                              std::u16string defaultText, std::u16string prefix, int32_t width);

}  // namespace quorix::mapping
