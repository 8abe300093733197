#pragma once
// TextFieldReader in its empty-text form: the default only for a field whose text is empty (a record
// line that ends before it); any other text, blanks and zeros included, is written unchanged.

#include <string>

#include "converters/common/mapping/core/mapping_steps.h"

namespace quorix::mapping {

Step EmptyTextFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText);

}  // namespace quorix::mapping
