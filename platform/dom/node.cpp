/*
 * Keeps the links between nodes, the attribute lists and the text. The tree changes check their
 * arguments first and then leave the pointer work to Link and Unlink, so a refused change alters
 * nothing. An element's content_ is either its child list or a held text in the same storage, and
 * heldText_ tells which, so code must settle that before it touches content_.kids. Attributes use
 * parent_, prev_ and next_ too, but for the attribute list of their element.
 */
#include "platform/dom/node.h"

#include "platform/com/com_error.h"
#include "platform/dom/document.h"

namespace platform::dom {

using platform::com::ComError;
using platform::com::E_INVALIDARG;
using platform::com::E_POINTER;

std::u16string_view Node::NodeName() const {
    switch (type_) {
        case NodeType::Element:
        case NodeType::Attribute:
        case NodeType::ProcessingInstruction:
            return name_->qualified;
        case NodeType::Text:
            return u"#text";
        case NodeType::CData:
            return u"#cdata-section";
        case NodeType::Document:
            return u"#document";
    }
    return {};
}

std::u16string_view Node::Prefix() const {
    return name_ != nullptr ? name_->prefix : std::u16string_view();
}

std::u16string_view Node::BaseName() const {
    return name_ != nullptr ? name_->local : std::u16string_view();
}

std::u16string_view Node::NamespaceURI() const {
    return name_ != nullptr ? name_->uri : std::u16string_view();
}

Document* Node::OwnerDocument() const {
    return type_ == NodeType::Document ? nullptr : document_;
}

Document* Node::AsDocument() {
    return type_ == NodeType::Document ? document_ : nullptr;
}

const Document* Node::AsDocument() const {
    return type_ == NodeType::Document ? document_ : nullptr;
}

void Node::CheckInsertable(Node* child) const {
    if (child == nullptr) throw ComError(E_POINTER);
    if (child->document_ != document_ || child->type_ == NodeType::Document ||
        child->type_ == NodeType::Attribute) {
        throw ComError(E_INVALIDARG);
    }
    if (type_ != NodeType::Element && type_ != NodeType::Document) throw ComError(E_INVALIDARG);
    if (child == this) throw ComError(E_INVALIDARG);
    // Only a node with children can be an ancestor of this one.
    if (!child->HasKids() || child->content_.kids.first == nullptr) return;
    // Goes up from the parent, as this node itself was ruled out above. In r > a, appending r to a
    // meets r at the first step.
    for (const Node* n = parent_; n != nullptr; n = n->parent_) {
        if (n == child) throw ComError(E_INVALIDARG);
    }
}

void Node::MakeHeldTextAChild() const {
    Node* self = const_cast<Node*>(this);
    Node* text = document_->NewNode(NodeType::Text, nullptr);
    // Copied before the child list is built over the same storage, which ends the view. heldText_
    // must be false before Link runs, or Link would call back here without end.
    text->content_.value = content_.value;
    self->heldText_ = false;
    std::construct_at(&self->content_.kids, Content::Kids{nullptr, nullptr});
    self->Link(text, nullptr);
}

void Node::Link(Node* child, Node* before) {
    // The child list is used below, so a held text has to become the first child before another
    // joins it.
    if (heldText_) MakeHeldTextAChild();
    // Leaves its old place before the neighbour of `before` is read. When b is put before c in
    // a,b,c, that neighbour must be a; read earlier it would be b, and b would point to itself.
    if (child->parent_ != nullptr) child->parent_->Unlink(child);
    child->parent_ = this;
    child->next_ = before;
    Content::Kids& kids = content_.kids;
    child->prev_ = before != nullptr ? before->prev_ : kids.last;
    if (child->prev_ != nullptr) {
        child->prev_->next_ = child;
    } else {
        kids.first = child;
    }
    if (before != nullptr) {
        before->prev_ = child;
    } else {
        kids.last = child;
    }
}

// The caller makes sure that child is in this node's list. A node with linked children holds no
// text, so content_.kids can be used without a test.
void Node::Unlink(Node* child) {
    if (child->prev_ != nullptr) {
        child->prev_->next_ = child->next_;
    } else {
        content_.kids.first = child->next_;
    }
    if (child->next_ != nullptr) {
        child->next_->prev_ = child->prev_;
    } else {
        content_.kids.last = child->prev_;
    }
    child->parent_ = child->next_ = child->prev_ = nullptr;
}

Node* Node::AppendChild(Node* child) {
    CheckInsertable(child);
    Link(child, nullptr);
    return child;
}

Node* Node::InsertBefore(Node* newChild, Node* refChild) {
    CheckInsertable(newChild);
    if (refChild == nullptr) {
        Link(newChild, nullptr);
        return newChild;
    }
    // An attribute's parent_ is its element, so the parent test alone would let it through and mix
    // the attribute list with the child list.
    if (refChild->parent_ != this || refChild->type_ == NodeType::Attribute) throw ComError(E_INVALIDARG);
    if (newChild == refChild) return newChild;
    Link(newChild, refChild);
    return newChild;
}

Node* Node::ReplaceChild(Node* newChild, Node* oldChild) {
    CheckInsertable(newChild);
    if (oldChild == nullptr) throw ComError(E_POINTER);
    if (oldChild->parent_ != this || oldChild->type_ == NodeType::Attribute) throw ComError(E_INVALIDARG);
    if (newChild == oldChild) return oldChild;
    // The old child marks the place, so it goes out only after the new one is in.
    Link(newChild, oldChild);
    Unlink(oldChild);
    return oldChild;
}

Node* Node::RemoveChild(Node* child) {
    if (child == nullptr) throw ComError(E_POINTER);
    if (child->parent_ != this || child->type_ == NodeType::Attribute) throw ComError(E_INVALIDARG);
    Unlink(child);
    return child;
}

void Node::SetText(std::u16string_view text) {
    if (type_ == NodeType::Element) {
        // With a held text there are no child nodes to take out, and content_ is not a child list.
        if (!heldText_) {
            while (content_.kids.first != nullptr) Unlink(content_.kids.first);
        }
        const std::u16string_view kept = document_->KeepText(text);
        if (!kept.empty()) {
            SetValueView(kept);
            heldText_ = true;
        } else if (heldText_) {
            // The empty text has no child, so the storage goes back from the view to an empty
            // child list. Without a held text, the loop above has already emptied it.
            heldText_ = false;
            std::construct_at(&content_.kids, Content::Kids{nullptr, nullptr});
        }
        return;
    }
    if (type_ == NodeType::Document) throw ComError(E_INVALIDARG);
    content_.value = document_->KeepText(text);
}

void Node::SetNodeValue(std::u16string_view value) {
    if (type_ == NodeType::Element || type_ == NodeType::Document) throw ComError(E_INVALIDARG);
    content_.value = document_->KeepText(value);
}

namespace {
void AppendText(const Node* node, std::u16string& out) {
    // Read in place, because FirstChild would make a node just to read it. A held text is never
    // empty, so an empty view means the children must be walked; processing instructions add
    // nothing.
    if (!node->HeldText().empty()) {
        out.append(node->HeldText());
        return;
    }
    for (const Node* c = node->FirstChild(); c != nullptr; c = c->NextSibling()) {
        if (c->Type() == NodeType::Text || c->Type() == NodeType::CData) {
            out.append(c->NodeValue());
        } else if (c->Type() == NodeType::Element) {
            AppendText(c, out);
        }
    }
}
}  // namespace

std::u16string Node::Text() const {
    if (type_ != NodeType::Element && type_ != NodeType::Document) return std::u16string(content_.value);
    std::u16string out;
    AppendText(this, out);
    return out;
}

Node* Node::FindAttribute(std::u16string_view qualifiedName) const {
    for (Node* a = firstAttr_; a != nullptr; a = a->next_) {
        if (a->name_->qualified == qualifiedName) return a;
    }
    return nullptr;
}

Node* Node::FindAttribute(std::u16string_view baseName, std::u16string_view namespaceURI) const {
    for (Node* a = firstAttr_; a != nullptr; a = a->next_) {
        if (a->name_->local == baseName && a->name_->uri == namespaceURI) return a;
    }
    return nullptr;
}

Node* Node::SetAttributeNode(Node* attribute) {
    if (attribute == nullptr) throw ComError(E_POINTER);
    if (type_ != NodeType::Element || attribute->type_ != NodeType::Attribute ||
        attribute->document_ != document_) {
        throw ComError(E_INVALIDARG);
    }
    // Already on this element: nothing changes and nothing was replaced.
    if (attribute->parent_ == this) return nullptr;
    if (attribute->parent_ != nullptr) throw ComError(E_INVALIDARG);  // in use by another element
    attribute->parent_ = this;
    if (Node* old = FindAttribute(attribute->name_->qualified)) {
        // The new node takes over the old one's neighbours, or the ends of the list, so the order
        // stays. The old node is then free for use again.
        attribute->prev_ = old->prev_;
        attribute->next_ = old->next_;
        (old->prev_ != nullptr ? old->prev_->next_ : firstAttr_) = attribute;
        (old->next_ != nullptr ? old->next_->prev_ : lastAttr_) = attribute;
        old->parent_ = old->prev_ = old->next_ = nullptr;
        return old;
    }
    attribute->prev_ = lastAttr_;
    attribute->next_ = nullptr;
    (lastAttr_ != nullptr ? lastAttr_->next_ : firstAttr_) = attribute;
    lastAttr_ = attribute;
    return nullptr;
}

Node* Node::SetAttribute(std::u16string_view qualifiedName, std::u16string_view value) {
    if (type_ != NodeType::Element) throw ComError(E_INVALIDARG);
    std::u16string_view uri;
    const size_t colon = qualifiedName.find(u':');
    if (colon != std::u16string_view::npos) {
        const std::u16string_view prefix = qualifiedName.substr(0, colon);
        if (prefix == u"xmlns") {
            uri = kXmlnsNamespace;
        } else if (prefix == u"xml") {
            uri = kXmlNamespace;
        } else {
            const std::u16string_view* bound = LookupNamespace(prefix);
            // Thrown before the attribute is made, so the element stays as it was. A prefix bound
            // to an empty URI counts as not bound.
            if (bound == nullptr || bound->empty()) throw ComError(E_INVALIDARG);
            uri = *bound;
        }
    } else if (qualifiedName == u"xmlns") {
        uri = kXmlnsNamespace;
    }
    Node* attribute = document_->CreateAttribute(qualifiedName, uri);
    attribute->content_.value = document_->KeepText(value);
    // An attribute of the same name is replaced and not rewritten: a pointer to the old node keeps
    // the old value but no longer has an element.
    SetAttributeNode(attribute);
    return attribute;
}

const std::u16string_view* Node::LookupNamespace(std::u16string_view prefix) const {
    // Goes outwards from this element, so the nearest declaration wins: prefix q matches xmlns:q,
    // the empty prefix matches plain xmlns. The result points into the attribute node and may be
    // an empty URI, which is not the same as null.
    for (const Node* n = this; n != nullptr && n->type_ == NodeType::Element; n = n->parent_) {
        for (const Node* a = n->firstAttr_; a != nullptr; a = a->next_) {
            const Name* name = a->name_;
            const bool declares = prefix.empty() ? (name->prefix.empty() && name->local == u"xmlns")
                                                 : (name->prefix == u"xmlns" && name->local == prefix);
            if (declares) return &a->content_.value;
        }
    }
    return nullptr;
}

}  // namespace platform::dom
