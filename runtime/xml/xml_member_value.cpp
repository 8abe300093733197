/*
 * Writes one member's text into a node, checking the characters before the tree is touched, so a
 * refused value leaves the node as it was. The attribute path asks for a prefix in scope first and
 * makes a fresh one only when there is none.
 */
#include "runtime/xml/xml_member_value.h"

#include "platform/com/com_error.h"
#include "runtime/values/schema_tables.h"
#include "runtime/xml/xml_characters.h"
#include "runtime/xml/xml_namespaces.h"

namespace quorix {

using platform::com::ComError;
using platform::com::E_POINTER;
using platform::dom::Node;
using platform::dom::NodeType;

void SetMemberValue(Node* node, const MemberInfo& member, std::u16string_view text) {
    if (node == nullptr) throw ComError(E_POINTER);
    CheckXmlCharacters(text);
    if (member.localName.empty()) {
        node->SetText(text);
        return;
    }
    bool bound = false;
    std::u16string name = QualifiedMemberName(node, member.uri, member.localName, &bound);
    // A default declaration does not apply to attributes, so an unprefixed name would lose the
    // member's namespace; elements can stay unprefixed, attributes cannot.
    if (!member.uri.empty() && !bound) {
        // The save declares the new prefix on this element.
        name = MakeUnusedPrefix(node);
        name += u':';
        name += member.localName;
    }
    platform::dom::Document* document = node->OwnerDocument();
    if (document == nullptr) throw ComError(E_POINTER);
    Node* attribute = document->CreateNode(NodeType::Attribute, name, member.uri);
    attribute->SetText(text);
    node->SetAttributeNode(attribute);
}

}  // namespace quorix
