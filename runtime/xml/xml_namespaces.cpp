#include "runtime/xml/xml_namespaces.h"

#include <algorithm>

namespace quorix {

using platform::dom::Node;

namespace {

void CollectFromAncestors(const Node* node, std::u16string_view uri, std::vector<const Node*>& list) {
    if (node->Parent() != nullptr) CollectFromAncestors(node->Parent(), uri, list);
    if (!node->HasAttributeMap()) return;
    for (const Node* a = node->FirstAttribute(); a != nullptr; a = a->NextAttribute()) {
        if (a->Prefix() != u"xmlns") continue;
        if (a->NodeValue() == uri) {
            list.push_back(a);
        } else {
            // A nearer declaration rebinds the prefix: the outer ones no longer apply here.
            const std::u16string_view prefix = a->BaseName();
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [prefix](const Node* d) { return d->BaseName() == prefix; }),
                       list.end());
        }
    }
}

// Whether any declaration of the node's document could bind `uri`; most documents have none that
// does, and the walk over every ancestor's attributes is then known to find nothing.
bool MayBeDeclared(const Node* node, std::u16string_view uri) {
    const platform::dom::Document* document = node->OwnerDocument();
    if (document == nullptr) document = node->AsDocument();
    return document == nullptr || document->MayBindPrefixTo(uri);
}

}  // namespace

void CollectNamespaceDeclarations(const Node* node, std::u16string_view uri, std::vector<const Node*>& list) {
    // A list handed in with entries may still lose some to a rebinding: only an empty one is settled.
    if (list.empty() && !MayBeDeclared(node, uri)) return;
    CollectFromAncestors(node, uri, list);
}

std::u16string QualifiedMemberName(const Node* node, std::u16string_view uri, std::u16string_view localName,
                                   bool* bound) {
    if (bound != nullptr) *bound = false;
    if (uri.empty()) return std::u16string(localName);
    std::vector<const Node*> declarations;
    CollectNamespaceDeclarations(node, uri, declarations);
    if (declarations.empty()) return std::u16string(localName);
    if (bound != nullptr) *bound = true;
    std::u16string name(declarations.front()->BaseName());
    name += u':';
    name += localName;
    return name;
}

std::u16string MakeUnusedPrefix(const Node* node) {
    for (uint32_t k = 0;; ++k) {
        std::u16string name = u"n";
        std::u16string digits;
        uint32_t v = k;
        do {
            digits.insert(digits.begin(), static_cast<char16_t>(u'0' + v % 10));
            v /= 10;
        } while (v != 0);
        name += digits;
        if (node->FindAttribute(name, platform::dom::kXmlnsNamespace) == nullptr) return name;
    }
}

}  // namespace quorix
