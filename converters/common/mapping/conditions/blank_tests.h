#pragma once
// The three tests that decide whether a field counts as blank. They give the outcome of the runtime's
// string functions (zeros replaced by blanks, whitespace collapsed, compared with "") without making
// the intermediate texts.

#include <string_view>

namespace quorix::mapping {

// Only zeros and whitespace (space, TAB, LF, CR): "0", "000", " 0 0", "" are blank.
bool IsTextBlank(std::u16string_view text);
// Only whitespace: zeros count as content.
bool IsTrimBlank(std::u16string_view text);
// `whenBlank` for a trim-blank text, else the text, parsed as a double and rounded up, equals 0.
// Throws the double parser's failure for a text that is neither blank nor a number.
bool IsZero(std::u16string_view text, std::u16string_view whenBlank = u"0");

}  // namespace quorix::mapping
