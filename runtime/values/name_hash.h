#pragma once
// The hash by which names are found: the text engine's name tables key nodes by it, and a schema row
// carries the hash of its local name, computed with the row, so that a lookup by row hashes nothing.

#include <cstdint>
#include <string_view>

namespace quorix {

// FNV-1a over the UTF-16 units, with a final mix so that the low bits, which pick a table slot, depend
// on every unit.
constexpr uint32_t NameHash(std::u16string_view name) {
    uint32_t h = 2166136261u;
    for (const char16_t c : name) {
        h ^= c;
        h *= 16777619u;
    }
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

}  // namespace quorix
