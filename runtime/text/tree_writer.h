#pragma once
// Text helpers of writing a tree back as text.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorix::text::trel {

// Makes the text exactly n lines, each ended by a line break: cut after the n-th break, or CR LF
// appended for each missing one. Nothing for n of 0 or less.
void EnsureLines(std::u16string& text, int32_t n);

// Two texts side by side, line by line: the part line (without its break) cut and padded to w, then
// the rest line; with w below 0 the part line whole and the rest line right-aligned in -w characters.
std::u16string JoinColumns(std::u16string_view part, std::u16string_view rest, int32_t w);

}  // namespace quorix::text::trel
