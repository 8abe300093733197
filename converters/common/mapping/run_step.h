#pragma once
// Carries out one step (and everything below it) on an input node, under a parent element.

#include "converters/common/mapping/mapping_state.h"
#include "converters/common/mapping/mapping_steps.h"

namespace platform::dom {
class Node;
}

namespace quorix::mapping {

// Throws what the runtime's conversions and the XML layer throw; catches nothing.
void RunStep(const Step& step, text::CTextNode* input, MappingState& state, platform::dom::Node* parent);

}  // namespace quorix::mapping
