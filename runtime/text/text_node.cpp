#include "runtime/text/text_node.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/text/node_arena.h"
#include "runtime/text/node_registry.h"

namespace quorix::text {

namespace {

bool SameName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && (a.data() == b.data() || a.empty() ||
                                    std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

}  // namespace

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
    // Entry i is the node at position i: the list has only grown at its end since it was indexed.
    bool inStep = true;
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
            if (e.hash == hash && SameName(Key(e), name)) return i;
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

    void Add(CTextNode* node) { Add(node, node->GetName(), arena != nullptr && node->Arena() == arena); }

    void Add(CTextNode* node, std::u16string_view name, bool borrow) {
        const size_t hash = Hash(name);
        if ((names + 1) * 2 > slots.size()) Grow(slots.empty() ? 16 : slots.size() * 2);
        const auto at = static_cast<int32_t>(entries.size());
        if (borrow) {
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

    // For a layout: where the names asked for by key were found (open addressing, a power of two).
    struct Remembered {
        const void* key = nullptr;
        std::u16string_view name;
        int32_t at = kNone;
    };
    mutable std::vector<Remembered> remembered;
    mutable size_t rememberedCount = 0;

    int32_t FirstFor(const void* key, std::u16string_view name) const {
        if ((rememberedCount + 1) * 2 > remembered.size()) {
            std::vector<Remembered> grown(remembered.empty() ? 32 : remembered.size() * 2);
            const size_t mask = grown.size() - 1;
            for (const Remembered& r : remembered) {
                if (r.key == nullptr) continue;
                size_t i = HashKey(r.key) & mask;
                while (grown[i].key != nullptr) i = (i + 1) & mask;
                grown[i] = r;
            }
            remembered.swap(grown);
        }
        const size_t mask = remembered.size() - 1;
        size_t i = HashKey(key) & mask;
        for (; remembered[i].key != nullptr; i = (i + 1) & mask) {
            Remembered& r = remembered[i];
            if (r.key != key) continue;
            // The same key with other text (a row rebuilt in place) is looked up afresh.
            if (r.name.data() != name.data() || r.name.size() != name.size())
                r = Remembered{key, name, First(name)};
            return r.at;
        }
        remembered[i] = Remembered{key, name, First(name)};
        ++rememberedCount;
        return remembered[i].at;
    }

    static size_t HashKey(const void* key) {
        const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(h >> 32);
    }

    // The first entry bearing the name, or kNone.
    int32_t First(std::u16string_view name) const {
        if (slots.empty()) return kNone;
        return slots[SlotOf(name, Hash(name))].first;
    }
};

namespace {

// Layouts up to this many fields are shared; the most recent ones are kept, enough for every record
// type of a FIN unit, whose walk visits them in turn (fewer would evict each layout before its next use).
constexpr size_t kLargestSharedLayout = 128;
constexpr size_t kRecentLayouts = 32;

}  // namespace

// ---- containers ----

bool CTextNodeContainer::Add(CTextNode* node) {
    AppendAndIndex(node);
    return true;
}

void CTextNodeContainer::InsertAt(CTextNode* node, size_t index) {
    if (layout_ != nullptr) OwnNameIndex();
    if (index_ != nullptr && index < list_.size()) index_->inStep = false;
    list_.Insert(index, node);
    if (index_ != nullptr) IndexNode(node);
}

CTextNodeContainer::~CTextNodeContainer() {
    delete index_;
}

void CTextNodeContainer::AppendAndIndex(CTextNode* node) {
    if (layout_ != nullptr) OwnNameIndex();
    list_.PushBack(node);
    if (index_ != nullptr) IndexNode(node);
}

void CTextNodeContainer::IndexNode(CTextNode* node) const {
    index_->Add(node);
}

void CTextNodeContainer::MakeNameIndex() const {
    const size_t count = list_.size();
    bool record = count <= kLargestSharedLayout;
    for (size_t i = 0; record && i < count; ++i) {
        const CTextNode* child = list_[i];  // the const form: asking gives a leaf no container
        record = child->GetChildren().empty();
    }
    if (!record) {
        auto index = std::make_unique<NameIndex>(list_.Arena());
        index->entries.reserve(count);
        size_t slots = 16;
        while (slots < count * 2) slots *= 2;
        index->Grow(slots);
        for (CTextNode* node : list_) index->Add(node);
        index_ = index.release();
        return;
    }
    // A list of fields: the index of an earlier record with the same names in the same order serves.
    thread_local std::shared_ptr<const NameIndex> recent[kRecentLayouts];
    thread_local size_t nextRecent = 0;
    for (const std::shared_ptr<const NameIndex>& known : recent) {
        if (known == nullptr || known->entries.size() != count) continue;
        size_t i = 0;
        while (i < count && SameName(known->Key(known->entries[i]), list_[i]->GetName())) ++i;
        if (i == count) {
            layout_ = known;
            return;
        }
    }
    auto layout = NewLayout(count);
    // Shared names outlive any layout: the layout borrows them, and later records match by address.
    for (CTextNode* node : list_) layout->Add(nullptr, node->GetName(), node->HasSharedName());
    recent[nextRecent] = layout;
    nextRecent = (nextRecent + 1) % kRecentLayouts;
    layout_ = std::move(layout);
}

std::shared_ptr<CTextNodeContainer::NameIndex> CTextNodeContainer::NewLayout(size_t count) {
    auto layout = std::make_shared<NameIndex>(nullptr);
    layout->entries.reserve(count);
    size_t slots = 16;
    while (slots < count * 2) slots *= 2;
    layout->Grow(slots);
    return layout;
}

std::shared_ptr<const CTextNodeContainer::NameIndex> CTextNodeContainer::MakeLayout(
    const std::u16string_view* names, size_t count) {
    if (count == 0 || count > kLargestSharedLayout) return nullptr;
    auto layout = NewLayout(count);
    for (size_t i = 0; i < count; ++i) layout->Add(nullptr, names[i], true);
    return layout;
}

std::shared_ptr<const CTextNodeContainer::NameIndex> CTextNodeContainer::CopyLayout(const NameIndex& layout) {
    // The names alone: what lookups remember in the layout is written on the thread that maps.
    auto copy = std::make_shared<NameIndex>(layout.arena);
    copy->entries = layout.entries;
    copy->slots = layout.slots;
    copy->names = layout.names;
    copy->keys = layout.keys;
    return copy;
}

void CTextNodeContainer::UseLayout(const std::shared_ptr<const NameIndex>& layout) const {
    if (index_ != nullptr || layout_ != nullptr || layout == nullptr ||
        layout->entries.size() != list_.size())
        return;
    layout_ = layout;
}

void CTextNodeContainer::OwnNameIndex() const {
    // The names as they were when the layout was taken, as an index of its own would have kept them.
    auto index = std::make_unique<NameIndex>(nullptr);
    const NameIndex& layout = *layout_;
    index->entries.reserve(list_.size() + 1);
    index->Grow(layout.slots.size());
    for (size_t i = 0; i < layout.entries.size(); ++i)
        index->Add(list_[i], layout.Key(layout.entries[i]), false);
    layout_.reset();
    index_ = index.release();
}

CTextNode* CTextNodeContainer::ChildAt(size_t index) const {
    return index < list_.size() ? list_[index] : CNullTextNode::Instance();
}

CTextNode* CTextNodeContainer::FirstNamed(std::u16string_view name) const {
    BuildNameIndex();
    if (layout_ != nullptr) {
        const int32_t at = layout_->First(name);
        return at == NameIndex::kNone ? nullptr : list_[static_cast<size_t>(at)];
    }
    const int32_t first = index_->First(name);
    return first == NameIndex::kNone ? nullptr : index_->entries[static_cast<size_t>(first)].node;
}

CTextNode* CTextNodeContainer::FirstNamedFor(const void* key, std::u16string_view name) const {
    BuildNameIndex();
    if (layout_ == nullptr || key == nullptr) return FirstNamed(name);
    const int32_t at = layout_->FirstFor(key, name);
    return at == NameIndex::kNone ? nullptr : list_[static_cast<size_t>(at)];
}

int32_t CTextNodeContainer::NextNamedAfter(int32_t after, std::u16string_view name) const {
    // A short list is read faster than it is indexed.
    constexpr size_t kIndexedFrom = 8;
    const auto count = static_cast<int32_t>(list_.size());
    if (after >= count - 1) return count;
    const NameIndex* index = nullptr;
    if (list_.size() >= kIndexedFrom) {
        BuildNameIndex();
        index = layout_ != nullptr ? layout_.get() : index_;
        if (!index->inStep) index = nullptr;
    }
    if (index != nullptr) {
        if (after < 0) {
            const int32_t first = index->First(name);
            return first == NameIndex::kNone ? count : first;
        }
        const NameIndex::Entry& entry = index->entries[static_cast<size_t>(after)];
        if (SameName(index->Key(entry), name)) return entry.next == NameIndex::kNone ? count : entry.next;
    }
    for (int32_t i = after + 1; i < count; ++i)
        if (list_[static_cast<size_t>(i)]->GetName() == name) return i;
    return count;
}

void CTextNodeContainer::FindAllNamed(std::u16string_view name, CTextNodeContainer& out) const {
    BuildNameIndex();
    if (layout_ != nullptr) OwnNameIndex();
    int32_t at = index_->First(name);
    if (at == NameIndex::kNone) return;
    // The entries may belong to `out` itself; collect before replacing.
    std::vector<CTextNode*> found;
    for (; at != NameIndex::kNone; at = index_->entries[static_cast<size_t>(at)].next)
        found.push_back(index_->entries[static_cast<size_t>(at)].node);
    out.list_.Clear();
    delete out.index_;
    out.index_ = nullptr;
    out.layout_.reset();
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

static_assert(sizeof(CTextNode) == 64, "a node takes one cache line");

namespace {

// A name's length shares its word with the two flags; a value's has one of its own.
void CheckNameLength(size_t length) {
    if (length >= (size_t{1} << 30)) throw std::length_error("a node name of 2^30 units or more");
}

void CheckValueLength(size_t length) {
    if (length > UINT32_MAX) throw std::length_error("a node value of 2^32 units or more");
}

}  // namespace

CTextNode::CTextNode(NodeArena* arena) : parent(CNullTextNode::Instance()), arena(arena) {}

CTextNode::CTextNode(NullNodeTag) : parent(this), arena(nullptr) {}

CTextNode::~CTextNode() {
    DestroyChildren();
    if (arena == nullptr) {
        delete[] nameText;
        delete[] valueText;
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

std::u16string_view CTextNode::StoredText(const char16_t* old, std::u16string_view text) {
    if (arena != nullptr) return arena->CopyText(text);
    char16_t* copy = nullptr;
    if (!text.empty()) {
        copy = new char16_t[text.size()];
        std::copy(text.begin(), text.end(), copy);
    }
    delete[] old;
    return copy != nullptr ? std::u16string_view(copy, text.size()) : std::u16string_view();
}

void CTextNode::KeepName(std::u16string_view text) {
    CheckNameLength(text.size());
    nameText = text.data();
    nameLength = static_cast<uint32_t>(text.size());
}

void CTextNode::KeepValue(std::u16string_view text) {
    CheckValueLength(text.size());
    valueText = text.data();
    valueLength = static_cast<uint32_t>(text.size());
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
    return {nameText, nameLength};
}

std::u16string_view CTextNode::GetValue() const {
    return {valueText, valueLength};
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
    CheckNameLength(newName.size());  // before the old name is let go
    KeepName(StoredText(nameText, newName));
    sharedName = false;
}

void CTextNode::ShareName(std::u16string_view lastingName) {
    if (arena == nullptr) {
        SetName(lastingName);
    } else {
        KeepName(lastingName);
        sharedName = true;
    }
}

void CTextNode::BecomeFieldOf(CTextNode* newParent, CTextNodeContainer& siblings,
                              std::u16string_view lastingName, std::u16string_view lastingValue,
                              int32_t fieldKind) {
    ShareName(lastingName);
    ShareValue(lastingValue);
    kind = fieldKind;
    parent = newParent;
    siblings.AppendAndIndex(this);
}

void CTextNode::SetValue(std::u16string_view newValue) {
    CheckValueLength(newValue.size());  // before the old value is let go
    KeepValue(StoredText(valueText, newValue));
}

void CTextNode::ShareValue(std::u16string_view lastingValue) {
    if (arena == nullptr)
        SetValue(lastingValue);
    else
        KeepValue(lastingValue);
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

void CNullTextNode::SetParent(CTextNode*, bool) {}

}  // namespace quorix::text
