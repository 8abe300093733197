/*
 * Converts integers, doubles and booleans to and from XML text. The integer parsers collect sign
 * and magnitude first, then reject trailing text and last check the range of the type. Doubles are
 * read and scaled in plain double arithmetic, and written with 15 significant digits that are then
 * shortened for as long as ParseDouble still reads the same value. Writing therefore depends on
 * reading: a change to the rounding in ParseDouble can change the text FormatDouble gives.
 */
#include "runtime/values/numeric_conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "runtime/values/exception.h"

namespace quorix {

namespace {

constexpr uint64_t kMaxUint64 = std::numeric_limits<uint64_t>::max();

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Magnitude, sign and position after an integer text, with the trailing-text check of the parsers.
DecimalDigits ScanInteger(std::u16string_view text, std::u16string_view typeName) {
    DecimalDigits digits = ParseDecimalDigits(text, SkipWhitespace(text, 0));
    // Comes before any range check, so a text that is both malformed and too large is reported as
    // malformed.
    if (SkipWhitespace(text, digits.end) != text.size()) throw StringParseException(typeName, text);
    return digits;
}

template <typename Int>
Int ParseSigned(std::u16string_view text, std::u16string_view typeName) {
    const DecimalDigits d = ScanInteger(text, typeName);
    const auto positiveLimit = static_cast<uint64_t>(std::numeric_limits<Int>::max());
    // The negative side reaches one further: for int32_t the limit is 2147483647, or 2147483648
    // after a minus sign.
    const uint64_t limit = d.positive ? positiveLimit : positiveLimit + 1;
    if (d.overflow || d.magnitude > limit) throw OutOfRangeException(u"string", typeName, text);
    if (d.positive) return static_cast<Int>(d.magnitude);
    // Negating in unsigned arithmetic keeps the most negative value well-defined.
    return static_cast<Int>(static_cast<int64_t>(0 - d.magnitude));
}

// The decimal exponent of a finite, positive a: the e with 10^e <= a < 10^(e+1), exactly.
int32_t DecimalExponent(double a) {
    // Large enough for the longer pass below: one digit, the point, 780 digits and the exponent.
    char buffer[1100];
    // The shortest round-trip text has the right exponent unless its digits are a lone "1": then a may
    // lie just below that power of ten, and only the exact expansion tells.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    // 1e23 shows the need: the nearest double lies slightly below 10^23 but its shortest text is
    // "1e+23". The full expansion starts with 9.99 and gives the right exponent, 22.
    if (text.compare(0, 2, "1e") == 0) {
        result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 780);
        text.assign(buffer, result.ptr);
    }
    const size_t ePos = text.find('e');
    int32_t e = 0;
    // from_chars accepts a minus sign but no plus sign, so a "+" has to be stepped over.
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(), e);
    return e;
}

// value times 10^exponent in double arithmetic, one factor 10^(2^k) for each set bit k of |exponent|
// (the factors squared from 10 up), multiplying for a positive exponent and dividing for a negative one.
double ScaleByPowerOfTen(double value, int32_t exponent) {
    // Unsigned subtraction gives the magnitude without overflowing, even for the smallest int32_t.
    const uint32_t bits =
        exponent < 0 ? 0u - static_cast<uint32_t>(exponent) : static_cast<uint32_t>(exponent);
    double power = 10.0;
    for (int k = 0; k < 16; ++k) {
        // For exponent 5, binary 101, the value is scaled by 10 and then by 10^4. The order of the
        // factors affects rounding.
        if ((bits >> k) & 1u) value = exponent >= 0 ? value * power : value / power;
        // From 10^512 on the factor is infinite. It counts only if its bit is set, and then takes
        // a finite nonzero value to infinity or to zero.
        power *= power;
    }
    return value;
}

