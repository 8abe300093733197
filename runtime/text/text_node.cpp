#include "runtime/text/text_node.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/text/node_arena.h"
#include "runtime/text/node_registry.h"

namespace quorix::text {

// A hash of the names: each name leads to the chain of its entries, in the order in which they were
// indexed. A node renamed after indexing stays where it was indexed: the key is a copy, or, for a node
// of the container's own arena, the name's text there, which the arena keeps unchanged while it lives.
struct CTextNodeContainer::NameIndex {
    static constexpr int32_t kNone = -1;

    struct Entry {
        const char16_t* borrowed;  // null: the key lies in `keys` at offset
        size_t offset;
        size_t length;
        size_t hash;
        int32_t next;  // the next entry of the same name
        CTextNode* node;
    };
    struct Slot {
        int32_t first = kNone;
        int32_t last = kNone;
    };
    std::vector<Entry> entries;
    std::vector<Slot> slots;  // a power of two in size, at most half of them used
    size_t names = 0;
    std::u16string keys;
    const NodeArena* arena;

    static size_t Hash(std::u16string_view name) {
        uint64_t h = 0xcbf29ce484222325ULL;
        for (const char16_t c : name) {
            h ^= c;
            h *= 0x100000001b3ULL;
        }
        return static_cast<size_t>(h ^ (h >> 31));
    }

    explicit NameIndex(const NodeArena* arena) : arena(arena) {}

    std::u16string_view Key(const Entry& e) const {
        return {e.borrowed != nullptr ? e.borrowed : keys.data() + e.offset, e.length};
    }

    // The slot of the name: the one that holds it, or the empty one where it would go.
    size_t SlotOf(std::u16string_view name, size_t hash) const {
        const size_t mask = slots.size() - 1;
        size_t i = hash & mask;
        for (; slots[i].first != kNone; i = (i + 1) & mask) {
            const Entry& e = entries[static_cast<size_t>(slots[i].first)];
            if (e.hash == hash && Key(e) == name) return i;
        }
        return i;
    }

    void Grow(size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots);
        const size_t mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.first == kNone) continue;
            size_t i = entries[static_cast<size_t>(slot.first)].hash & mask;
            while (slots[i].first != kNone) i = (i + 1) & mask;
            slots[i] = slot;
        }
    }

    void Add(CTextNode* node) {
        const std::u16string_view name = node->GetName();
        const size_t hash = Hash(name);
        if ((names + 1) * 2 > slots.size()) Grow(slots.empty() ? 16 : slots.size() * 2);
        const auto at = static_cast<int32_t>(entries.size());
        if (arena != nullptr && node->Arena() == arena) {
            entries.push_back(Entry{name.data(), 0, name.size(), hash, kNone, node});
        } else {
            entries.push_back(Entry{nullptr, keys.size(), name.size(), hash, kNone, node});
            keys.append(name);
        }
        Slot& slot = slots[SlotOf(name, hash)];
        if (slot.first == kNone) {
            slot.first = at;
            ++names;
        } else {
            entries[static_cast<size_t>(slot.last)].next = at;
        }
        slot.last = at;
    }

    // The first entry bearing the name, or kNone.
    int32_t First(std::u16string_view name) const {
        if (slots.empty()) return kNone;
        return slots[SlotOf(name, Hash(name))].first;
    }
};

// ---- containers ----

bool CTextNodeContainer::Add(CTextNode* node) {
    AppendAndIndex(node);
    return true;
}

void CTextNodeContainer::InsertAt(CTextNode* node, size_t index) {
    list_.Insert(index, node);
    if (index_ != nullptr) IndexNode(node);
}

CTextNodeContainer::~CTextNodeContainer() {
    delete index_;
}

void CTextNodeContainer::AppendAndIndex(CTextNode* node) {
    list_.PushBack(node);
    if (index_ != nullptr) IndexNode(node);
}

void CTextNodeContainer::IndexNode(CTextNode* node) const {
    index_->Add(node);
}

void CTextNodeContainer::BuildNameIndex() const {
    if (index_ != nullptr) return;
    auto index = std::make_unique<NameIndex>(list_.Arena());
    index->entries.reserve(list_.size());
    size_t slots = 16;
    while (slots < list_.size() * 2) slots *= 2;
    index->Grow(slots);
    for (CTextNode* node : list_) index->Add(node);
    index_ = index.release();
}

CTextNode* CTextNodeContainer::ChildAt(size_t index) const {
    return index < list_.size() ? list_[index] : CNullTextNode::Instance();
}

CTextNode* CTextNodeContainer::FirstNamed(std::u16string_view name) const {
    BuildNameIndex();
    const int32_t first = index_->First(name);
    return first == NameIndex::kNone ? nullptr : index_->entries[static_cast<size_t>(first)].node;
}

