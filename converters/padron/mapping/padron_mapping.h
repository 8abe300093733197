#pragma once
// Entry points of the PADRON mapping: the header element and one body group
// (a property with its holders) built under the document root.

namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}

namespace padron {

class MappingObject;

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);

}  // namespace padron
