#pragma once
// FileIdentifierComposer: a file's identifier as a fixed constant followed by the start of a field's
// text, cut so that the whole stays within the element's width. The field is read from the input
// record; a record without it gives the constant followed by one blank.

#include <cstdint>
#include <string>

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

// constant + the first (width - length of constant) characters of `field`; always written.
Step FileIdentifierComposer(const Element& element, const MemberInfo& field, std::u16string constant,
                            int32_t width);

}  // namespace quorix::mapping
