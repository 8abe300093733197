#pragma once
// The indentation that puts every element of a saved document on a line of its own.

#include <cstdint>

#include "platform/dom/dom.h"

namespace quorix {

// True for the "xml" declaration (a processing instruction named "xml").
bool HasXmlDeclaration(const platform::dom::Node* node);

// Inserts before each non-text child of an element CR LF and `depth` TABs and, after the last child,
// CR LF and depth - 1 TABs; an element whose children include text is left as it is from that text on.
void IndentXmlTree(platform::dom::Document* document, platform::dom::Node* node, int32_t depth);

}  // namespace quorix
