#include "platform/dom/document.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "platform/com/com_error.h"

namespace platform::dom {

using platform::com::ComError;
using platform::com::E_INVALIDARG;
using platform::com::E_POINTER;

namespace {

constexpr size_t kNodesPerBlock = 512;
constexpr size_t kFirstIndexSize = 64;

size_t HashName(std::u16string_view qualified, std::u16string_view uri) {
    uint64_t h = 0xcbf29ce484222325ULL ^ uri.size();
    for (const char16_t c : qualified) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return static_cast<size_t>(h ^ (h >> 29));
}

bool Equal(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && (a.empty() || a.data() == b.data() ||
                                    std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

}  // namespace

struct Document::NodeBlock {
    alignas(Node) unsigned char bytes[kNodesPerBlock * sizeof(Node)];
    Node* At(size_t i) { return reinterpret_cast<Node*>(bytes + i * sizeof(Node)); }
};

Document::Document() : Node(Key{}, NodeType::Document, this, nullptr) {}

Document::~Document() {
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const size_t used = b + 1 == blocks_.size() ? usedInLastBlock_ : kNodesPerBlock;
        for (size_t i = 0; i < used; ++i) blocks_[b]->At(i)->~Node();
    }
}

std::u16string_view Document::InternUri(std::u16string_view uri) {
    if (uri.empty()) return {};
    for (const std::u16string& known : uris_) {
        if (Equal(known, uri)) return known;
    }
    return uris_.emplace_back(uri);
}

void Document::GrowNameIndex() {
    std::vector<const Name*> index(nameIndex_.empty() ? kFirstIndexSize : nameIndex_.size() * 2, nullptr);
    const size_t mask = index.size() - 1;
    for (const Name& name : names_) {
        size_t i = HashName(name.qualified, name.uri) & mask;
        while (index[i] != nullptr) i = (i + 1) & mask;
        index[i] = &name;
    }
    nameIndex_.swap(index);
}

const Name* Document::Intern(std::u16string_view qualifiedName, std::u16string_view namespaceURI) {
    if ((names_.size() + 1) * 2 > nameIndex_.size()) GrowNameIndex();
    const size_t mask = nameIndex_.size() - 1;
    size_t i = HashName(qualifiedName, namespaceURI) & mask;
    for (; nameIndex_[i] != nullptr; i = (i + 1) & mask) {
        const Name* known = nameIndex_[i];
        if (Equal(known->qualified, qualifiedName) && Equal(known->uri, namespaceURI)) return known;
    }
    Name& name = names_.emplace_back();
    name.qualified.assign(qualifiedName);
    name.uri = InternUri(namespaceURI);
    const std::u16string_view q = name.qualified;
    const size_t colon = q.find(u':');
    if (colon == std::u16string_view::npos) {
        name.local = q;
    } else {
        name.prefix = q.substr(0, colon);
        name.local = q.substr(colon + 1);
    }
    nameIndex_[i] = &name;
    return &name;
}

Node* Document::NewNode(NodeType type, const Name* name) {
    if (blocks_.empty() || usedInLastBlock_ == kNodesPerBlock) {
        // Not value-initialised: a node is constructed in its slot when it is made.
        blocks_.push_back(std::unique_ptr<NodeBlock>(new NodeBlock));
        usedInLastBlock_ = 0;
    }
    Node* node = ::new (blocks_.back()->At(usedInLastBlock_)) Node(Key{}, type, this, name);
    ++usedInLastBlock_;
    if (type == NodeType::Attribute && name->prefix == u"xmlns") prefixedDeclarations_.push_back(node);
    return node;
}

bool Document::MayBindPrefixTo(std::u16string_view uri) const {
    for (const Node* declaration : prefixedDeclarations_) {
        if (declaration->NodeValue() == uri) return true;
    }
    return false;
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
