#pragma once
// Entry points of the FIN output mapping: the header element and one body group (up to 100 fincas)
// built under the document root.

namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}
class LabelOnlyMappingObject;

namespace finsalida {

// The mapping keeps nothing across calls but the record label.
using MappingObject = LabelOnlyMappingObject;

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);
void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root);

}  // namespace finsalida
