// Entry points of the PADRON mapping: the header element and one body group
// (a property with its holders) built under the document root.
#pragma once

namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}
class MappingObject;

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
