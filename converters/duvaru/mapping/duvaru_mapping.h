#pragma once
// Entry points of the DUVARU mapping: the header element `cab` and the body list `luden` of one group
// of expedientes, built under the document root.

namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}
class LabelOnlyMappingObject;

namespace duvaru {

// The mapping keeps nothing across calls but the record label.
using MappingObject = LabelOnlyMappingObject;

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);

}  // namespace duvaru
