#include "runtime/text/text_node.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/text/node_arena.h"
#include "runtime/text/node_registry.h"

namespace quorix::text {

// Names sorted by code units; nodes of one name keep the order in which they were indexed. The keys
// are copies, so a node renamed after indexing stays where it was indexed.
struct CTextNodeContainer::NameIndex {
    struct Entry {
        size_t offset;
        size_t length;
        CTextNode* node;
    };
    std::vector<Entry> entries;
    std::u16string keys;

    std::u16string_view Key(const Entry& e) const { return {keys.data() + e.offset, e.length}; }

    Entry MakeEntry(CTextNode* node) {
        std::u16string_view name = node->GetName();
        Entry e{keys.size(), name.size(), node};
        keys.append(name);
        return e;
    }

    // The entries bearing the name: [first, last).
    std::pair<size_t, size_t> Range(std::u16string_view name) const {
        auto less = [this](const Entry& e, std::u16string_view n) { return Key(e) < n; };
        auto greater = [this](std::u16string_view n, const Entry& e) { return n < Key(e); };
        auto first = std::lower_bound(entries.begin(), entries.end(), name, less);
        auto last = std::upper_bound(first, entries.end(), name, greater);
        return {static_cast<size_t>(first - entries.begin()), static_cast<size_t>(last - entries.begin())};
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
    NameIndex::Entry e = index_->MakeEntry(node);
    size_t at = index_->Range(index_->Key(e)).second;
    index_->entries.insert(index_->entries.begin() + static_cast<std::ptrdiff_t>(at), e);
}

void CTextNodeContainer::BuildNameIndex() const {
    if (index_ != nullptr) return;
    auto* index = new NameIndex;
    index->entries.reserve(list_.size());
    for (CTextNode* node : list_) index->entries.push_back(index->MakeEntry(node));
    std::stable_sort(index->entries.begin(), index->entries.end(),
                     [index](const NameIndex::Entry& a, const NameIndex::Entry& b) {
                         return index->Key(a) < index->Key(b);
                     });
    index_ = index;
}

CTextNode* CTextNodeContainer::ChildAt(size_t index) const {
    return index < list_.size() ? list_[index] : CNullTextNode::Instance();
}

CTextNode* CTextNodeContainer::FirstNamed(std::u16string_view name) const {
    BuildNameIndex();
    auto [first, last] = index_->Range(name);
    return first == last ? nullptr : index_->entries[first].node;
}

void CTextNodeContainer::FindAllNamed(std::u16string_view name, CTextNodeContainer& out) const {
    BuildNameIndex();
    auto [first, last] = index_->Range(name);
    if (first == last) return;
    // The entries may belong to `out` itself; collect before replacing.
    std::vector<CTextNode*> found;
    found.reserve(last - first);
    for (size_t i = first; i < last; ++i) found.push_back(index_->entries[i].node);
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
