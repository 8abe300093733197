#pragma once
// Writing one leaf element: create it under the parent, then set its text through the element's
// content member (by the writer's form for a field, or a computed value).

#include <string_view>

#include "converters/common/mapping/core/mapping_steps.h"
#include "runtime/values/date_time.h"
#include "runtime/values/nullable_string.h"

namespace platform::dom {
class Node;
}
namespace quorix::text {
class CTextNode;
}

namespace quorix::mapping::detail {

void WriteText(platform::dom::Node* parent, const Element& element, const NullableString& text);
void WriteDateTime(platform::dom::Node* parent, const Element& element, const DateTimeValue& value);
void WriteInt64(platform::dom::Node* parent, const Element& element, int64_t value);
// The field node's text, read by the writer's form (unchanged, int, long, or a date-time).
void WriteField(platform::dom::Node* parent, const Element& element, const text::CTextNode* field,
                Writer writer);
// A chosen text, converted by the writer's form (unchanged, or parsed as int, long or date-time).
void WriteChosen(platform::dom::Node* parent, const Element& element, std::u16string_view text,
                 Writer writer);

}  // namespace quorix::mapping::detail
