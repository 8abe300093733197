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
class MappingObject;

void MapHeader(quorix::text::CTextNode* input, platform::dom::Node* root, MappingObject& mo);
void MapBodyGroup(MappingObject& mo, quorix::text::CTextNode* input, platform::dom::Node* root);
