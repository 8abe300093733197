#pragma once
// The constant leaf: an element whose text is a literal of the table, written whatever the input holds.

#include <string>

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

Step ConstantLeaf(const Element& element, std::u16string literal);

}  // namespace quorix::mapping