// The 15 significant digits of a (finite, positive): floor(a * 10^(14 - e) + 0.5) computed in double,
// and the decimal exponent e of the first digit.
void SignificantDigits15(double a, std::string& digits, int32_t& exponent) {
    int32_t e = DecimalExponent(a);
    double m = std::floor(ScaleByPowerOfTen(a, 14 - e) + 0.5);
    // Rounding can carry into a sixteenth digit: 9.999999999999999 scales and rounds to 10^15.
    // Resetting to 10^14 and raising the exponent keeps 15 digits and makes the result 10.
    if (m >= 1e15) {
        m = 1e14;
        ++e;
    }
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(m));
    digits.assign(buffer, result.ptr);
    exponent = e;
}

NullableString Ascii(const std::string& text) {
    return NullableString(std::u16string(text.begin(), text.end()));
}

}  // namespace

bool IsXmlWhitespace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The result never exceeds text.size(), even for a position past the end, so callers test for
// "nothing left" by comparing with the size.
size_t SkipWhitespace(std::u16string_view text, size_t position) {
    while (position < text.size() && IsXmlWhitespace(text[position])) ++position;
    return position < text.size() ? position : text.size();
}

bool IsDigitAt(std::u16string_view text, size_t position) {
    return position < text.size() && IsDigit(text[position]);
}

bool MatchesWordToEnd(std::u16string_view word, std::u16string_view text, size_t position) {
    // The position is checked first because the subtraction would wrap round if it lay past the
    // end.
    if (position > text.size() || text.size() - position < word.size()) return false;
    if (text.substr(position, word.size()) != word) return false;
    return SkipWhitespace(text, position + word.size()) == text.size();
}

// Raises nothing itself; it reports overflow and the end position, and the callers judge both.
DecimalDigits ParseDecimalDigits(std::u16string_view text, size_t position) {
    DecimalDigits d;
    if (position >= text.size()) {
        d.end = position;
        return d;
    }
    if (text[position] == u'+') {
        ++position;
    } else if (text[position] == u'-') {
        d.positive = false;
        ++position;
    }
    while (IsDigitAt(text, position)) {
        const auto digit = static_cast<uint64_t>(text[position] - u'0');
        // Tests magnitude * 10 + digit against the maximum without computing it. With magnitude
        // 1844674407370955161 a digit 5 still fits, a 6 does not. After an overflow the digits are
        // still consumed, so that end is right.
        if (d.overflow || d.magnitude > (kMaxUint64 - digit) / 10) {
            d.overflow = true;
        } else {
            d.magnitude = d.magnitude * 10 + digit;
        }
        ++position;
    }
    // The fraction is passed over without affecting the magnitude, so "12.9" gives 12.
    if (position < text.size() && text[position] == u'.') {
        ++position;
        while (IsDigitAt(text, position)) ++position;
    }
    d.end = position;
    return d;
}

int32_t ParseInt(std::u16string_view text) {
    return ParseSigned<int32_t>(text, u"int");
}

int64_t ParseLong(std::u16string_view text) {
    return ParseSigned<int64_t>(text, u"long");
}

