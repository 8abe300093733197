#include "runtime/text/node_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quorix::text {

namespace {
constexpr size_t kFirstBlock = 32 * 1024;
// Blocks stay small: a chunk's tree wastes little of its last one.
constexpr size_t kLargestBlock = 256 * 1024;
}  // namespace

NodeArena::~NodeArena() {
    while (last_ != nullptr) {
        Block* previous = last_->previous;
        std::free(last_);
        last_ = previous;
    }
}

void* NodeArena::AllocateInNewBlock(size_t size, size_t alignment) {
    // Blocks double up to the largest size and keep it from then on: past a few small ones, a document
    // takes one block per kLargestBlock bytes of its nodes and texts.
    size_t blockSize = last_ == nullptr ? kFirstBlock : std::min(last_->size * 2, kLargestBlock);
    blockSize = std::max(blockSize, size + alignment + sizeof(Block));
    auto* block = static_cast<Block*>(std::malloc(blockSize));
    if (block == nullptr) throw std::bad_alloc();
    block->previous = last_;
    block->size = blockSize;
    last_ = block;
    next_ = reinterpret_cast<char*>(block) + sizeof(Block);
    limit_ = reinterpret_cast<char*>(block) + blockSize;
    return Allocate(size, alignment);  // the block is sized for it with its alignment
}

std::u16string_view NodeArena::CopyText(std::u16string_view text) {
    if (text.empty()) return {};
    auto* copy = static_cast<char16_t*>(Allocate(text.size() * sizeof(char16_t), alignof(char16_t)));
    std::memcpy(copy, text.data(), text.size() * sizeof(char16_t));
    return {copy, text.size()};
}

}  // namespace quorix::text
