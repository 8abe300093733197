#include "runtime/text/node_registry.h"

#include <cstdint>

#include "runtime/text/node_arena.h"
#include "runtime/text/text_node.h"

namespace quorix::text {

namespace {

constexpr size_t kMinimumPages = 64;

size_t Slot(uintptr_t number, size_t mask) {
    return static_cast<size_t>((number * 0x9E3779B97F4A7C15ULL) >> 17) & mask;
}

// A node of a document lives in its arena: only its destructor runs, the memory goes with the arena.
void DeleteNode(CTextNode* node) {
    if (node->EndsWithItsArena()) return;
    if (node->Arena() != nullptr)
        node->~CTextNode();
    else
        delete node;
}

struct RegistryHolder {
    // The null node is made first so that it outlives the exit-time clean-up below.
    RegistryHolder() { CNullTextNode::Instance(); }
    ~RegistryHolder() { DeleteRegisteredNodes(); }
    TextNodeRegistry registry;
};

RegistryHolder& Holder() {
    static RegistryHolder holder;
    return holder;
}

thread_local TextNodeRegistry* threadRegistry = nullptr;

}  // namespace

namespace {

// A node's address is a multiple of its alignment: one bit per such position tells them apart.
static_assert(alignof(CTextNode) == size_t{1} << TextNodeRegistry::kPositionBits);

}  // namespace

TextNodeRegistry::Page* TextNodeRegistry::Find(uintptr_t number) const {
    if (lastPage_ != nullptr && lastPage_->number == number) return lastPage_;
    if (pages_.empty()) return nullptr;
    const size_t mask = pages_.size() - 1;
    for (size_t i = Slot(number, mask);; i = (i + 1) & mask) {
        const Page& page = pages_[i];
        if (page.number == number) return lastPage_ = const_cast<Page*>(&page);
        if (page.number == 0) return nullptr;
    }
}

TextNodeRegistry::Page& TextNodeRegistry::FindOrAdd(uintptr_t number) {
    if (Page* page = Find(number)) return *page;
    if ((used_ + 1) * 2 > pages_.size()) {
        // Entries of pages that hold no node any more are dropped before the table grows.
        size_t live = 0;
        for (const Page& page : pages_) live += page.number != 0 && page.count > 0;
        size_t capacity = kMinimumPages;
        while ((live + 1) * 4 > capacity) capacity *= 2;
        Rebuild(capacity);
    }
    const size_t mask = pages_.size() - 1;
    size_t i = Slot(number, mask);
    while (pages_[i].number != 0) i = (i + 1) & mask;
    pages_[i].number = number;
    ++used_;
    return *(lastPage_ = &pages_[i]);
}

void TextNodeRegistry::Rebuild(size_t capacity) {
    std::vector<Page> old(capacity);
    old.swap(pages_);
    lastPage_ = nullptr;
    used_ = 0;
    const size_t mask = pages_.size() - 1;
    for (const Page& page : old) {
        if (page.number == 0 || page.count == 0) continue;
        size_t i = Slot(page.number, mask);
        while (pages_[i].number != 0) i = (i + 1) & mask;
        pages_[i] = page;
        ++used_;
    }
}

bool TextNodeRegistry::Contains(const CTextNode* node) const {
    if (node == nullptr) return false;
    const auto address = reinterpret_cast<uintptr_t>(node);
    const Page* page = Find(address >> kPageBits);
    return page != nullptr && (page->bits[WordOf(address)] & BitOf(address)) != 0;
}

std::vector<CTextNode*> TextNodeRegistry::Snapshot() const {
    std::vector<CTextNode*> nodes;
    nodes.reserve(count_);
    for (const Page& page : pages_) {
        if (page.number == 0 || page.count == 0) continue;
        for (size_t w = 0; w < kWordsPerPage; ++w) {
            for (uint64_t bits = page.bits[w]; bits != 0; bits &= bits - 1) {
                const size_t index = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
                nodes.push_back(
                    reinterpret_cast<CTextNode*>((page.number << kPageBits) | (index << kPositionBits)));
            }
        }
    }
    return nodes;
}

TextNodeRegistry& NodeRegistry() {
    if (threadRegistry != nullptr) return *threadRegistry;
    return Holder().registry;
}

RegistryScope::RegistryScope(TextNodeRegistry& registry) : previous_(threadRegistry) {
    Holder();  // the process-wide registry outlives every node, also those made apart
    threadRegistry = &registry;
}

RegistryScope::~RegistryScope() {
    threadRegistry = previous_;
}

namespace {

CTextNode* NewChildNode(TextNodeRegistry& registry, CTextNode* parent, std::u16string_view name, bool share) {
    NodeArena* arena = parent->IsNull() ? nullptr : parent->Arena();
    CTextNode* node = arena != nullptr ? arena->New<CTextNode>(arena) : new CTextNode(nullptr);
    registry.Insert(node);
    try {
        if (share) {
            node->ShareName(name);
        } else {
            node->SetName(name);
        }
        node->SetParent(parent, true);
    } catch (...) {
        CTextNode* slot = node;
        ReleaseNode(slot, registry);
        throw;
    }
    return node;
}

}  // namespace

CTextNode* CreateChildNode(TextNodeRegistry& registry, CTextNode* parent, std::u16string_view name) {
    return NewChildNode(registry, parent, name, false);
}

CTextNode* CreateChildNodeSharingName(TextNodeRegistry& registry, CTextNode* parent,
                                      std::u16string_view name) {
    return NewChildNode(registry, parent, name, true);
}

CTextNode* CreateFieldNode(TextNodeRegistry& registry, NodeArena& arena, CTextNode* parent,
                           CTextNodeContainer& siblings, std::u16string_view lastingName,
                           std::u16string_view lastingValue, int32_t kind) {
    CTextNode* node = arena.New<CTextNode>(&arena);
    registry.Insert(node);
    try {
        node->BecomeFieldOf(parent, siblings, lastingName, lastingValue, kind);
    } catch (...) {
        CTextNode* slot = node;
        ReleaseNode(slot, registry);
        throw;
    }
    return node;
}

CTextNode* CreateDetachedChildNode(TextNodeRegistry& registry, NodeArena& arena, CTextNode* parent,
                                   std::u16string_view name) {
    CTextNode* node = arena.New<CTextNode>(&arena);
    registry.Insert(node);
    try {
        node->SetName(name);
    } catch (...) {
        CTextNode* slot = node;
        ReleaseNode(slot, registry);
        throw;
    }
    node->SetParent(parent, false);
    return node;
}

CRootTextNode* CreateRootNode(TextNodeRegistry& registry, NodeArena* arena) {
    CRootTextNode* node = arena != nullptr ? arena->New<CRootTextNode>(arena) : new CRootTextNode(nullptr);
    registry.Insert(node);
    return node;
}

void ReleaseNode(CTextNode*& slot, TextNodeRegistry& registry) {
    CTextNode* node = slot;
    // Membership is decided by address alone: the slot may hold a node that is already gone. The null
    // node is never registered.
    // Unregistered first: a node met again inside its own subtree is then not deleted twice.
    if (!registry.Erase(node)) return;
    DeleteNode(node);
    slot = CNullTextNode::Instance();
}

void DeleteRegisteredNodes() {
    TextNodeRegistry& registry = NodeRegistry();
    // Releasing a node releases its registered subtree; members already gone are skipped.
    for (CTextNode* node : registry.Snapshot()) {
        CTextNode* slot = node;
        ReleaseNode(slot, registry);
    }
}

size_t RegisteredNodeCount() {
    return NodeRegistry().Count();
}

}  // namespace quorix::text
