#pragma once
// A node of the document object model. Every node lives in its document's arena and is handled as a
// plain Node*: nothing is reference counted, and a node lives exactly as long as its document.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform::dom {

class Document;
struct Name;

enum class NodeType : int32_t {
    Element = 1,
    Attribute = 2,
    Text = 3,
    CData = 4,
    ProcessingInstruction = 7,
    Document = 9,
};

// The namespace that declaration attributes ("xmlns", "xmlns:p") belong to, and the one of prefix "xml".
inline constexpr std::u16string_view kXmlnsNamespace = u"http://www.w3.org/2000/xmlns/";
inline constexpr std::u16string_view kXmlNamespace = u"http://www.w3.org/XML/1998/namespace";

class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeType Type() const { return type_; }
    // Qualified name of an element, attribute or processing instruction; "#text", "#cdata-section",
    // "#document" for the others.
    std::u16string_view NodeName() const;
    // Value of an attribute, text, CDATA section or processing instruction; empty for the others.
    std::u16string_view NodeValue() const {
        return type_ == NodeType::Element || type_ == NodeType::Document ? std::u16string_view() : content_.value;
    }
    std::u16string_view Prefix() const;
    std::u16string_view BaseName() const;
    std::u16string_view NamespaceURI() const;
    // The interned name (null for text, CDATA and the document).
    const Name* InternedName() const { return name_; }

    // Null for an attribute (see OwnerElement) and for a node not in a tree.
    Node* Parent() const { return type_ == NodeType::Attribute ? nullptr : parent_; }
    Node* FirstChild() const {
        if (heldText_) MakeHeldTextAChild();
        return HasKids() ? content_.kids.first : nullptr;
    }
    Node* LastChild() const {
        if (heldText_) MakeHeldTextAChild();
        return HasKids() ? content_.kids.last : nullptr;
    }
    Node* NextSibling() const { return next_; }
    Node* PreviousSibling() const { return prev_; }
    bool HasChildNodes() const { return heldText_ || (HasKids() && content_.kids.first != nullptr); }
    // An element whose content SetText made a text: that text, held by the element until a caller asks
    // for the child nodes (most leaves are written and never walked); empty for every other node.
    std::u16string_view HeldText() const { return heldText_ ? content_.value : std::u16string_view(); }
    // The document the node belongs to; null for the document node itself, as the DOM has it.
    Document* OwnerDocument() const;
    // The document node seen as its document; null for every other node.
    Document* AsDocument();
    const Document* AsDocument() const;

    // Tree changes. A node of another document is refused (ComError E_INVALIDARG), and so is a node
    // that would become its own ancestor; a node that already has a parent is moved.
    // Each returns the node inserted.
    Node* AppendChild(Node* child);
    // With a null `refChild` the same as AppendChild.
    Node* InsertBefore(Node* newChild, Node* refChild);
    // Returns the node taken out.
    Node* ReplaceChild(Node* newChild, Node* oldChild);
    Node* RemoveChild(Node* child);

    // Element: replaces all children by one text node (none for the empty text). Attribute, text,
    // CDATA section, processing instruction: sets the value.
    void SetText(std::u16string_view text);
    // The concatenated text of all descendant text nodes (the value for a leaf node).
    std::u16string Text() const;
    // Sets the value of an attribute, text, CDATA section or processing instruction.
    void SetNodeValue(std::u16string_view value);

    // Attributes (elements only; the others have no attribute map).
    bool HasAttributeMap() const { return type_ == NodeType::Element; }
    Node* FirstAttribute() const { return firstAttr_; }
    // On an attribute: the next attribute of its element, in order.
    Node* NextAttribute() const { return type_ == NodeType::Attribute ? next_ : nullptr; }
    // The attribute with this qualified name, or null.
    Node* FindAttribute(std::u16string_view qualifiedName) const;
    // The attribute with this base name in this namespace, or null.
    Node* FindAttribute(std::u16string_view baseName, std::u16string_view namespaceURI) const;
    // Adds an attribute node of this document; one of the same qualified name is replaced and returned.
    Node* SetAttributeNode(Node* attribute);
    // Sets an attribute by qualified name. Its namespace comes from its prefix: "xmlns" gives the
    // declaration namespace, "xml" the XML namespace, another prefix the declaration in scope here
    // (none in scope: ComError E_INVALIDARG); an unprefixed name has no namespace.
    Node* SetAttribute(std::u16string_view qualifiedName, std::u16string_view value);
    // On an attribute: its element, or null.
    Node* OwnerElement() const { return type_ == NodeType::Attribute ? parent_ : nullptr; }

    // The namespace URI that `prefix` ("" for the default namespace) is bound to at this element by
    // the declaration attributes of it and its ancestors; null when nothing binds it.
    const std::u16string_view* LookupNamespace(std::u16string_view prefix) const;

    // Nodes are made only by their document (the key is Document's to give).
    class Key {
        friend class Document;
        Key() = default;
    };
    Node(Key, NodeType type, Document* document, const Name* name)
        : type_(type), document_(document), name_(name) {
        if (!HasKids()) std::construct_at(&content_.value);
    }

  private:
    friend class Document;

    void Link(Node* child, Node* before);
    void Unlink(Node* child);
    void CheckInsertable(Node* child) const;
    // Turns the held text into the text node it stands for.
    void MakeHeldTextAChild() const;
    // Whether content_ holds children: an element (unless it holds a text) or the document.
    bool HasKids() const {
        return !heldText_ && (type_ == NodeType::Element || type_ == NodeType::Document);
    }
    // Makes content_ the value `value` (an element's held text, or any other node's value).
    void SetValueView(std::u16string_view value) { std::construct_at(&content_.value, value); }

    NodeType type_;
    bool heldText_ = false;  // an element's content_ is the text of its one child, not yet made
    Document* document_;
    const Name* name_;
    Node* parent_ = nullptr;
    Node* next_ = nullptr;
    Node* prev_ = nullptr;
    Node* firstAttr_ = nullptr;
    Node* lastAttr_ = nullptr;
    // A node has children or a value, never both: they share their room, as most nodes are leaves.
    union Content {
        struct Kids {
            Node* first;
            Node* last;
        } kids;
        std::u16string_view value;  // kept in the document's text storage
        Content() : kids{nullptr, nullptr} {}
    } content_;
};

}  // namespace platform::dom
