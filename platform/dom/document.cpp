/*
 * Builds and copies DOM trees whose nodes, names and texts live in storage owned by the Document
 * and end with it. A creation call checks the name, interns it and constructs the node in the next
 * free slot of a block, while values are copied into text chunks. Nodes point at interned names
 * and at each other, so neither blocks nor names may move during the document's life. The
 * destructor runs the node destructors first and then hands blocks and chunks to the calling
 * thread's spares, which the next document on that thread draws on before it allocates.
 */
#include "platform/dom/document.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "platform/com/com_error.h"
#include "platform/threads/per_thread.h"

namespace platform::dom {

using platform::com::ComError;
using platform::com::E_INVALIDARG;
using platform::com::E_POINTER;

namespace {

constexpr size_t kNodesPerBlock = 512;
// Must be a power of two: the tables only ever double from here, and probing uses size - 1 as a
// bit mask.
constexpr size_t kFirstIndexSize = 64;
constexpr size_t kTextChunk = 8192;  // UTF-16 units

// Only the length of the URI enters the hash, so the same name under two URIs of equal length
// collides and is told apart by the full comparison in Intern. The final shift folds high bits
// into the low ones that the mask keeps.
size_t HashName(std::u16string_view qualified, std::u16string_view uri) {
    uint64_t h = 0xcbf29ce484222325ULL ^ uri.size();
    for (const char16_t c : qualified) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return static_cast<size_t>(h ^ (h >> 29));
}

// Takes the upper half of the product because aligned addresses share their low bits, and the low
// bits of a product depend only on the low bits of its factors.
size_t HashKey(const void* key) {
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(h >> 32);
}

// Compares addresses and sizes without reading the characters. Equal text stored elsewhere counts
// as different, which costs CreateElementFor a full lookup but never gives a wrong name.
bool SameStorage(std::u16string_view a, std::u16string_view b) {
    return a.data() == b.data() && a.size() == b.size();
}

// The test for empty keeps a null data pointer away from memcmp.
bool Equal(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && (a.empty() || a.data() == b.data() ||
                                    std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// Text chunks given back by documents that ended, for the next ones: a run makes one document per
// group, and the scalable allocator serves blocks of these sizes through its path for large objects,
// which costs more than taking one back from here.
constexpr size_t kSpareTextChunks = 64;
// Both limits hold per thread: 64 chunks of 8192 two-byte units come to 1 MiB of text, and 64
// blocks to 32768 node slots.
constexpr size_t kSpareNodeBlocks = 64;

// Through the library's copy: for a size it can bound, the compiler inlines a string move, which is
// slow to start on the few units most values have.
[[gnu::noinline]] void CopyUnits(char16_t* to, const char16_t* from, size_t count) {
    std::memcpy(to, from, count * sizeof(char16_t));
}

}  // namespace

// Raw, aligned bytes: At gives the address of a slot whether or not a node has been constructed
// there, so callers must keep track of how many are in use.
struct Document::NodeBlock {
    alignas(Node) unsigned char bytes[kNodesPerBlock * sizeof(Node)];
    Node* At(size_t i) { return reinterpret_cast<Node*>(bytes + i * sizeof(Node)); }
};

// Each thread keeps the storage of the documents that ended on it for the next it builds: no thread
// waits for another's. The room for all it keeps is taken at once, so that a document that ends gives
// its storage back without allocating.
struct Document::Spares {
    Spares() {
        blocks.reserve(kSpareNodeBlocks);
        textChunks.reserve(kSpareTextChunks);
    }
    std::vector<std::unique_ptr<NodeBlock>> blocks;
    std::vector<std::unique_ptr<char16_t[]>> textChunks;
};

Document::Spares* Document::ThreadSpares(bool make) {
    static platform::PerThread<Spares> spares;
    return make ? &spares.Get() : spares.Find();
}

// The document node is this object itself, not a slot in blocks_, so the sweep in the destructor
// doesn't reach it.
Document::Document() : Node(Key{}, NodeType::Document, this, nullptr) {}

Document::~Document() {
    for (size_t b = 0; b < blocks_.size(); ++b) {
        // Every block but the last is full. With 1000 nodes the first block has 512 to destroy and
        // the second 488; the slots after those were never constructed.
        const size_t used = b + 1 == blocks_.size() ? usedInLastBlock_ : kNodesPerBlock;
        for (size_t i = 0; i < used; ++i) blocks_[b]->At(i)->~Node();
    }
    // Only a thread that has built documents keeps their storage (its spares are made as it takes
    // some): a document that ends allocates nothing.
    if (blocks_.empty() && textChunks_.empty()) return;
    Spares* const spares = ThreadSpares(false);
    if (spares == nullptr) return;
    for (std::unique_ptr<NodeBlock>& block : blocks_) {
        // Stopping at the limit keeps push_back within the capacity reserved in Spares. Blocks not
        // handed over are freed with blocks_.
        if (spares->blocks.size() == kSpareNodeBlocks) break;
        spares->blocks.push_back(std::move(block));
    }
    for (std::unique_ptr<char16_t[]>& chunk : textChunks_) {
        if (spares->textChunks.size() == kSpareTextChunks) break;
        spares->textChunks.push_back(std::move(chunk));
    }
}

// The returned view points into uris_, a deque, whose elements stay in place when more are
// appended. A vector would move short strings, and with them the characters the views refer to.
std::u16string_view Document::InternUri(std::u16string_view uri) {
    if (uri.empty()) return {};
    for (const std::u16string& known : uris_) {
        if (Equal(known, uri)) return known;
    }
    return uris_.emplace_back(uri);
}

// Names in names_ are distinct, so refilling needs no comparison: each takes the first free slot
// from its hash onwards.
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
    // Keeps the table at most half full, so that probing always meets an empty slot: with 64
    // slots, a call made when 32 names exist doubles it to 128. This must come before the search,
    // since growing would make the slot `i` found there meaningless.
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
    bool ascii = true;
    for (const char16_t c : qualifiedName) ascii = ascii && c >= 0x20 && c < 0x80;
    if (ascii) name.ascii.assign(qualifiedName.begin(), qualifiedName.end());
    // The parts are views of the stored copy, not of the argument, whose storage may be gone after
    // the call. "p:item" gives prefix "p" and local "item"; without a colon the prefix stays
    // empty.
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

// `name` may be null only for types without a name; an attribute's is read below. The slot is
// counted after construction, so the destructor never meets an unfinished node.
Node* Document::NewNode(NodeType type, const Name* name) {
    if (blocks_.empty() || usedInLastBlock_ == kNodesPerBlock) {
        // Not value-initialised: a node is constructed in its slot when it is made.
        std::unique_ptr<NodeBlock> block;
        {
            std::vector<std::unique_ptr<NodeBlock>>& spare = ThreadSpares(true)->blocks;
            if (!spare.empty()) {
                block = std::move(spare.back());
                spare.pop_back();
            }
        }
        blocks_.push_back(block != nullptr ? std::move(block) : std::unique_ptr<NodeBlock>(new NodeBlock));
        usedInLastBlock_ = 0;
    }
    Node* node = ::new (blocks_.back()->At(usedInLastBlock_)) Node(Key{}, type, this, name);
    ++usedInLastBlock_;
    // Imported attributes come through here too and are recorded. A plain "xmlns" has no prefix
    // and is left out.
    if (type == NodeType::Attribute && name->prefix == u"xmlns") prefixedDeclarations_.push_back(node);
    return node;
}

std::u16string_view Document::KeepText(std::u16string_view text) {
    if (text.empty()) return {};
    // The limit is 2048 units, so changing chunks leaves fewer than 2048 unused. For example, with
    // 7000 used, a text of 1500 doesn't fit in the remaining 1192 and starts a new chunk.
    if (text.size() > kTextChunk / 4) {
        // A long text gets storage of its own, so that it wastes no chunk.
        auto& own = longTexts_.emplace_back(new char16_t[text.size()]);
        std::memcpy(own.get(), text.data(), text.size() * sizeof(char16_t));
        return {own.get(), text.size()};
    }
    if (textChunks_.empty() || kTextChunk - usedInTextChunk_ < text.size()) {
        std::unique_ptr<char16_t[]> chunk;
        {
            std::vector<std::unique_ptr<char16_t[]>>& spare = ThreadSpares(true)->textChunks;
            if (!spare.empty()) {
                chunk = std::move(spare.back());
                spare.pop_back();
            }
        }
        textChunks_.push_back(chunk != nullptr ? std::move(chunk)
                                               : std::unique_ptr<char16_t[]>(new char16_t[kTextChunk]));
        usedInTextChunk_ = 0;
    }
    char16_t* at = textChunks_.back().get() + usedInTextChunk_;
    CopyUnits(at, text.data(), text.size());
    usedInTextChunk_ += text.size();
    return {at, text.size()};
}

// Values are read at the time of the call, because a declaration is recorded when its node is
// made, before it has a value.
bool Document::MayBindPrefixTo(std::u16string_view uri) const {
    for (const Node* declaration : prefixedDeclarations_) {
        if (Equal(declaration->NodeValue(), uri)) return true;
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
                // Refuses ":a", "a:" and "a:b:c": a colon must have text on both sides and be the
                // only one.
                if (colon == 0 || colon + 1 == qualifiedName.size() ||
                    qualifiedName.find(u':', colon + 1) != std::u16string_view::npos) {
                    throw ComError(E_INVALIDARG);
                }
                // For the two reserved prefixes the fixed URI replaces whatever the caller passed.
                // The prefix "xmlns" is accepted on attributes alone.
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

// A null key marks a free slot in keyedNames_, so a call with a null key bypasses the table.
Node* Document::CreateElementFor(const void* key, std::u16string_view qualifiedName,
                                 std::u16string_view namespaceURI) {
    if (key == nullptr) return CreateNode(NodeType::Element, qualifiedName, namespaceURI);
    if ((keyedCount_ + 1) * 2 > keyedNames_.size()) {
        std::vector<KeyedName> index(keyedNames_.empty() ? kFirstIndexSize : keyedNames_.size() * 2);
        const size_t mask = index.size() - 1;
        for (const KeyedName& k : keyedNames_) {
            if (k.key == nullptr) continue;
            size_t i = HashKey(k.key) & mask;
            while (index[i].key != nullptr) i = (i + 1) & mask;
            index[i] = k;
        }
        keyedNames_.swap(index);
    }
    const size_t mask = keyedNames_.size() - 1;
    size_t i = HashKey(key) & mask;
    for (; keyedNames_[i].key != nullptr; i = (i + 1) & mask) {
        if (keyedNames_[i].key != key) continue;
        KeyedName& known = keyedNames_[i];
        // The remembered views are compared by address and size and never read, so the table
        // doesn't depend on the caller's text staying alive.
        if (SameStorage(known.qualified, qualifiedName) && SameStorage(known.uri, namespaceURI))
            return NewNode(NodeType::Element, known.name);
        // The key now names something else (a row that was rebuilt in place): learn the new name.
        Node* element = CreateNode(NodeType::Element, qualifiedName, namespaceURI);
        known = KeyedName{key, qualifiedName, namespaceURI, element->name_};
        return element;
    }
    // CreateNode leaves keyedNames_ alone, so slot `i` is still the right one afterwards. If it
    // throws for a bad name, nothing is recorded and the next call with this key checks again.
    Node* element = CreateNode(NodeType::Element, qualifiedName, namespaceURI);
    keyedNames_[i] = KeyedName{key, qualifiedName, namespaceURI, element->name_};
    ++keyedCount_;
    return element;
}

Node* Document::CreateAttribute(std::u16string_view qualifiedName, std::u16string_view namespaceURI) {
    return CreateNode(NodeType::Attribute, qualifiedName, namespaceURI);
}

Node* Document::CreateTextNode(std::u16string_view text) {
    Node* node = NewNode(NodeType::Text, nullptr);
    node->content_.value = KeepText(text);
    return node;
}

Node* Document::CreateProcessingInstruction(std::u16string_view target, std::u16string_view data) {
    if (target.empty()) throw ComError(E_INVALIDARG);
    // Interned with an empty URI, so the target shares its Name with an element of the same
    // spelling that has no namespace.
    Node* node = NewNode(NodeType::ProcessingInstruction, Intern(target, {}));
    node->content_.value = KeepText(data);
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
            // The name is interned again here because the source's Name belongs to its own
            // document and ends with it.
            copy = NewNode(node->Type(), Intern(node->name_->qualified, node->name_->uri));
            break;
        case NodeType::Text:
        case NodeType::CData:
            copy = NewNode(node->Type(), nullptr);
            break;
        case NodeType::Document:
            throw ComError(E_INVALIDARG);
    }
    // Attributes are copied with their values even when `deep` is false; only the content below an
    // element depends on it. A shallow copy of <a k="1">t</a> is <a k="1"/>.
    for (const Node* a = node->firstAttr_; a != nullptr; a = a->next_)
        copy->SetAttributeNode(ImportNode(a, true));
    // Here the text sits in content_.value instead of in child nodes, but it still counts as
    // content, so a shallow copy leaves it out.
    if (node->heldText_) {
        if (deep) {
            copy->SetValueView(KeepText(node->content_.value));
            copy->heldText_ = true;
        }
    } else if (node->type_ != NodeType::Element) {
        copy->content_.value = KeepText(node->content_.value);
    } else if (deep) {
        for (const Node* c = node->FirstChild(); c != nullptr; c = c->NextSibling()) {
            copy->Link(ImportNode(c, true), nullptr);
        }
    }
    return copy;
}

void Document::Save(Document& target) const {
    // Saving into itself must stop here, since emptying the target would remove the content to be
    // copied. Nodes unlinked from another target stay in its blocks until that document ends.
    if (&target == this) return;
    while (Node* c = target.FirstChild()) target.Unlink(c);
    for (const Node* c = FirstChild(); c != nullptr; c = c->NextSibling()) {
        target.Link(target.ImportNode(c, true), nullptr);
    }
}

}  // namespace platform::dom
