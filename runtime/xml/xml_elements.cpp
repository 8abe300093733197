/*
 * Grows a DOM tree from schema members. AddChildElement returns the new element, which the caller
 * then passes to one of the SetNodeText functions; the integer and date variants first format the
 * value with the member's formatter, and all of them end in SetMemberValue, which chooses between
 * element text and an attribute.
 */
#include <vector>

#include "platform/com/com_error.h"
#include "runtime/values/schema_tables.h"
#include "runtime/xml/xml_member_value.h"
#include "runtime/xml/xml_namespaces.h"
#include "runtime/xml/xml_output.h"

namespace quorix {

using platform::com::ComError;
using platform::com::E_POINTER;
using platform::dom::Node;
using platform::dom::NodeType;

Node* AddChildElement(Node* parent, const MemberInfo& member) {
    if (parent == nullptr) throw ComError(E_POINTER);
    platform::dom::Document* document = parent->OwnerDocument();
    // When the parent is the document itself, it stands in for the owner, so a root element can be
    // added through the same call.
    if (document == nullptr) document = parent->AsDocument();
    if (document == nullptr) throw ComError(E_POINTER);
    // Most members take no prefix: their local name is used as it is, without building a name.
    std::vector<const Node*> declarations;
    if (!member.uri.empty()) CollectNamespaceDeclarations(parent, member.uri, declarations);
    Node* element;
    if (declarations.empty()) {
        element = document->CreateElementFor(&member, member.localName, member.uri);
    } else {
        // With xmlns:outer on the root and xmlns:inner on the parent for the same URI, front() is
        // the outer one and the name becomes outer:leaf.
        std::u16string name(declarations.front()->BaseName());
        name += u':';
        name += member.localName;
        element = document->CreateNode(NodeType::Element, name, member.uri);
    }
    parent->AppendChild(element);
    return element;
}

void SetNodeText(Node* node, const MemberInfo& member, const NullableString& value) {
    // A null still reaches SetMemberValue, so an attribute member is created with empty text
    // rather than left out.
    SetMemberValue(node, member, value.isNull ? std::u16string_view() : std::u16string_view(value.value));
}

void SetNodeTextInt(Node* node, const MemberInfo& member, int32_t value) {
    SetNodeText(node, member, FormatterOf(member).FormatLong(static_cast<int64_t>(value)));
}

void SetNodeTextInt64(Node* node, const MemberInfo& member, int64_t value) {
    SetNodeText(node, member, FormatterOf(member).FormatLong(value));
}

void SetNodeTextDateTime(Node* node, const MemberInfo& member, const DateTimeValue& value) {
    SetNodeText(node, member, FormatterOf(member).FormatDateTime(value));
}

}  // namespace quorix
