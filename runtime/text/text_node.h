#pragma once
// The tree of named text nodes that a parse builds, and the containers that hold a node's children.
//
// A lookup by position beyond the end gives the null node (CNullTextNode::Instance, tested with
// IsNull); a lookup by name that finds nothing gives no node at all (a null pointer). Callers rely on
// both.
//
// Names and values are handed out as views: they stay valid while the node lives and its name or
// value is not set again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "runtime/text/node_list.h"

namespace quorix::text {

class CTextNode;
class NodeArena;

// A list of nodes with a name index that is built on the first lookup by name. A plain container
// never deletes the nodes it lists; the engine uses plain containers as temporary result lists.
class CTextNodeContainer {
  public:
    CTextNodeContainer() = default;
    explicit CTextNodeContainer(NodeArena* arena) : list_(arena) {}
    CTextNodeContainer(const CTextNodeContainer&) = delete;
    CTextNodeContainer& operator=(const CTextNodeContainer&) = delete;

    // Appends the node (and indexes it when the index exists); true when added.
    virtual bool Add(CTextNode* node);
    // Inserts the node before position index (indexed after the nodes of its name).
    virtual void InsertAt(CTextNode* node, size_t index);
    virtual ~CTextNodeContainer();

    // The child at the zero-based index, or the null node when the index is not below Count.
    CTextNode* ChildAt(size_t index) const;
    // The first node with exactly this name (code units, case-sensitive), or nullptr.
    CTextNode* FirstNamed(std::u16string_view name) const;
    // The same with the name's NameHash given, as a schema row carries it.
    CTextNode* FirstNamed(std::u16string_view name, uint32_t hash) const;
    // The position of the first child after position `after` (-1: of all) with exactly this name, or
    // Count() when there is none. A walk over the children of one name goes from each to the next
    // through the name index, which keeps a name's nodes in order, instead of reading every child.
    int32_t NextNamedAfter(int32_t after, std::u16string_view name) const;
    int32_t NextNamedAfter(int32_t after, std::u16string_view name, uint32_t hash) const;
    // Replaces the list of `out` by all nodes with this name, in order; leaves `out` alone when none.
    void FindAllNamed(std::u16string_view name, CTextNodeContainer& out) const;
    // Room for that many children, so that adding them does not outgrow the list.
    void Reserve(size_t count) { list_.Reserve(count); }
    // Builds the name index once; later calls do nothing (and cost a test where they are made).
    void BuildNameIndex() const {
        if (index_ == nullptr && layout_ == nullptr) MakeNameIndex();
    }

    struct NameIndex;
    struct LayoutDeleter {
        void operator()(const NameIndex* layout) const;
    };
    using Layout = std::unique_ptr<const NameIndex, LayoutDeleter>;
    // The layout of a record kind: its field names in this order, each to its first position. Made with
    // the record kind's command, never changed, and kept as long as the command (the syntax's commands
    // live until the process ends): any number of lists on any number of threads read it. nullptr for
    // no names.
    // `literals`, when given, are the texts the names were written as in the syntax's tables: a lookup
    // by a name at the same address (a schema row made from the same table) needs no comparison.
    static Layout MakeLayout(const std::u16string_view* names, const char16_t* const* literals, size_t count);
    // Takes the layout as the index of this list before any lookup, when the list holds as many
    // nodes as it names: a parser that made them from a fixed record layout knows their names and
    // order, and no lookup then reads the fields to find one. A list that changes afterwards gets an
    // index of its own, with the names the layout gave.
    void UseLayout(const NameIndex* layout) const;

    int32_t Count() const { return static_cast<int32_t>(list_.size()); }
    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    CTextNode* const* begin() const { return list_.begin(); }
    CTextNode* const* end() const { return list_.end(); }

  protected:
    friend class CTextNode;
    // Appends to the list and, when the index exists, to the index.
    void AppendAndIndex(CTextNode* node);
    void IndexNode(CTextNode* node) const;
    // The index of a list that has none yet.
    void MakeNameIndex() const;
    // Gives the container an index of its own in place of its layout (before the list changes).
    void OwnNameIndex() const;

    mutable NameIndex* index_ = nullptr;
    // Records of one kind refer to its layout instead of an index of their own, until the list changes.
    mutable const NameIndex* layout_ = nullptr;
    NodeList list_;
};

// The children container of a node; releasing it releases every child through the registry.
class COwnedTextNodeContainer : public CTextNodeContainer {
  public:
    COwnedTextNodeContainer(CTextNode* owner, NodeArena* arena) : CTextNodeContainer(arena), owner_(owner) {}
    bool Add(CTextNode* node) override;
    void InsertAt(CTextNode* node, size_t index) override;
    ~COwnedTextNodeContainer() override;

    CTextNode* Owner() const { return owner_; }

  private:
    CTextNode* owner_;
};

// The null node's children: never holds a node.
class CAlwaysEmptyTextNodeContainer : public CTextNodeContainer {
  public:
    bool Add(CTextNode* node) override;
    void InsertAt(CTextNode* node, size_t index) override;
};

class alignas(64) CTextNode {
  public:
    // A node without parent (the null node), name, value, kind 0. A node made with an arena keeps its
    // texts and children there; otherwise it uses the heap.
    explicit CTextNode(NodeArena* arena = nullptr);
    CTextNode(const CTextNode&) = delete;
    CTextNode& operator=(const CTextNode&) = delete;

