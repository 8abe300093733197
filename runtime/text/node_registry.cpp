#include "runtime/text/node_registry.h"

#include <cstdint>

#include "runtime/text/node_arena.h"
#include "runtime/text/text_node.h"

namespace quorix::text {

namespace {

constexpr size_t kMinimumCapacity = 64;

// Nodes of a document are made one after another in its arena, and released in about that order: a
// hash that keeps neighbouring addresses in neighbouring slots lets the probes run through memory in
// order. Only the megabyte an address lies in is mixed, so that distant regions do not pile up.
size_t Hash(const CTextNode* node) {
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node));
    uint64_t region = address >> 20;
    region *= 0xff51afd7ed558ccdULL;
    region ^= region >> 29;
    return static_cast<size_t>((address >> 3) + region);
}

// A node of a document lives in its arena: only its destructor runs, the memory goes with the arena.
void DeleteNode(CTextNode* node) {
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

}  // namespace

size_t TextNodeRegistry::SlotOf(const CTextNode* node) const {
    size_t mask = slots_.size() - 1;
    size_t i = Hash(node) & mask;
    while (slots_[i] != nullptr && slots_[i] != node) i = (i + 1) & mask;
    return i;
}

void TextNodeRegistry::Rehash(size_t capacity) {
    std::vector<CTextNode*> old(capacity, nullptr);
    old.swap(slots_);
    for (CTextNode* node : old) {
        if (node != nullptr) slots_[SlotOf(node)] = node;
    }
}

void TextNodeRegistry::Insert(CTextNode* node) {
    if (slots_.empty()) Rehash(kMinimumCapacity);
    if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.size() * 2);
    size_t i = SlotOf(node);
    if (slots_[i] == nullptr) {
        slots_[i] = node;
        ++count_;
    }
}

bool TextNodeRegistry::Contains(const CTextNode* node) const {
    if (slots_.empty() || node == nullptr) return false;
    return slots_[SlotOf(node)] == node;
}

bool TextNodeRegistry::Erase(const CTextNode* node) {
    if (slots_.empty() || node == nullptr) return false;
    size_t mask = slots_.size() - 1;
    size_t hole = SlotOf(node);
    if (slots_[hole] != node) return false;
    // Shift later members of the probe run back so that every lookup still finds them.
    for (size_t j = (hole + 1) & mask; slots_[j] != nullptr; j = (j + 1) & mask) {
        size_t home = Hash(slots_[j]) & mask;
        bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (movable) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = nullptr;
    --count_;
    return true;
}

std::vector<CTextNode*> TextNodeRegistry::Snapshot() const {
    std::vector<CTextNode*> nodes;
    nodes.reserve(count_);
    for (CTextNode* node : slots_) {
        if (node != nullptr) nodes.push_back(node);
    }
    return nodes;
}

TextNodeRegistry& NodeRegistry() {
    return Holder().registry;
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
