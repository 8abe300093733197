#pragma once
// Writing a member's text: the element's own text for a content member, an attribute otherwise.

#include <string_view>

#include "platform/dom/dom.h"

namespace quorix {

struct MemberInfo;

void SetMemberValue(platform::dom::Node* node, const MemberInfo& member, std::u16string_view text);

}  // namespace quorix
