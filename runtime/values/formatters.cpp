/*
 * Writes typed values as the text of XML schema types and reads binary text back. The base
 * formatter supplies a default for every slot; the others override just the date-time, double or
 * binary slots and inherit the rest. Numeric text comes from the numeric conversions, while the
 * partial date forms take the ticks apart, build their text and hand it to WithTimezone. Type rows
 * reach a formatter through a cell holding a handle, which AsXmlFormatter turns back into the
 * formatter. The formatters have no fields, so their calls need no order.
 */
#include "runtime/values/formatters.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "runtime/values/exception.h"
#include "runtime/values/numeric_conversions.h"

namespace quorix {

// constinit rejects any initialiser that would have to run at start-up, so these objects are ready
// before dynamic initialisers elsewhere use them. The extern declarations in the header give the
// const objects external linkage.
constinit const XmlFormatter kXmlFormatter;
constinit const XmlTimeFormatter kXmlTimeFormatter;
constinit const XmlDateFormatter kXmlDateFormatter;
constinit const XmlGYearFormatter kXmlGYearFormatter;
constinit const XmlGMonthFormatter kXmlGMonthFormatter;
constinit const XmlGDayFormatter kXmlGDayFormatter;
constinit const XmlGYearMonthFormatter kXmlGYearMonthFormatter;
constinit const XmlGMonthDayFormatter kXmlGMonthDayFormatter;
constinit const XmlHexBinaryFormatter kXmlHexBinaryFormatter;
constinit const XmlIntegerFormatter kXmlIntegerFormatter;

// ValueFormatter has no virtual functions but XmlFormatter has, so the handle may hold a different
// address from the whole object. The static_cast in AsXmlFormatter undoes that shift; a
// reinterpret_cast would not.
constinit const ValueFormatter* const kXmlFormatterCell = &kXmlFormatter;
constinit const ValueFormatter* const kXmlTimeFormatterCell = &kXmlTimeFormatter;
constinit const ValueFormatter* const kXmlDateFormatterCell = &kXmlDateFormatter;
constinit const ValueFormatter* const kXmlGYearFormatterCell = &kXmlGYearFormatter;
constinit const ValueFormatter* const kXmlGMonthFormatterCell = &kXmlGMonthFormatter;
constinit const ValueFormatter* const kXmlGDayFormatterCell = &kXmlGDayFormatter;
constinit const ValueFormatter* const kXmlGYearMonthFormatterCell = &kXmlGYearMonthFormatter;
constinit const ValueFormatter* const kXmlGMonthDayFormatterCell = &kXmlGMonthDayFormatter;
constinit const ValueFormatter* const kXmlHexBinaryFormatterCell = &kXmlHexBinaryFormatter;
constinit const ValueFormatter* const kXmlIntegerFormatterCell = &kXmlIntegerFormatter;
// A variable of its own: it designates the same formatter as kXmlFormatterCell, but the two cells
// have different addresses.
constinit const ValueFormatter* const kDefaultFormatterCell = &kXmlFormatter;

namespace {

constexpr std::u16string_view kBase64Alphabet =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";

// The position in the alphabet is the 6-bit value, so 'a' gives 26. "=" is not in the alphabet and
// gives -1, which is why ParseBinary tracks padding separately.
int32_t Base64Value(char16_t c) {
    const size_t at = kBase64Alphabet.find(c);
    return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// A timezone of 0 is present and writes "Z"; only kNoTimezone leaves the text as it is.
NullableString WithTimezone(std::u16string text, const DateTimeValue& value) {
    if (value.timezone != kNoTimezone) AppendTimezone(text, value.timezone);
    return NullableString(std::move(text));
}

}  // namespace

NullableString XmlFormatter::FormatBoolean(bool value) const {
    return NullableString(value ? u"true" : u"false");
}

NullableString XmlFormatter::FormatBinary(std::span<const uint8_t> bytes) const {
    std::u16string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 3 <= size because size - 3 would wrap round for inputs shorter than three
    // bytes.
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text.push_back(kBase64Alphabet[(group >> 18) & 63]);
        text.push_back(kBase64Alphabet[(group >> 12) & 63]);
        text.push_back(kBase64Alphabet[(group >> 6) & 63]);
        text.push_back(kBase64Alphabet[group & 63]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the second is read only if it exists. The single byte
        // 0x66 splits into 25 and 32, giving "Zg" and then two "=".
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0u);
        text.push_back(kBase64Alphabet[(group >> 18) & 63]);
        text.push_back(kBase64Alphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? kBase64Alphabet[(group >> 6) & 63] : u'=');
        text.push_back(u'=');
    }
    return NullableString(std::move(text));
}

NullableString XmlFormatter::FormatString(const NullableString& value) const {
    return value;
}

NullableString XmlFormatter::FormatDouble(double value) const {
    // The qualification matters: an unqualified FormatDouble would find this member and recurse.
    // FormatDuration below needs it for the same reason.
    return quorix::FormatDouble(value);
}

NullableString XmlFormatter::FormatInteger(int64_t value) const {
    return Int64ToText(value);
}

NullableString XmlFormatter::FormatLong(int64_t value) const {
    return Int64ToText(value);
}

NullableString XmlFormatter::FormatDuration(const DurationValue& value) const {
    return NullableString(quorix::FormatDuration(value));
}

NullableString XmlFormatter::FormatDateTime(const DateTimeValue& value) const {
    return FormatDateTimeValue(value, kDateTimeForm);
}

std::vector<uint8_t> XmlFormatter::ParseBinary(std::u16string_view text) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    size_t position = 0;
    const auto skipWhitespace = [&] {
        while (position < text.size() && IsXmlWhitespace(text[position])) ++position;
    };
    for (;;) {
        skipWhitespace();
        // The only way out without an exception lies between groups, so text that ends inside a
        // group always fails.
        if (position == text.size()) break;
        const size_t groupStart = position;
        // The failing part runs from the group's first character up to and including the bad one.
        const auto fail = [&](size_t failEnd) -> void {
            throw StringParseException(u"base64Binary", text.substr(groupStart, failEnd - groupStart));
        };
        int32_t values[4] = {0, 0, 0, 0};
        bool padded[4] = {false, false, false, false};
        for (int k = 0; k < 4; ++k) {
            skipWhitespace();
            // The end passed to fail is exclusive: here there is no bad character to include,
            // while the check below passes position + 1 to take it in.
            if (position == text.size()) fail(position);
            const char16_t c = text[position];
            values[k] = Base64Value(c);
            padded[k] = c == u'=';
            // "=" may stand only in the last two places, and a third "=" needs a fourth.
            const bool allowed = values[k] >= 0 || (padded[k] && k >= 2);
            if (!allowed || (k == 3 && padded[2] && !padded[3])) fail(position + 1);
            ++position;
        }
        // A padded place holds -1, which as an unsigned number would set every bit, so it is
        // replaced by 0. The first two places cannot be padded once the loop is through.
        const uint32_t group = (static_cast<uint32_t>(values[0]) << 18) |
                               (static_cast<uint32_t>(values[1]) << 12) |
                               (padded[2] ? 0u : static_cast<uint32_t>(values[2]) << 6) |
                               (padded[3] ? 0u : static_cast<uint32_t>(values[3]));
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        // Each "=" takes one byte off the group: "Zm8=" gives two bytes, "Zg==" one.
        if (!padded[2]) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (!padded[3]) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

NullableString XmlTimeFormatter::FormatDateTime(const DateTimeValue& value) const {
    std::u16string text;
    AppendTimeOfDay(text, value.ticks);
    return WithTimezone(std::move(text), value);
}

NullableString XmlDateFormatter::FormatDateTime(const DateTimeValue& value) const {
    return FormatDateTimeValue(value, kDateForm);
}

NullableString XmlGYearFormatter::FormatDateTime(const DateTimeValue& value) const {
    std::u16string text;
    AppendYear(text, TicksToDate(value.ticks).year);
    return WithTimezone(std::move(text), value);
}

NullableString XmlGMonthFormatter::FormatDateTime(const DateTimeValue& value) const {
    std::u16string text = u"--";
    // The two hyphens stand for the omitted year, and the width of 2 turns March into "--03".
    AppendPaddedNumber(text, static_cast<uint64_t>(TicksToDate(value.ticks).month), 2);
    return WithTimezone(std::move(text), value);
}

NullableString XmlGDayFormatter::FormatDateTime(const DateTimeValue& value) const {
    std::u16string text = u"---";
    AppendPaddedNumber(text, static_cast<uint64_t>(TicksToDate(value.ticks).day), 2);
    return WithTimezone(std::move(text), value);
}

NullableString XmlGYearMonthFormatter::FormatDateTime(const DateTimeValue& value) const {
    const CalendarDate date = TicksToDate(value.ticks);
    std::u16string text;
    AppendYear(text, date.year);
    text.push_back(u'-');
    AppendPaddedNumber(text, static_cast<uint64_t>(date.month), 2);
    return WithTimezone(std::move(text), value);
}

NullableString XmlGMonthDayFormatter::FormatDateTime(const DateTimeValue& value) const {
    const CalendarDate date = TicksToDate(value.ticks);
    std::u16string text = u"--";
    AppendPaddedNumber(text, static_cast<uint64_t>(date.month), 2);
    text.push_back(u'-');
    AppendPaddedNumber(text, static_cast<uint64_t>(date.day), 2);
    return WithTimezone(std::move(text), value);
}

NullableString XmlHexBinaryFormatter::FormatBinary(std::span<const uint8_t> bytes) const {
    std::u16string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        // The high half goes first: 171 is 10 * 16 + 11 and becomes "AB".
        text.push_back(kHexDigits[b >> 4]);
        text.push_back(kHexDigits[b & 15]);
    }
    return NullableString(std::move(text));
}

// Whitespace is accepted around the digits but not between them. The loop stops at the first
// character that is not a hex digit, and the check after it decides whether only whitespace was
// left.
std::vector<uint8_t> XmlHexBinaryFormatter::ParseBinary(std::u16string_view text) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    size_t position = SkipWhitespace(text, 0);
    while (position < text.size() && HexValue(text[position]) >= 0) {
        // A missing second digit and a wrong one both become -1, so "01A" and "0G" fail alike.
        const int32_t low = position + 1 < text.size() ? HexValue(text[position + 1]) : -1;
        if (low < 0) throw StringParseException(u"hexBinary", text);
        bytes.push_back(static_cast<uint8_t>(HexValue(text[position]) * 16 + low));
        position += 2;
    }
    if (SkipWhitespace(text, position) != text.size()) throw StringParseException(u"hexBinary", text);
    return bytes;
}

NullableString XmlIntegerFormatter::FormatDouble(double value) const {
    // Truncation toward zero; values no 64-bit integer can hold saturate, NaN gives 0.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    int64_t whole = 0;
    // NaN has to be tested first, because it compares false with both limits and would reach the
    // cast. The limits differ in kind: 2^63 is one too large for int64_t, hence >=, while -2^63
    // fits exactly, hence the strict <.
    if (std::isnan(value)) {
        whole = 0;
    } else if (value >= kTwoTo63) {
        whole = std::numeric_limits<int64_t>::max();
    } else if (value < -kTwoTo63) {
        whole = std::numeric_limits<int64_t>::min();
    } else {
        // Only values in range arrive here; converting any other double to int64_t is undefined
        // behaviour. -2.9 becomes -2.
        whole = static_cast<int64_t>(value);
    }
    return Int64ToText(whole);
}

}  // namespace quorix
