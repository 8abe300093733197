#pragma once
// The sets of live nodes: a process-wide one, and one of its own for each thread that a RegistryScope
// gives one. Every node of a parsed tree is created through its thread's registry and released through
// it, so that each node is deleted exactly once: releasing a node deletes its subtree and unregisters
// every node in it. Nodes still in the process-wide registry at process exit are deleted then.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorix::text {

class CTextNode;
class CTextNodeContainer;
class CRootTextNode;
class NodeArena;

// A set of node addresses. Addresses are kept by the memory page they lie in: one entry per page, with a
// bit for each node position in it. The nodes of a document lie in a few hundred pages of its arena,
// so the entries being used stay in the processor's cache, and registering and unregistering a node is
// a short lookup and a bit; neither allocates once the pages have been seen.
class TextNodeRegistry {
  public:
    // A node's address is a multiple of its size (a cache line): one bit per such position.
    static constexpr unsigned kPositionBits = 6;

    TextNodeRegistry() = default;
    TextNodeRegistry(const TextNodeRegistry&) = delete;
    TextNodeRegistry& operator=(const TextNodeRegistry&) = delete;

    // A tree is made and released in order: the page met last is tried first, where the call is made.
    void Insert(CTextNode* node) {
        const auto address = reinterpret_cast<uintptr_t>(node);
        Page* page = lastPage_;
        if (page == nullptr || page->number != address >> kPageBits) page = &FindOrAdd(address >> kPageBits);
        const uint64_t bit = BitOf(address);
        uint64_t& word = page->bits[WordOf(address)];
        if ((word & bit) != 0) return;
        word |= bit;
        ++page->count;
        ++count_;
    }
    bool Erase(const CTextNode* node) {
        const auto address = reinterpret_cast<uintptr_t>(node);
        Page* page = lastPage_;
        if (page == nullptr || page->number != address >> kPageBits) {
            if (node == nullptr) return false;
            page = Find(address >> kPageBits);
            if (page == nullptr) return false;
        }
        const uint64_t bit = BitOf(address);
        uint64_t& word = page->bits[WordOf(address)];
        if ((word & bit) == 0) return false;
        word &= ~bit;
        --page->count;
        --count_;
        return true;
    }
    bool Contains(const CTextNode* node) const;
    size_t Count() const { return count_; }
    std::vector<CTextNode*> Snapshot() const;

  private:
    static constexpr unsigned kPageBits = 12;
    static constexpr size_t kWordsPerPage = ((size_t{1} << kPageBits) >> kPositionBits) / 64;

    struct Page {
        uintptr_t number = 0;  // 0: a free entry (no node lies in the first page)
        size_t count = 0;      // registered nodes in the page; an entry stays when it drops to 0
        uint64_t bits[kWordsPerPage] = {};
    };

    // The word of a node's page that holds its bit, and the bit.
    static size_t WordOf(uintptr_t address) {
        return static_cast<size_t>((address & ((uintptr_t{1} << kPageBits) - 1)) >> kPositionBits) / 64;
    }
    static uint64_t BitOf(uintptr_t address) { return uint64_t{1} << ((address >> kPositionBits) % 64); }
    Page* Find(uintptr_t number) const;
    Page& FindOrAdd(uintptr_t number);
    void Rebuild(size_t capacity);

    std::vector<Page> pages_;
    mutable Page* lastPage_ = nullptr;  // the page met last: a tree is made and released in order
    size_t used_ = 0;                   // entries taken, also those whose count is 0
    size_t count_ = 0;
};

// The registry that nodes made on this thread go to: the process-wide one, created on first use (its
// clean-up runs at process exit), unless a RegistryScope gives the thread one of its own.
TextNodeRegistry& NodeRegistry();

// For its lifetime, the calling thread's nodes go to `registry`: a thread that parses and maps texts of
// its own registers their nodes apart, and they leave it again as each text's tree is released.
class RegistryScope {
  public:
    explicit RegistryScope(TextNodeRegistry& registry);
    ~RegistryScope();
    RegistryScope(const RegistryScope&) = delete;
    RegistryScope& operator=(const RegistryScope&) = delete;

  private:
    TextNodeRegistry* previous_;
};

// A new registered node with that name (kind 0, empty value), attached to the parent's children. It
// takes the parent's storage: a child of a parsed node lives in its document's arena.
CTextNode* CreateChildNode(TextNodeRegistry& registry, CTextNode* parent, std::u16string_view name);
// The same, for a name whose text outlives the node: a node of an arena uses it as it is.
CTextNode* CreateChildNodeSharingName(TextNodeRegistry& registry, CTextNode* parent,
                                      std::u16string_view name);
// A new registered field node in the arena, named and valued with texts that outlive it, appended to
// `siblings`, the children of `parent`: a fixed-width record's fields, made one after the other.
CTextNode* CreateFieldNode(TextNodeRegistry& registry, NodeArena& arena, CTextNode* parent,
                           CTextNodeContainer& siblings, std::u16string_view lastingName,
                           std::u16string_view lastingValue, int32_t kind);
// A new registered node with that name (kind 0, empty value) in the arena, whose parent is `parent`
// but which is not yet among its children: the parent's list is the parser's to change, and the node
// joins it with SetParent(parent, true).
CTextNode* CreateDetachedChildNode(TextNodeRegistry& registry, NodeArena& arena, CTextNode* parent,
                                   std::u16string_view name);
// A new registered, unattached root node (empty name, kind 4); with an arena, it lives there.
CRootTextNode* CreateRootNode(TextNodeRegistry& registry, NodeArena* arena = nullptr);
// Deletes a registered node with its subtree and sets the slot to the null node; an unregistered
// pointer and the null node are left alone.
void ReleaseNode(CTextNode*& slot, TextNodeRegistry& registry);
// Deletes every node still registered, each once, and empties the registry.
void DeleteRegisteredNodes();
// Number of live registered nodes (for checks that a document released its tree).
size_t RegisteredNodeCount();

}  // namespace quorix::text
