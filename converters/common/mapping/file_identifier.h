#pragma once
// The file identifier of a converter's documents: its fixed identifier text followed by the start of a
// header field, cut so that the whole stays within the element's width.

#include <cstdint>
#include <string>

#include "converters/common/mapping/step.h"
#include "converters/common/mapping/walk.h"

namespace quorix::mapping {

// Existence-form choice of `field` over the walk's records (the last record that has it, else
// `defaultText`), cut to width - length(identifier) characters and written after `identifier`; always
// written. `flag` holds the existence test's answer.
Step FileIdentifier(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                    std::u16string defaultText, std::u16string identifier, int32_t width);

}  // namespace quorix::mapping
