#pragma once
// Bump storage for the nodes, child lists and texts of one parsed document. Memory comes in blocks
// that grow up to a bound and is given back all at once when the arena ends, so a parsed node costs no
// allocation of its own. Objects placed here are destroyed by their owner; the arena only frees memory.

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

namespace quorix::text {

class NodeArena {
  public:
    NodeArena() = default;
    ~NodeArena();
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    // Every node, child list and text of a parse comes from here: the step within the current block is
    // made where it is called.
    void* Allocate(size_t size, size_t alignment) {
        if (next_ != nullptr) {
            const auto aligned =
                (reinterpret_cast<uintptr_t>(next_) + alignment - 1) & ~(uintptr_t{alignment} - 1);
            if (aligned + size <= reinterpret_cast<uintptr_t>(limit_)) {
                next_ = reinterpret_cast<char*>(aligned + size);
                return reinterpret_cast<void*>(aligned);
            }
        }
        return AllocateInNewBlock(size, alignment);
    }

    template <class T, class... Args>
    T* New(Args&&... args) {
        return ::new (Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    }

    // A copy of the text that lives as long as the arena; the empty text needs no storage.
    std::u16string_view CopyText(std::u16string_view text);

  private:
    void* AllocateInNewBlock(size_t size, size_t alignment);

    struct Block {
        Block* previous;
        size_t size;
    };

    Block* last_ = nullptr;
    char* next_ = nullptr;
    char* limit_ = nullptr;
};

}  // namespace quorix::text
