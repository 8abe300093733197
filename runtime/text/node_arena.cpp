#include "runtime/text/node_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace quorix::text {

namespace {
constexpr size_t kFirstBlock = 32 * 1024;
// Blocks stay small: a chunk's tree wastes little of its last one.
constexpr size_t kLargestBlock = 256 * 1024;
constexpr size_t kSpareBytes = 8 * 1024 * 1024;

// Blocks of arenas that ended, for the next ones: a run parses one chunk after another, and giving
// the blocks back each time would return them to the system and fault them in again. Each thread keeps
// those of the trees that ended on it, the thread that parsed them: no thread waits for another's.
struct SpareBlocks {
    std::vector<void*> blocks;
    std::vector<size_t> sizes;
    size_t bytes = 0;
    ~SpareBlocks() {
        for (void* block : blocks) std::free(block);
    }
};

SpareBlocks& Spare() {
    thread_local SpareBlocks spare;
    return spare;
}

}  // namespace

NodeArena::~NodeArena() {
    SpareBlocks& spare = Spare();
    while (last_ != nullptr) {
        Block* previous = last_->previous;
        if (spare.bytes + last_->size <= kSpareBytes) {
            spare.blocks.push_back(last_);
            spare.sizes.push_back(last_->size);
            spare.bytes += last_->size;
        } else {
            std::free(last_);
        }
        last_ = previous;
    }
}

void* NodeArena::AllocateInNewBlock(size_t size, size_t alignment) {
    // Blocks grow with the document, so their number stays logarithmic in its size.
    size_t blockSize = last_ == nullptr ? kFirstBlock : std::min(last_->size * 2, kLargestBlock);
    blockSize = std::max(blockSize, size + alignment + sizeof(Block));
    Block* block = nullptr;
    {
        SpareBlocks& spare = Spare();
        for (size_t i = spare.blocks.size(); i-- > 0;) {
            if (spare.sizes[i] != blockSize) continue;
            block = static_cast<Block*>(spare.blocks[i]);
            spare.blocks.erase(spare.blocks.begin() + static_cast<std::ptrdiff_t>(i));
            spare.sizes.erase(spare.sizes.begin() + static_cast<std::ptrdiff_t>(i));
            spare.bytes -= blockSize;
            break;
        }
    }
    if (block == nullptr) block = static_cast<Block*>(std::malloc(blockSize));
    if (block == nullptr) throw std::bad_alloc();
    block->previous = last_;
    block->size = blockSize;
    last_ = block;
    reserved_ += blockSize;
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
