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
    if (SkipWhitespace(text, digits.end) != text.size()) throw StringParseException(typeName, text);
    return digits;
}

template <typename Int>
Int ParseSigned(std::u16string_view text, std::u16string_view typeName) {
    const DecimalDigits d = ScanInteger(text, typeName);
    const auto positiveLimit = static_cast<uint64_t>(std::numeric_limits<Int>::max());
    const uint64_t limit = d.positive ? positiveLimit : positiveLimit + 1;
    if (d.overflow || d.magnitude > limit) throw OutOfRangeException(u"string", typeName, text);
    if (d.positive) return static_cast<Int>(d.magnitude);
    // Negating in unsigned arithmetic keeps the most negative value well-defined.
    return static_cast<Int>(static_cast<int64_t>(0 - d.magnitude));
}

// Exact conversion of a decimal significand (ASCII digits, no leading zeros, not empty) times a power
// of ten; a result beyond the double range is infinity, one below it zero.
double DecimalToDouble(const std::string& digits, int64_t exponent10) {
    std::string text = digits;
    text.push_back('e');
    text.append(std::to_string(exponent10));
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        const int64_t leadingExponent = exponent10 + static_cast<int64_t>(digits.size()) - 1;
        return leadingExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// The 15 significant digits of a (finite, positive) rounded half up, and the decimal exponent of the
// first of them.
void SignificantDigits15(double a, std::string& digits, int32_t& exponent) {
    char buffer[1100];
    // The shortest round-trip text; when it has at most 15 digits it is already the 15-digit rounding.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
    std::string shortest(buffer, result.ptr);
    size_t ePos = shortest.find('e');
    std::string mantissa = shortest.substr(0, ePos);
    std::string sig;
    for (char c : mantissa)
        if (c != '.') sig.push_back(c);
    int32_t e = 0;
    std::from_chars(shortest.data() + ePos + 1 + (shortest[ePos + 1] == '+' ? 1 : 0),
                    shortest.data() + shortest.size(), e);
    if (sig.size() <= 15) {
        sig.resize(15, '0');
        digits = sig;
        exponent = e;
        return;
    }
    // Otherwise round the exact expansion (767 significant digits suffice for any double) half up.
    result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 780);
    std::string exact(buffer, result.ptr);
    ePos = exact.find('e');
    sig.clear();
    for (size_t i = 0; i < ePos; ++i)
        if (exact[i] != '.') sig.push_back(exact[i]);
    std::from_chars(exact.data() + ePos + 1 + (exact[ePos + 1] == '+' ? 1 : 0), exact.data() + exact.size(),
                    e);
    const bool roundUp = sig[15] >= '5';
    sig.resize(15);
    if (roundUp) {
        int i = 14;
        while (i >= 0 && sig[i] == '9') sig[i--] = '0';
        if (i >= 0) {
            ++sig[i];
        } else {
            sig = "100000000000000";
            ++e;
        }
    }
    digits = sig;
    exponent = e;
}

NullableString Ascii(const std::string& text) {
    return NullableString(std::u16string(text.begin(), text.end()));
}

}  // namespace

bool IsXmlWhitespace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

size_t SkipWhitespace(std::u16string_view text, size_t position) {
    while (position < text.size() && IsXmlWhitespace(text[position])) ++position;
    return position < text.size() ? position : text.size();
}

bool IsDigitAt(std::u16string_view text, size_t position) {
    return position < text.size() && IsDigit(text[position]);
}

bool MatchesWordToEnd(std::u16string_view word, std::u16string_view text, size_t position) {
    if (position > text.size() || text.size() - position < word.size()) return false;
    if (text.substr(position, word.size()) != word) return false;
    return SkipWhitespace(text, position + word.size()) == text.size();
}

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
        if (d.overflow || d.magnitude > (kMaxUint64 - digit) / 10) {
            d.overflow = true;
        } else {
            d.magnitude = d.magnitude * 10 + digit;
        }
        ++position;
    }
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

    // Significant digits without leading zeros, and the power of ten of the last one.
    std::string digits;
    int64_t exponent10 = 0;
    while (IsDigitAt(text, position)) {
        if (!digits.empty() || text[position] != u'0') digits.push_back(static_cast<char>(text[position]));
        ++position;
    }
    if (position < text.size() && text[position] == u'.') {
        ++position;
        const size_t runStart = position;
        while (IsDigitAt(text, position)) ++position;
        size_t runEnd = position;
        while (runEnd > runStart && text[runEnd - 1] == u'0') --runEnd;
        for (size_t i = runStart; i < runEnd; ++i) {
            if (!digits.empty() || text[i] != u'0') digits.push_back(static_cast<char>(text[i]));
            --exponent10;
        }
    }
    if (position < text.size() && (text[position] == u'e' || text[position] == u'E')) {
        const DecimalDigits e = ParseDecimalDigits(text, position + 1);
        // Any exponent past a million decides alone between zero and infinity.
        constexpr uint64_t kExponentCap = 1'000'000;
        const auto magnitude =
            static_cast<int64_t>(e.overflow || e.magnitude > kExponentCap ? kExponentCap : e.magnitude);
        exponent10 += e.positive ? magnitude : -magnitude;
        position = e.end;
    }
    if (SkipWhitespace(text, position) != text.size()) throw StringParseException(u"double", text);

    const double magnitude = digits.empty() ? 0.0 : DecimalToDouble(digits, exponent10);
    return negative ? -magnitude : magnitude;
}

NullableString FormatDouble(double value) {
    if (std::isnan(value)) return NullableString(u"NaN");
    if (value == -std::numeric_limits<double>::infinity()) return NullableString(u"-INF");
    if (value == std::numeric_limits<double>::infinity()) return NullableString(u"INF");
    if (value == 0.0) return NullableString(u"0");

    const bool negative = value < 0;
    std::string text;
    int32_t e = 0;
    SignificantDigits15(negative ? -value : value, text, e);
    if (e >= 14) text.append(static_cast<size_t>(e - 13), '0');
    if (e < 0) {
        text.insert(0, static_cast<size_t>(-e), '0');
        e = 0;
    }
    text.insert(static_cast<size_t>(e) + 1, 1, '.');
    if (negative) text.insert(0, 1, '-');

    for (;;) {
        if (text.back() == '0') {
            text.pop_back();
            continue;
        }
        if (text.back() == '.') {
            text.pop_back();
            break;
        }
        std::string shorter = text.substr(0, text.size() - 1);
        if (ParseDouble(std::u16string(shorter.begin(), shorter.end())) != value) break;
        text = std::move(shorter);
    }
    return Ascii(text);
}

NullableString Int64ToText(int64_t value) {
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

}  // namespace quorix
