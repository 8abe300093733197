#pragma once
// The growable list of child pointers of a container. A list that belongs to a parsed document takes
// its storage from the document's arena (an outgrown block simply stays there); any other list uses the
// heap.

#include <cstddef>
#include <cstdint>

namespace quorix::text {

class CTextNode;
class NodeArena;

class NodeList {
  public:
    explicit NodeList(NodeArena* arena = nullptr) : arena_(arena) {}
    ~NodeList();
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;

    // The arena that holds the list, or nullptr for a heap list.
    NodeArena* Arena() const { return arena_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    CTextNode* operator[](size_t index) const { return data_[index]; }
    CTextNode*& operator[](size_t index) { return data_[index]; }
    CTextNode* const* begin() const { return data_; }
    CTextNode* const* end() const { return data_ + size_; }

    void PushBack(CTextNode* node);
    // Room for `capacity` children without growing: a record knows its field count before its fields.
    void Reserve(size_t capacity) {
        if (capacity > capacity_) Grow(capacity);
    }
    // index at or beyond the end appends.
    void Insert(size_t index, CTextNode* node);
    void Clear() { size_ = 0; }
    // Makes this list a copy of `other` (storage of this list's own kind).
    void Assign(const NodeList& other);

  private:
    void Grow(size_t minimum);

    NodeArena* arena_;
    CTextNode** data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace quorix::text
