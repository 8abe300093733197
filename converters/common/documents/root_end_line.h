#pragma once
// The joining of saved documents stops at the line that begins with the root end tag.

#include <cstdint>
#include <string_view>

// 0 when text equals rootEndTag as a whole (same characters, same length), non-zero otherwise.
int32_t IsRootEndLine(std::string_view text, std::string_view rootEndTag);

// True when the line begins with rootEndTag (its first characters compared with IsRootEndLine).
bool BeginsWithRootEnd(std::string_view line, std::string_view rootEndTag);