    // Itself when its parent is the null node, else the parent's root; stops at a root node.
    virtual const CTextNode* GetRoot() const;
    virtual CTextNode* GetRoot();
    virtual const CTextNode* GetParent() const;
    virtual CTextNode* GetParent();
    // Stores the parent and, unless the parent is the null node or add is false, appends this node to
    // the parent's children. The node is not removed from an earlier parent.
    virtual void SetParent(CTextNode* parent, bool addToChildren);
    // The children, or an always-empty container when the node has none (creates nothing).
    virtual const CTextNodeContainer& GetChildren() const;
    // The children, created empty on first use.
    virtual CTextNodeContainer& GetChildren();
    virtual std::u16string_view GetName() const;
    virtual std::u16string_view GetValue() const;
    virtual int32_t GetKind() const;
    virtual bool GetFlag() const;
    virtual int32_t GetTag() const;
    // True when the node is this one or lies in its subtree.
    virtual bool Contains(const CTextNode* node) const;
    virtual bool IsNull() const;
    virtual void SetName(std::u16string_view name);
    virtual void SetValue(std::u16string_view value);
    // Sets a value whose text outlives the node: a node of an arena keeps the view itself, a heap
    // node a copy.
    void ShareValue(std::u16string_view lastingValue);
    virtual void SetKind(int32_t kind);
    virtual void SetFlag(bool flag);
    virtual void SetTag(int32_t tag);
    virtual ~CTextNode();

    // Names a fresh node with a text that outlives it: a node of an arena keeps the view itself (its
    // arena could not free it anyway), a heap node a copy.
    void ShareName(std::u16string_view lastingName);
    // Makes a fresh node a field of `parent`, whose children `siblings` are, named and valued with
    // texts that outlive it (shared as ShareName and ShareValue do). A parser that makes a record's
    // fields one after the other asks the parent for its children once, not once a field.
    void BecomeFieldOf(CTextNode* parent, CTextNodeContainer& siblings, std::u16string_view lastingName,
                       std::u16string_view lastingValue, int32_t fieldKind);
    // The name as GetName gives it, read without a call: every node keeps its name here (the null
    // node's is empty), and lookups compare it with every child's.
    std::u16string_view StoredName() const { return {nameText, nameLength}; }

    // The arena the node belongs to, or nullptr for a heap node.
    NodeArena* Arena() const { return arena; }
    // True when ending the node has nothing to do: a plain node of an arena without children, whose
    // texts and storage end with the arena. A parsed tree is mostly such fields.
    bool EndsWithItsArena() const {
        return children == nullptr && arena != nullptr && typeid(*this) == typeid(CTextNode);
    }

  protected:
    struct NullNodeTag {};
    // The null node's own construction: its parent is itself.
    explicit CTextNode(NullNodeTag);

    bool AnyChildContains(const CTextNode* node) const;
    // Releases the children now (used by owners whose storage ends before the base part).
    void DestroyChildren();
    // A copy of the text in the node's storage, in place of `old` (a heap node frees it).
    std::u16string_view StoredText(const char16_t* old, std::u16string_view text);
    void KeepName(std::u16string_view text);
    void KeepValue(std::u16string_view text);

    // A parsed tree is read and released node by node: a node takes one cache line, so that each of
    // them costs one line to make, to read and to release. Texts are kept as start and length.
    COwnedTextNodeContainer* children = nullptr;
    CTextNode* parent;
    NodeArena* arena;
    const char16_t* nameText = nullptr;
    const char16_t* valueText = nullptr;
    uint32_t nameLength : 30 = 0;
    uint32_t flag : 1 = 0;
    uint32_t valueLength = 0;
    int32_t kind = 0;
    int32_t tag = 0;
};

// The top node of a parsed text: kind 4 for good; upward walks stop here.
class CRootTextNode : public CTextNode {
  public:
    explicit CRootTextNode(NodeArena* arena = nullptr);
    const CTextNode* GetRoot() const override { return this; }
    CTextNode* GetRoot() override { return this; }
    CTextNode* GetParent() override;
    void SetKind(int32_t kind) override;
};

// The one node that stands in wherever there is no node.
class CNullTextNode : public CTextNode {
  public:
    static CNullTextNode* Instance();

    const CTextNode* GetRoot() const override { return this; }
    CTextNode* GetRoot() override { return this; }
    const CTextNode* GetParent() const override { return this; }
    CTextNode* GetParent() override { return this; }
    void SetParent(CTextNode* parent, bool addToChildren) override;
    const CTextNodeContainer& GetChildren() const override { return empty_; }
    CTextNodeContainer& GetChildren() override { return empty_; }
    std::u16string_view GetName() const override { return {}; }
    std::u16string_view GetValue() const override { return {}; }
    int32_t GetKind() const override { return 0; }
    bool GetFlag() const override { return false; }
    bool Contains(const CTextNode*) const override { return false; }
    bool IsNull() const override { return true; }
    void SetName(std::u16string_view) override {}
    void SetValue(std::u16string_view) override {}
    void SetKind(int32_t) override {}
    void SetFlag(bool) override {}

  private:
    CNullTextNode();
    CAlwaysEmptyTextNodeContainer empty_;
};

// Inline: every node is made and released with a look at the null node.
inline CNullTextNode* CNullTextNode::Instance() {
    static CNullTextNode instance;
    return &instance;
}

}  // namespace quorix::text
