#include "platform/dom/document.h"

#include "platform/com/com_error.h"

namespace platform::dom {

using platform::com::ComError;
using platform::com::E_INVALIDARG;
using platform::com::E_POINTER;

size_t Document::NameKeyHash::operator()(const NameKey& key) const {
    const size_t h = std::hash<std::u16string_view>{}(key.qualified);
    return key.uri.empty() ? h : h ^ (std::hash<std::u16string_view>{}(key.uri) * 31u);
}

Document::Document() : Node(Key{}, NodeType::Document, this, nullptr) {}

Document::~Document() = default;

const Name* Document::Intern(std::u16string_view qualifiedName, std::u16string_view namespaceURI) {
    if (auto it = nameIndex_.find(NameKey{qualifiedName, namespaceURI}); it != nameIndex_.end())
        return it->second;
    Name& name = names_.emplace_back();
    name.qualified.assign(qualifiedName);
    name.uri.assign(namespaceURI);
    const std::u16string_view q = name.qualified;
    const size_t colon = q.find(u':');
    if (colon == std::u16string_view::npos) {
        name.local = q;
    } else {
        name.prefix = q.substr(0, colon);
        name.local = q.substr(colon + 1);
    }
    nameIndex_.emplace(NameKey{name.qualified, name.uri}, &name);
    return &name;
}

Node* Document::NewNode(NodeType type, const Name* name) {
    return &nodes_.emplace_back(Key{}, type, this, name);
}

Node* Document::CreateNode(NodeType type, std::u16string_view qualifiedName,
                           std::u16string_view namespaceURI) {
    switch (type) {
        case NodeType::Element:
        case NodeType::Attribute: {
            if (qualifiedName.empty()) throw ComError(E_INVALIDARG);
            const size_t colon = qualifiedName.find(u':');
            if (colon != std::u16string_view::npos) {
                const std::u16string_view prefix = qualifiedName.substr(0, colon);
                if (colon == 0 || colon + 1 == qualifiedName.size() ||
                    qualifiedName.find(u':', colon + 1) != std::u16string_view::npos) {
                    throw ComError(E_INVALIDARG);
                }
                if (prefix == u"xmlns") {
                    if (type != NodeType::Attribute) throw ComError(E_INVALIDARG);
                    namespaceURI = kXmlnsNamespace;
                } else if (prefix == u"xml") {
                    namespaceURI = kXmlNamespace;
                } else if (namespaceURI.empty()) {
                    throw ComError(E_INVALIDARG);
                }
            } else if (type == NodeType::Attribute && qualifiedName == u"xmlns") {
                namespaceURI = kXmlnsNamespace;
            }
            return NewNode(type, Intern(qualifiedName, namespaceURI));
        }
        case NodeType::ProcessingInstruction:
            return CreateProcessingInstruction(qualifiedName, {});
        case NodeType::Text:
            return CreateTextNode({});
        case NodeType::CData: {
            Node* node = NewNode(NodeType::CData, nullptr);
            return node;
        }
        case NodeType::Document:
            break;
    }
    throw ComError(E_INVALIDARG);
}

Node* Document::CreateElement(std::u16string_view qualifiedName, std::u16string_view namespaceURI) {
    return CreateNode(NodeType::Element, qualifiedName, namespaceURI);
}

Node* Document::CreateAttribute(std::u16string_view qualifiedName, std::u16string_view namespaceURI) {
    return CreateNode(NodeType::Attribute, qualifiedName, namespaceURI);
}

Node* Document::CreateTextNode(std::u16string_view text) {
    Node* node = NewNode(NodeType::Text, nullptr);
    node->value_.assign(text);
    return node;
}

Node* Document::CreateProcessingInstruction(std::u16string_view target, std::u16string_view data) {
    if (target.empty()) throw ComError(E_INVALIDARG);
    Node* node = NewNode(NodeType::ProcessingInstruction, Intern(target, {}));
    node->value_.assign(data);
    return node;
}

Node* Document::DocumentElement() const {
    for (Node* c = FirstChild(); c != nullptr; c = c->NextSibling()) {
        if (c->Type() == NodeType::Element) return c;
    }
    return nullptr;
}

Node* Document::ImportNode(const Node* node, bool deep) {
    if (node == nullptr) throw ComError(E_POINTER);
    Node* copy = nullptr;
    switch (node->Type()) {
        case NodeType::Element:
        case NodeType::Attribute:
        case NodeType::ProcessingInstruction:
            copy = NewNode(node->Type(), Intern(node->name_->qualified, node->name_->uri));
            break;
        case NodeType::Text:
        case NodeType::CData:
            copy = NewNode(node->Type(), nullptr);
            break;
        case NodeType::Document:
            throw ComError(E_INVALIDARG);
    }
    copy->value_ = node->value_;
    for (const Node* a = node->firstAttr_; a != nullptr; a = a->next_)
        copy->SetAttributeNode(ImportNode(a, true));
    if (deep) {
        for (const Node* c = node->FirstChild(); c != nullptr; c = c->NextSibling()) {
            copy->Link(ImportNode(c, true), nullptr);
        }
    }
    return copy;
}

void Document::Save(Document& target) const {
    if (&target == this) return;
    while (Node* c = target.FirstChild()) target.Unlink(c);
    for (const Node* c = FirstChild(); c != nullptr; c = c->NextSibling()) {
        target.Link(target.ImportNode(c, true), nullptr);
    }
}

}  // namespace platform::dom
