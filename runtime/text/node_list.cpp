/*
 * Keeps child pointers in one contiguous block, taken from the arena or the heap as fixed when the
 * list is made. Additions make room first, and Grow copies the pointers to a larger block; the
 * nodes themselves are neither created nor deleted here.
 */
#include "runtime/text/node_list.h"

#include <algorithm>
#include <cstring>

#include "runtime/text/node_arena.h"

namespace quorix::text {

NodeList::~NodeList() {
    if (arena_ == nullptr) delete[] data_;
}

void NodeList::Grow(size_t minimum) {
    // Single additions give 4, 8, 16; a request for 10 at capacity 4 gives 10.
    size_t capacity = std::max<size_t>({minimum, capacity_ * 2, 4});
    CTextNode** data =
        arena_ != nullptr
            ? static_cast<CTextNode**>(arena_->Allocate(capacity * sizeof(CTextNode*), alignof(CTextNode*)))
            : new CTextNode*[capacity];
    if (size_ != 0) std::memcpy(data, data_, size_ * sizeof(CTextNode*));
    if (arena_ == nullptr) delete[] data_;
    data_ = data;
    capacity_ = capacity;
}

void NodeList::PushBack(CTextNode* node) {
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = node;
}

void NodeList::Insert(size_t index, CTextNode* node) {
    if (index >= size_) {
        PushBack(node);
        return;
    }
    if (size_ == capacity_) Grow(size_ + 1);
    std::memmove(data_ + index + 1, data_ + index, (size_ - index) * sizeof(CTextNode*));
    data_[index] = node;
    ++size_;
}

void NodeList::Assign(const NodeList& other) {
    if (&other == this) return;
    // Emptied first, so that Grow does not copy pointers about to be overwritten.
    size_ = 0;
    if (other.size_ > capacity_) Grow(other.size_);
    if (other.size_ != 0) std::memcpy(data_, other.data_, other.size_ * sizeof(CTextNode*));
    size_ = other.size_;
}

}  // namespace quorix::text