void CTextNodeContainer::FindAllNamed(std::u16string_view name, CTextNodeContainer& out) const {
    BuildNameIndex();
    int32_t at = index_->First(name);
    if (at == NameIndex::kNone) return;
    // The entries may belong to `out` itself; collect before replacing.
    std::vector<CTextNode*> found;
    for (; at != NameIndex::kNone; at = index_->entries[static_cast<size_t>(at)].next)
        found.push_back(index_->entries[static_cast<size_t>(at)].node);
    out.list_.Clear();
    delete out.index_;
    out.index_ = nullptr;
    for (CTextNode* node : found) out.list_.PushBack(node);
}

bool COwnedTextNodeContainer::Add(CTextNode* node) {
    node->SetParent(owner_, true);
    return true;
}

void COwnedTextNodeContainer::InsertAt(CTextNode* node, size_t index) {
    CTextNodeContainer::InsertAt(node, index);
    node->SetParent(owner_, false);
}

COwnedTextNodeContainer::~COwnedTextNodeContainer() {
    TextNodeRegistry& registry = NodeRegistry();
    for (size_t i = 0; i < list_.size(); ++i) ReleaseNode(list_[i], registry);
}

bool CAlwaysEmptyTextNodeContainer::Add(CTextNode*) {
    return false;
}

void CAlwaysEmptyTextNodeContainer::InsertAt(CTextNode*, size_t) {}

// ---- nodes ----

CTextNode::CTextNode(NodeArena* arena) : parent(CNullTextNode::Instance()), arena(arena) {}

CTextNode::CTextNode(NullNodeTag) : parent(this), arena(nullptr) {}

CTextNode::~CTextNode() {
    DestroyChildren();
    if (arena == nullptr) {
        delete[] name.data();
        delete[] value.data();
    }
}

void CTextNode::DestroyChildren() {
    COwnedTextNodeContainer* owned = children;
    children = nullptr;
    if (owned == nullptr) return;
    if (arena != nullptr)
        owned->~COwnedTextNodeContainer();
    else
        delete owned;
}

void CTextNode::StoreText(std::u16string_view& slot, std::u16string_view text) {
    if (arena != nullptr) {
        slot = arena->CopyText(text);
        return;
    }
    char16_t* copy = nullptr;
    if (!text.empty()) {
        copy = new char16_t[text.size()];
        std::copy(text.begin(), text.end(), copy);
    }
    delete[] slot.data();
    slot = copy != nullptr ? std::u16string_view(copy, text.size()) : std::u16string_view();
}

const CTextNode* CTextNode::GetRoot() const {
    return parent->IsNull() ? this : parent->GetRoot();
}

CTextNode* CTextNode::GetRoot() {
    return parent->IsNull() ? this : parent->GetRoot();
}

const CTextNode* CTextNode::GetParent() const {
    return parent;
}

CTextNode* CTextNode::GetParent() {
    return parent;
}

void CTextNode::SetParent(CTextNode* newParent, bool addToChildren) {
    parent = newParent;
    if (newParent->IsNull() || !addToChildren) return;
    CTextNodeContainer& siblings = newParent->GetChildren();
    siblings.AppendAndIndex(this);
}

const CTextNodeContainer& CTextNode::GetChildren() const {
    if (children != nullptr) return *children;
    return CNullTextNode::Instance()->GetChildren();
}

CTextNodeContainer& CTextNode::GetChildren() {
    if (children == nullptr) {
        children = arena != nullptr ? arena->New<COwnedTextNodeContainer>(this, arena)
                                    : new COwnedTextNodeContainer(this, nullptr);
    }
    return *children;
}

std::u16string_view CTextNode::GetName() const {
    return name;
}

std::u16string_view CTextNode::GetValue() const {
    return value;
}

int32_t CTextNode::GetKind() const {
    return kind;
}

bool CTextNode::GetFlag() const {
    return flag;
}

int32_t CTextNode::GetTag() const {
    return tag;
}

bool CTextNode::Contains(const CTextNode* node) const {
    if (node == this) return true;
    if (children == nullptr || children->empty()) return false;
    return AnyChildContains(node);
}

bool CTextNode::AnyChildContains(const CTextNode* node) const {
    for (CTextNode* child : *children) {
        if (child->Contains(node)) return true;
    }
    return false;
}

bool CTextNode::IsNull() const {
    return false;
}

void CTextNode::SetName(std::u16string_view newName) {
    StoreText(name, newName);
}

void CTextNode::SetValue(std::u16string_view newValue) {
    StoreText(value, newValue);
}

void CTextNode::SetKind(int32_t newKind) {
    kind = newKind;
}

void CTextNode::SetFlag(bool newFlag) {
    flag = newFlag;
}

void CTextNode::SetTag(int32_t newTag) {
    tag = newTag;
}

CRootTextNode::CRootTextNode(NodeArena* arena) : CTextNode(arena) {
    kind = 4;
}

CTextNode* CRootTextNode::GetParent() {
    return CNullTextNode::Instance();
}

void CRootTextNode::SetKind(int32_t) {}

CNullTextNode::CNullTextNode() : CTextNode(NullNodeTag{}) {}

CNullTextNode* CNullTextNode::Instance() {
    static CNullTextNode instance;
    return &instance;
}

void CNullTextNode::SetParent(CTextNode*, bool) {}

}  // namespace quorix::text
