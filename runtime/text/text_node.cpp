#include "runtime/text/text_node.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/text/node_arena.h"
#include "runtime/text/node_registry.h"
#include "runtime/values/name_hash.h"

namespace quorix::text {

namespace {

// Names are a few units long: compared here rather than through a call.
bool SameName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    if (a.data() == b.data()) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

// The one table of names: open addressing over a power of two of slots, at most half of them used;
// each name leads to the chain of its entries, in the order in which they were indexed. A node renamed
// after indexing stays where it was indexed: the key is a copy, or, for a node of the container's own
// arena, the name's text there, which the arena keeps unchanged while it lives.
//
// A list's own index names its nodes; a layout names none: its entry i is the position i.
struct CTextNodeContainer::NameIndex {
    static constexpr int32_t kNone = -1;

    struct Entry {
        const char16_t* borrowed;  // null: the key lies in `keys` at offset
        const char16_t* literal;   // an address at which the key is known to be written, or null
        uint32_t offset;
        uint32_t length;
        uint32_t hash;
        int32_t next;  // the next entry of the same name
        CTextNode* node;
    };
    struct Slot {
        int32_t first = kNone;
        int32_t last = kNone;
    };
    std::vector<Entry> entries;
    std::vector<Slot> slots;
    size_t names = 0;
    std::u16string keys;
    // Entry i is the node at position i: the list has only grown at its end since it was indexed.
    bool inStep = true;
    const NodeArena* arena;

    // Room for `count` entries: the slots for them, so that adding them does not grow the table.
    NameIndex(const NodeArena* arena, size_t count) : arena(arena) {
        entries.reserve(count);
        size_t size = 16;
        while (size < count * 2) size *= 2;
        slots.resize(size);
    }

    std::u16string_view Key(const Entry& e) const {
        return {e.borrowed != nullptr ? e.borrowed : keys.data() + e.offset, e.length};
    }

    bool Holds(const Entry& e, std::u16string_view name, uint32_t hash) const {
        if (e.hash != hash || e.length != name.size()) return false;
        return name.data() == e.literal || SameName(Key(e), name);
    }

    // The slot of the name: the one that holds it, or the empty one where it would go.
    size_t SlotOf(std::u16string_view name, uint32_t hash) const {
        const size_t mask = slots.size() - 1;
        size_t i = hash & mask;
        for (; slots[i].first != kNone; i = (i + 1) & mask)
            if (Holds(entries[static_cast<size_t>(slots[i].first)], name, hash)) return i;
        return i;
    }

