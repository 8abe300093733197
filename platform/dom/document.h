#pragma once
// A document: the document node, the arena that owns every node created for it, and its interned names.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/dom/node.h"

namespace platform::dom {

// An interned name: qualified name, its prefix and base name, and the namespace URI.
struct Name {
    std::u16string qualified;
    std::u16string uri;
    std::u16string_view prefix;
    std::u16string_view local;
};

class Document : public Node {
  public:
    Document();
    ~Document();

    // createNode: an element, attribute, text, CDATA section or processing instruction (the name is its
    // target). A prefixed name without a namespace URI is refused (ComError E_INVALIDARG), except the
    // prefixes "xmlns" and "xml", whose namespaces are fixed.
    Node* CreateNode(NodeType type, std::u16string_view qualifiedName, std::u16string_view namespaceURI);
    Node* CreateElement(std::u16string_view qualifiedName, std::u16string_view namespaceURI = {});
    Node* CreateAttribute(std::u16string_view qualifiedName, std::u16string_view namespaceURI = {});
    Node* CreateTextNode(std::u16string_view text);
    Node* CreateProcessingInstruction(std::u16string_view target, std::u16string_view data);

    // The first element child of the document node, or null.
    Node* DocumentElement() const;

    // Copies this document's whole content into `target`, replacing what it held; this one is unchanged.
    void Save(Document& target) const;
    // Writes the document to a file (path as bytes): UTF-8 without byte order mark, each node at
    // document level on a line of its own, CR LF line ends, namespace declarations written where the
    // names need them and nowhere else. Any failure of the open, a write or the close raises ComError
    // with the system's error code (ResultFromErrno), after which the file holds what was written.
    void Save(const std::string& path) const;
    // The same bytes as the file save, as a string.
    std::string SaveToString() const;

    // A deep copy of `node` (of any document) as a new, parentless node of this document.
    Node* ImportNode(const Node* node, bool deep);

  private:
    friend class Node;

    struct NameKey {
        std::u16string_view qualified;
        std::u16string_view uri;
        friend bool operator==(const NameKey&, const NameKey&) = default;
    };
    struct NameKeyHash {
        size_t operator()(const NameKey& key) const;
    };

    const Name* Intern(std::u16string_view qualifiedName, std::u16string_view namespaceURI);
    Node* NewNode(NodeType type, const Name* name);

    std::deque<Node> nodes_;
    std::deque<Name> names_;
    std::unordered_map<NameKey, const Name*, NameKeyHash> nameIndex_;
};

}  // namespace platform::dom
