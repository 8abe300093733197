#pragma once
// Entry points of the FIN return mapping: the header element from the header document, and the body
// list `ludsa` of one group document (or of one expediente in the error re-run), each built under the
// document's root element. Both throw what the runtime's conversions and the XML layer throw.

namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}
class LabelOnlyMappingObject;

namespace finretorno {

// The mapping keeps nothing across calls but the record label.
using MappingObject = LabelOnlyMappingObject;

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);

}  // namespace finretorno