double ParseDouble(std::u16string_view text) {
    size_t position = SkipWhitespace(text, 0);
    if (position == text.size()) return 0.0;
    // Tested before the sign is taken, so "-NaN" is not accepted; INF is tested after it and may
    // carry either sign.
    if (MatchesWordToEnd(u"NaN", text, position)) return std::numeric_limits<double>::quiet_NaN();
    bool negative = false;
    if (text[position] == u'+') {
        ++position;
    } else if (text[position] == u'-') {
        negative = true;
        ++position;
    }
    if (MatchesWordToEnd(u"INF", text, position)) {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }

    // The digits accumulate in a double, rounded at every step; the fraction contributes at most 17
    // digits after its trailing zeros are dropped.
    double mantissa = 0.0;
    int64_t exponent10 = 0;
    while (IsDigitAt(text, position)) {
        mantissa = mantissa * 10.0;
        mantissa = mantissa + static_cast<double>(text[position] - u'0');
        ++position;
    }
    if (position < text.size() && text[position] == u'.') {
        ++position;
        const size_t runStart = position;
        while (IsDigitAt(text, position)) ++position;
        size_t runEnd = position;
        while (runEnd > runStart && text[runEnd - 1] == u'0') --runEnd;
        constexpr size_t kFractionDigits = 17;
        if (runEnd - runStart > kFractionDigits) runEnd = runStart + kFractionDigits;
        for (size_t i = runStart; i < runEnd; ++i) {
            mantissa = mantissa * 10.0;
            mantissa = mantissa + static_cast<double>(text[i] - u'0');
            // Each fraction digit taken into the mantissa lowers the exponent by one: "1.25"
            // becomes 125 with exponent -2.
            --exponent10;
        }
    }
    if (position < text.size() && (text[position] == u'e' || text[position] == u'E')) {
        const DecimalDigits e = ParseDecimalDigits(text, position + 1);
        constexpr uint64_t kExponentCap = 1'000'000;
        const auto magnitude =
            static_cast<int64_t>(e.overflow || e.magnitude > kExponentCap ? kExponentCap : e.magnitude);
        // The cap keeps this sum far from overflow yet well beyond the scaled range. "1.5e3" has
        // mantissa 15 and exponent -1 + 3 = 2, which gives 1500.
        exponent10 += e.positive ? magnitude : -magnitude;
        position = e.end;
    }
    if (SkipWhitespace(text, position) != text.size()) throw StringParseException(u"double", text);

    // Only exponents below 2^16 are scaled; a larger one decides alone between zero and infinity.
    constexpr int64_t kScaledExponents = 65536;
    double magnitude = 0.0;
    // A zero mantissa is settled first, so "0e99999" is zero; multiplying it by an infinite factor
    // would give NaN.
    if (mantissa == 0.0 || exponent10 <= -kScaledExponents) {
        magnitude = 0.0;
    } else if (exponent10 >= kScaledExponents) {
        magnitude = std::numeric_limits<double>::infinity();
    } else {
        magnitude = ScaleByPowerOfTen(mantissa, static_cast<int32_t>(exponent10));
    }
    return negative ? -magnitude : magnitude;
}

NullableString FormatDouble(double value) {
    // The special values go first because the digit extraction needs a finite, positive number.
    // Both zeros are written "0".
    if (std::isnan(value)) return NullableString(u"NaN");
    if (value == -std::numeric_limits<double>::infinity()) return NullableString(u"-INF");
    if (value == std::numeric_limits<double>::infinity()) return NullableString(u"INF");
    if (value == 0.0) return NullableString(u"0");

    const bool negative = value < 0;
    std::string text;
    int32_t e = 0;
    SignificantDigits15(negative ? -value : value, text, e);
    // Pads to e + 2 digits, so that at least one digit follows the point inserted below.
    if (e >= 14) text.append(static_cast<size_t>(e - 13), '0');
    if (e < 0) {
        // For 0.05 the exponent is -2: two zeros go in front and the point after the first, giving
        // "0.05" and trailing zeros.
        text.insert(0, static_cast<size_t>(-e), '0');
        e = 0;
    }
    text.insert(static_cast<size_t>(e) + 1, 1, '.');
    if (negative) text.insert(0, 1, '-');

    for (;;) {
        // Zeros are dropped only down to the point, so those of "100." stay.
        if (text.back() == '0') {
            text.pop_back();
            continue;
        }
        if (text.back() == '.') {
            text.pop_back();
            break;
        }
        // Drops a last digit that ParseDouble does not need to get the same value back.
        std::string shorter = text.substr(0, text.size() - 1);
        if (ParseDouble(std::u16string(shorter.begin(), shorter.end())) != value) break;
        text = std::move(shorter);
    }
    return Ascii(text);
}

NullableString Int64ToText(int64_t value) {
    // The longest text, that of the smallest int64_t, has 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Ascii(std::string(buffer, result.ptr));
}

NullableString IntToText(int32_t value) {
    return Int64ToText(value);
}

NullableString BooleanToString(bool value) {
    return NullableString(value ? u"true" : u"false");
}

bool StringToBoolean(const NullableString& value) {
    // Case and whitespace count, so "FALSE" and " 0" are true. The value from Null() holds empty
    // text and is false.
    return !(value.value == u"false" || value.value.empty() || value.value == u"0");
}

}  // namespace quorix
