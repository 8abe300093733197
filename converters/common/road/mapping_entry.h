#pragma once
// The two entry points of a converter's mapping, over the converter's own `MappingObject` (a program holds
// one converter): the header element, and the body list of one group, each built under the document's
// root element.

namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}

class MappingObject;

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
