#pragma once
// The literal tests of a field: its text with every "0" made a blank, compared exactly (no collapsing)
// with a literal. Against blanks as wide as the field it is the padded-blank test, which only a text of
// the field's full width can pass: "0000" and four blanks are blank in a 4-wide field, while "0"
// followed by blanks (stored as "0") and the empty text of a field beyond a short line are not.

#include <cstdint>
#include <string>

#include "converters/common/mapping/conditions/condition.h"
#include "converters/common/mapping/core/mapping_steps.h"

namespace quorix::mapping {

// Literal match: the text, zeros made blanks, equals `literal`.
Cond LiteralMatch(const MemberInfo& field, std::u16string literal);
// Padded blank: the text, zeros made blanks, is `width` blanks.
Cond PaddedBlank(const MemberInfo& field, int32_t width);

// TextFieldFilter: the field's text unchanged, unless the field is padded-blank at `width`.
Step TextFieldFilter(const Element& element, const MemberInfo& field, int32_t width);

}  // namespace quorix::mapping
