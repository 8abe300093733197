#pragma once
// The file identifier of a header: a constant followed by the start of a field's text, `width`
// characters in all (the text cut to width - length(constant) characters, as SubstringXPath from 1).
// `missingText` stands for a record without the field. Always written.

#include <cstdint>
#include <string>

#include "converters/common/mapping/mapping_steps.h"

namespace quorix::mapping {

Step FileIdentifier(const Element& element, const MemberInfo& field, std::u16string missingText,
                    std::u16string constant, int32_t width);

}  // namespace quorix::mapping
