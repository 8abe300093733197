#pragma once
// A document: the document node, the arena that owns every node created for it, and its interned names.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dom/node.h"
#include "platform/dom/xml_writer.h"

namespace platform::dom {

// An interned name: qualified name, its prefix and base name, and the namespace URI.
struct Name {
    std::u16string qualified;
    std::u16string_view uri;  // one copy per document for all names of the namespace
    std::u16string_view prefix;
    std::u16string_view local;
    // The qualified name as bytes when it is all printable ASCII (as nearly all are), else empty.
    std::string ascii;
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
    // createNode for an element named from `key` (a row of a static table): the first call for a key
    // checks and interns the name as CreateNode does, later ones with the same name and URI storage
    // reuse it.
    Node* CreateElementFor(const void* key, std::u16string_view qualifiedName,
                           std::u16string_view namespaceURI);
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
    // The same, laid out as `layout` says (declaration, indentation).
    void Save(const std::string& path, const SaveLayout& layout) const;
    // The same, leaving in `bytes` what was written (its storage is reused), so that a caller can go on
    // with the content without reading the file back.
    void Save(const std::string& path, const SaveLayout& layout, std::string& bytes) const;
    // The same two into a file the caller made and opened for writing: the save takes the descriptor and
    // closes it, failing as above.
    void Save(int descriptor, const SaveLayout& layout) const;
    void Save(int descriptor, const SaveLayout& layout, std::string& bytes) const;
    // The same bytes as the file save, as a string; `expectedBytes` is room made before the writing, so
    // that a caller who knows about how large the text comes out spares the string's growth.
    std::string SaveToString(const SaveLayout& layout = {}, std::size_t expectedBytes = 0) const;
    // Writes bytes that SaveToString gave as the file Save writes, failing as it fails.
    static void SaveBytes(const std::string& path, std::string_view bytes);
    static void SaveBytes(int descriptor, std::string_view bytes);

    // False when no prefixed namespace declaration ("xmlns:p" attribute) of this document, attached or
    // not, has `uri` as its value: then no prefix can be in scope for it anywhere in the document.
    bool MayBindPrefixTo(std::u16string_view uri) const;

    // A deep copy of `node` (of any document) as a new, parentless node of this document.
    Node* ImportNode(const Node* node, bool deep);

  private:
    friend class Node;

    // Nodes live in blocks of fixed size that are never moved; all are destroyed with the document.
    struct NodeBlock;
    // The node blocks and text chunks of documents that ended on a thread, kept for its next ones.
    struct Spares;
    // The calling thread's: made where `make` is set (std::bad_alloc without room), else null where it
    // has none yet.
    static Spares* ThreadSpares(bool make);

    // A copy of the text that lives as long as the document. Texts set again leave their old copy
    // here until the document ends: a document is built once and saved, not edited at length.
    std::u16string_view KeepText(std::u16string_view text);
    const Name* Intern(std::u16string_view qualifiedName, std::u16string_view namespaceURI);
    std::u16string_view InternUri(std::u16string_view uri);
    void GrowNameIndex();
    Node* NewNode(NodeType type, const Name* name);

    std::vector<std::unique_ptr<NodeBlock>> blocks_;
    std::vector<std::unique_ptr<char16_t[]>> textChunks_;
    size_t usedInTextChunk_ = 0;
    std::vector<std::unique_ptr<char16_t[]>> longTexts_;
    size_t usedInLastBlock_ = 0;
    std::deque<Name> names_;
    std::deque<std::u16string> uris_;
    // Open addressing over names_, by qualified name and URI; a power of two in size.
    std::vector<const Name*> nameIndex_;
    // Open addressing by key for CreateElementFor; a power of two in size.
    struct KeyedName {
        const void* key = nullptr;
        std::u16string_view qualified;
        std::u16string_view uri;
        const Name* name = nullptr;
    };
    std::vector<KeyedName> keyedNames_;
    size_t keyedCount_ = 0;
    // The prefixed declaration attributes ever made here, in order.
    std::vector<const Node*> prefixedDeclarations_;
};

}  // namespace platform::dom
