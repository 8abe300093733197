#pragma once
// Namespace handling of the output layer: which prefixed declarations are in scope, the qualified name
// a member gets, and fresh prefixes for attributes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dom/dom.h"

namespace quorix {

// Appends to `list` the prefixed declarations ("xmlns:p" attributes) in scope at `node` that bind `uri`,
// outermost first; a nearer declaration of the same prefix for another URI takes the earlier ones out.
void CollectNamespaceDeclarations(const platform::dom::Node* node, std::u16string_view uri,
                                  std::vector<const platform::dom::Node*>& list);

// The qualified name of (uri, localName) at `node`: the prefix of the outermost declaration binding a
// non-empty URI, ":" and the local name; else the local name. `bound` tells whether a declaration was found.
std::u16string QualifiedMemberName(const platform::dom::Node* node, std::u16string_view uri,
                                   std::u16string_view localName, bool* bound = nullptr);

// "n0", "n1", ...: the first such prefix that the node itself does not declare.
std::u16string MakeUnusedPrefix(const platform::dom::Node* node);

}  // namespace quorix
