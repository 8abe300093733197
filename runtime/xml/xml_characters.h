#pragma once
// The characters XML 1.0 can carry: TAB, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD, and surrogate pairs.

#include <string_view>

namespace quorix {

// Throws ValueNotRepresentableException naming the first character that XML 1.0 cannot carry
// (e.g. "Character U+0001 cannot be written as XML text").
void CheckXmlCharacters(std::u16string_view text);

}  // namespace quorix