    void Grow() {
        std::vector<Slot> old(slots.size() * 2);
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

    void Add(CTextNode* node, std::u16string_view name, bool borrow, const char16_t* literal = nullptr) {
        const uint32_t hash = NameHash(name);
        if ((names + 1) * 2 > slots.size()) Grow();
        const auto at = static_cast<int32_t>(entries.size());
        if (borrow) {
            entries.push_back(
                Entry{name.data(), name.data(), 0, static_cast<uint32_t>(name.size()), hash, kNone, node});
        } else {
            entries.push_back(Entry{nullptr, literal, static_cast<uint32_t>(keys.size()),
                                    static_cast<uint32_t>(name.size()), hash, kNone, node});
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
    int32_t First(std::u16string_view name, uint32_t hash) const { return slots[SlotOf(name, hash)].first; }
};

namespace {

// What an empty list is looked up by: no names. Adding to the list gives it an index of its own.
const CTextNodeContainer::NameIndex& NoNames() {
    static const CTextNodeContainer::NameIndex none(nullptr, 0);
    return none;
}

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
    if (list_.empty()) {
        // The null node's children are looked up on any thread and never change: they get nothing.
        if (typeid(*this) != typeid(CAlwaysEmptyTextNodeContainer)) layout_ = &NoNames();
        return;
    }
    auto index = std::make_unique<NameIndex>(list_.Arena(), list_.size());
    for (CTextNode* node : list_) index->Add(node);
    index_ = index.release();
}

CTextNodeContainer::Layout CTextNodeContainer::MakeLayout(const std::u16string_view* names,
                                                          const char16_t* const* literals, size_t count) {
    if (count == 0) return nullptr;
    auto layout = std::make_unique<NameIndex>(nullptr, count);
    // The layout keeps its own copies of the names; the literals' addresses are only compared.
    for (size_t i = 0; i < count; ++i)
        layout->Add(nullptr, names[i], false, literals != nullptr ? literals[i] : nullptr);
    return Layout(layout.release());
}

void CTextNodeContainer::LayoutDeleter::operator()(const NameIndex* layout) const {
    delete layout;
}

void CTextNodeContainer::UseLayout(const NameIndex* layout) const {
    if (index_ != nullptr || layout_ != nullptr || layout == nullptr ||
        layout->entries.size() != list_.size())
        return;
    layout_ = layout;
}

void CTextNodeContainer::OwnNameIndex() const {
    // The names as they were when the layout was taken, as an index of its own would have kept them.
    const NameIndex& layout = *layout_;
    auto index = std::make_unique<NameIndex>(nullptr, list_.size() + 1);
    for (size_t i = 0; i < layout.entries.size(); ++i)
        index->Add(list_[i], layout.Key(layout.entries[i]), false);
    layout_ = nullptr;
    index_ = index.release();
}

CTextNode* CTextNodeContainer::ChildAt(size_t index) const {
    return index < list_.size() ? list_[index] : CNullTextNode::Instance();
}

CTextNode* CTextNodeContainer::FirstNamed(std::u16string_view name) const {
    return FirstNamed(name, NameHash(name));
}

CTextNode* CTextNodeContainer::FirstNamed(std::u16string_view name, uint32_t hash) const {
    BuildNameIndex();
    if (layout_ != nullptr) {
        const int32_t at = layout_->First(name, hash);
        return at == NameIndex::kNone ? nullptr : list_[static_cast<size_t>(at)];
    }
    if (index_ == nullptr) return nullptr;  // the null node's children
    const int32_t first = index_->First(name, hash);
    return first == NameIndex::kNone ? nullptr : index_->entries[static_cast<size_t>(first)].node;
}

int32_t CTextNodeContainer::NextNamedAfter(int32_t after, std::u16string_view name) const {
    return NextNamedAfter(after, name, NameHash(name));
}

int32_t CTextNodeContainer::NextNamedAfter(int32_t after, std::u16string_view name, uint32_t hash) const {
    // A short list is read faster than it is indexed.
    constexpr size_t kIndexedFrom = 8;
    const auto count = static_cast<int32_t>(list_.size());
    if (after >= count - 1) return count;
    const NameIndex* index = nullptr;
    if (list_.size() >= kIndexedFrom) {
        BuildNameIndex();
        index = layout_ != nullptr ? layout_ : index_;
        if (!index->inStep) index = nullptr;
    }
    if (index != nullptr) {
        if (after < 0) {
            const int32_t first = index->First(name, hash);
            return first == NameIndex::kNone ? count : first;
        }
        const NameIndex::Entry& entry = index->entries[static_cast<size_t>(after)];
        if (index->Holds(entry, name, hash)) return entry.next == NameIndex::kNone ? count : entry.next;
    }
    for (int32_t i = after + 1; i < count; ++i)
        if (SameName(list_[static_cast<size_t>(i)]->StoredName(), name)) return i;
    return count;
}

void CTextNodeContainer::FindAllNamed(std::u16string_view name, CTextNodeContainer& out) const {
    BuildNameIndex();
    if (layout_ == nullptr && index_ == nullptr) return;  // the null node's children
    const NameIndex& index = layout_ != nullptr ? *layout_ : *index_;
    int32_t at = index.First(name, NameHash(name));
    if (at == NameIndex::kNone) return;
    // The entries may belong to `out` itself; collect before replacing.
    std::vector<CTextNode*> found;
    for (; at != NameIndex::kNone; at = index.entries[static_cast<size_t>(at)].next) {
        CTextNode* node = index.entries[static_cast<size_t>(at)].node;
        found.push_back(layout_ != nullptr ? list_[static_cast<size_t>(at)] : node);
    }
    out.list_.Clear();
    delete out.index_;
    out.index_ = nullptr;
    out.layout_ = nullptr;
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
}

void CTextNode::ShareName(std::u16string_view lastingName) {
    if (arena == nullptr) {
        SetName(lastingName);
    } else {
        KeepName(lastingName);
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
