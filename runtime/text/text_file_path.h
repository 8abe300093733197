#pragma once
// File paths cross between the system's bytes and the engine's UTF-16. The two directions are exact
// inverses for any byte path: valid UTF-8 becomes its characters, and every byte that is not part of
// valid UTF-8 becomes the lone surrogate U+DC80 + (byte - 0x80), which narrows back to that byte.

#include <string>
#include <string_view>

namespace quorix::text::trel {

std::u16string WidenPath(std::string_view bytes);
std::string NarrowPath(std::u16string_view path);

}  // namespace quorix::text::trel
