#pragma once
// Text to number and number to text, locale-free. Parsing is lenient about zero (a text without digits
// is 0) and strict about trailing text (anything but whitespace after the number is a parse error).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/values/nullable_string.h"

namespace quorix {

// Space, TAB, LF and CR: the only whitespace of the value conversions.
bool IsXmlWhitespace(char16_t c);

// First position at or after `position` that is not whitespace, or the end of the text.
size_t SkipWhitespace(std::u16string_view text, size_t position);
bool IsDigitAt(std::u16string_view text, size_t position);
// The text holds exactly `word` at `position` (case-sensitive), then only whitespace to the end.
bool MatchesWordToEnd(std::u16string_view word, std::u16string_view text, size_t position);

struct DecimalDigits {
    uint64_t magnitude = 0;
    bool positive = true;
    size_t end = 0;  // just after the digits and an ignored fraction
    bool overflow = false;
};

// An optional sign, decimal digits, and an optional "." with digits that are skipped.
DecimalDigits ParseDecimalDigits(std::u16string_view text, size_t position);

// Throw StringParseException ("int"/"long"/"double") or OutOfRangeException ("string" to "int"/"long"),
// with the whole text in the message. A fraction is dropped by the integer parsers.
int32_t ParseInt(std::u16string_view text);
int64_t ParseLong(std::u16string_view text);
// The digits accumulate in a double, rounded at each step, and the power of ten is applied as a chain
// of rounded factors, so the result may lie a unit in the last place away from the nearest double.
double ParseDouble(std::u16string_view text);

// The XSD text of a double: "NaN", "INF", "-INF", "0", else at most 15 significant digits (rounded in
// double arithmetic, then cut while the shorter text still parses back to the value), no exponent.
NullableString FormatDouble(double value);
NullableString Int64ToText(int64_t value);
NullableString IntToText(int32_t value);
// "true" or "false".
NullableString BooleanToString(bool value);
// False for exactly "false", the empty text and "0", true for every other text; the null flag is not
// read.
bool StringToBoolean(const NullableString& value);

}  // namespace quorix
