/*
 * Indents a DOM tree in place by adding whitespace text nodes inside its elements, going one level
 * deeper for each nested element. New nodes go in before the current child, behind the loop, so
 * the walk never meets its own whitespace.
 */
#include "runtime/xml/xml_indent.h"

#include <string>

namespace quorix {

using platform::dom::Node;
using platform::dom::NodeType;

bool HasXmlDeclaration(const Node* node) {
    return node != nullptr && node->Type() == NodeType::ProcessingInstruction && node->NodeName() == u"xml";
}

namespace {
std::u16string LineBreak(int32_t tabs) {
    std::u16string text = u"\r\n";
    if (tabs > 0) text.append(static_cast<size_t>(tabs), u'\t');
    return text;
}
}  // namespace

void IndentXmlTree(platform::dom::Document* document, Node* node, int32_t depth) {
    const bool isElement = node->Type() == NodeType::Element;
    for (Node* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        const NodeType type = child->Type();
        // Text content keeps start tag, text and end tag together on one line.
        if (type == NodeType::Text || type == NodeType::CData) return;
        if (HasXmlDeclaration(child)) continue;
        if (isElement) node->InsertBefore(document->CreateTextNode(LineBreak(depth)), child);
        if (type == NodeType::Element) IndentXmlTree(document, child, depth + 1);
    }
    // At depth 1 the children follow one TAB and the end tag none. An element without children
    // gets no whitespace, so it can still be saved as an empty tag.
    if (isElement && node->HasChildNodes()) node->AppendChild(document->CreateTextNode(LineBreak(depth - 1)));
}

}  // namespace quorix
