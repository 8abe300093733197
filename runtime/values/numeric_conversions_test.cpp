/*
 * Checks the conversions between text and numbers or booleans through tables of inputs and
 * expected results. Each row type holds one input with what it must yield, and a parameterised
 * test runs every row of its table on its own. The parsers are checked on returned values as well
 * as on exception types and exact messages, and doubles are compared by bit pattern. The scanning
 * helpers beneath the parsers have tests of their own. A last double test feeds formatted text
 * back into the parser, tying the two directions together.
 */
#include "runtime/values/numeric_conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runtime/values/exception.h"
#include "runtime/values/row_names_for_tests.h"

namespace quorix {
namespace {

using row_names::PrintNumber;
using row_names::PrintQuoted;

// Makes text printable in failure traces; a code unit beyond ASCII becomes '?', so the result is
// for reading and is not compared.
std::string Narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

enum class Kind { Value, ParseError, RangeError };

// The value counts only when the kind is Value; kParse and kRange leave it at 0, and CheckInteger
// does not compare it for them.
struct IntOutcome {
    Kind kind;
    int64_t value = 0;
};
constexpr IntOutcome V(int64_t value) {
    return {Kind::Value, value};
}
constexpr IntOutcome kParse{Kind::ParseError};
constexpr IntOutcome kRange{Kind::RangeError};

// The two parsers need separate outcomes because their ranges differ: "2147483648" is a range
// error as int but a plain value as long.
struct IntegerRow {
    std::u16string text;
    IntOutcome asInt;
    IntOutcome asLong;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the row type. Without it the row would be printed in a generic form.
void PrintTo(const IntegerRow& row, std::ostream* out) {
    PrintQuoted(row.text, out);
}

// Runs the parser and checks the value, or the exception type and its exact message.
template <typename Parse>
void CheckInteger(Parse parse, const std::u16string& text, IntOutcome expected,
                  std::u16string_view typeName) {
    // Each text is parsed twice, so the trace names the target type as well as the text.
    SCOPED_TRACE("text '" + Narrow(text) + "' as " + Narrow(typeName));
    try {
        // The int result widens to 64 bits here, which lets one comparison serve both parsers.
        const int64_t value = parse(text);
        // A parser that returns where an exception was expected fails here, and the returned
        // number is printed. ASSERT_EQ leaves only this function, so the check of the other type
        // still runs.
        ASSERT_EQ(expected.kind, Kind::Value) << "returned " << value;
        EXPECT_EQ(value, expected.value);
    } catch (const StringParseException& e) {
        ASSERT_EQ(expected.kind, Kind::ParseError);
        // The message must quote the text exactly as passed in, with any surrounding whitespace
        // and sign.
        EXPECT_EQ(e.message.value, u"'" + text + u"' could not be parsed as " + std::u16string(typeName));
        EXPECT_FALSE(e.message.isNull);
    } catch (const OutOfRangeException& e) {
        ASSERT_EQ(expected.kind, Kind::RangeError);
        EXPECT_EQ(e.message.value, u"Source value '" + text + u"' of type string cannot be converted to " +
                                       std::u16string(typeName));
    }
}

class IntegerParseTest : public ::testing::TestWithParam<IntegerRow> {};

TEST_P(IntegerParseTest, IntAndLong) {
    const IntegerRow& row = GetParam();
    CheckInteger([](std::u16string_view t) { return ParseInt(t); }, row.text, row.asInt, u"int");
    CheckInteger([](std::u16string_view t) { return ParseLong(t); }, row.text, row.asLong, u"long");
}

// The rows sit on both sides of each limit. "-4294967296" is -2^32, whose low 32 bits are all
// zero, so an int parser that merely truncated would return 0 instead of raising. "2147483647.9"
// stays in range because the fraction is dropped, not rounded up.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerParseTest,
    ::testing::Values(
        IntegerRow{u"2147483647", V(2147483647), V(2147483647)},
        IntegerRow{u"2147483648", kRange, V(2147483648)},
        IntegerRow{u"-2147483648", V(-2147483648LL), V(-2147483648LL)},
        IntegerRow{u"-2147483649", kRange, V(-2147483649LL)},
        IntegerRow{u"-4294967296", kRange, V(-4294967296LL)},
        IntegerRow{u"9223372036854775807", kRange, V(INT64_MAX)},
        IntegerRow{u"-9223372036854775808", kRange, V(INT64_MIN)},
        IntegerRow{u"9223372036854775808", kRange, kRange},
        IntegerRow{u"-9223372036854775809", kRange, kRange},
        IntegerRow{u"18446744073709551615", kRange, kRange},  // the largest unsigned, no overflow
        IntegerRow{u"18446744073709551620", kRange, kRange},  // overflow
        IntegerRow{u" +42 ", V(42), V(42)}, IntegerRow{u"\t\r\n42\n", V(42), V(42)},
        IntegerRow{u"", V(0), V(0)}, IntegerRow{u"   ", V(0), V(0)}, IntegerRow{u"007", V(7), V(7)},
        IntegerRow{u"12.99", V(12), V(12)}, IntegerRow{u"-12.99", V(-12), V(-12)},
        IntegerRow{u"2147483647.9", V(2147483647), V(2147483647)}, IntegerRow{u"-", V(0), V(0)},
        IntegerRow{u"+", V(0), V(0)}, IntegerRow{u".", V(0), V(0)}, IntegerRow{u"-.", V(0), V(0)},
        IntegerRow{u"12a", kParse, kParse}, IntegerRow{u"1,5", kParse, kParse},
        IntegerRow{u"+-1", kParse, kParse}, IntegerRow{u"4 2", kParse, kParse},
        IntegerRow{u"1.2.3", kParse, kParse}, IntegerRow{u"1e3", kParse, kParse},
        IntegerRow{u"\u00A042", kParse, kParse},  // a no-break space is no whitespace
        IntegerRow{u"\u0661", kParse, kParse}));  // only ASCII digits count

// Spells both messages out as literals, whereas CheckInteger assembles its expected text from
// parts.
TEST(IntegerParseTest, MessagesAsTheOperatorSeesThem) {
    try {
        ParseInt(u"12a");
        FAIL() << "no exception";
    } catch (const StringParseException& e) {
        EXPECT_EQ(e.message.value, u"'12a' could not be parsed as int");
    }
    try {
        // All characters are valid digits and the number fits a long, so this must be a range
        // error and not a parse error.
        ParseInt(u"3000000000");
        FAIL() << "no exception";
    } catch (const OutOfRangeException& e) {
        EXPECT_EQ(e.message.value, u"Source value '3000000000' of type string cannot be converted to int");
    }
}

// On overflow the magnitude is not compared, so such rows carry a 0 there.
struct DecimalDigitsRow {
    std::u16string text;
    size_t position;
    uint64_t magnitude;
    bool positive;
    size_t end;
    bool overflow;
};

void PrintTo(const DecimalDigitsRow& row, std::ostream* out) {
    PrintQuoted(row.text, out);
    *out << " from " << row.position;
}

class DecimalDigitsTest : public ::testing::TestWithParam<DecimalDigitsRow> {};

TEST_P(DecimalDigitsTest, Scan) {
    const DecimalDigitsRow& row = GetParam();
    SCOPED_TRACE(Narrow(row.text));
    const DecimalDigits d = ParseDecimalDigits(row.text, row.position);
    EXPECT_EQ(d.overflow, row.overflow);
    if (!row.overflow) {
        EXPECT_EQ(d.magnitude, row.magnitude);
    }
    // Sign and end must be right even after an overflow: the scan still runs over all the digits,
    // 23 of them in the last row.
    EXPECT_EQ(d.positive, row.positive);
    EXPECT_EQ(d.end, row.end);
}

// The end is an index into the whole text, not a count: "x12" scanned from 1 ends at 3. In
// "-12.50x" the sign, two digits, the point and two skipped digits take indexes 0 to 5, so the end
// is 6, at the x. "--1" stops at the second minus with magnitude 0 and a negative sign.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalDigitsTest,
    ::testing::Values(DecimalDigitsRow{u"", 0, 0, true, 0, false},
                      DecimalDigitsRow{u"x12", 1, 12, true, 3, false},
                      DecimalDigitsRow{u"-12.50x", 0, 12, false, 6, false},
                      DecimalDigitsRow{u"+.9", 0, 0, true, 3, false},
                      DecimalDigitsRow{u"--1", 0, 0, false, 1, false},
                      DecimalDigitsRow{u"18446744073709551615", 0, UINT64_MAX, true, 20, false},
                      DecimalDigitsRow{u"18446744073709551616", 0, 0, true, 20, true},
                      DecimalDigitsRow{u"99999999999999999999999", 0, 0, true, 23, true}));

TEST(ScanningTest, WhitespaceDigitsAndWords) {
    EXPECT_EQ(SkipWhitespace(u" \t\r\nx ", 0), 4u);
    // With nothing but whitespace the result is the length of the text.
    EXPECT_EQ(SkipWhitespace(u"  ", 0), 2u);
    EXPECT_EQ(SkipWhitespace(u"a \f", 1), 2u);  // form feed is no whitespace here
    EXPECT_TRUE(IsDigitAt(u"a9", 1));
    EXPECT_FALSE(IsDigitAt(u"a9", 0));
    // A position equal to the length is allowed and yields false, so callers need no bounds check
    // first.
    EXPECT_FALSE(IsDigitAt(u"a9", 2));
    EXPECT_TRUE(MatchesWordToEnd(u"NaN", u" NaN \t", 1));
    EXPECT_FALSE(MatchesWordToEnd(u"NaN", u"NaNx", 0));
    EXPECT_FALSE(MatchesWordToEnd(u"NaN", u"nan", 0));
    // The text ends before the word does; the next line goes further and starts beyond the end of
    // the text.
    EXPECT_FALSE(MatchesWordToEnd(u"NaN", u"Na", 0));
    EXPECT_FALSE(MatchesWordToEnd(u"INF", u"INF", 5));
}

// Expected double, compared bit for bit so that -0 and 0 differ; any NaN matches a NaN.
struct DoubleRow {
    std::u16string text;
    double value;
    // When set, the value is ignored and the parser must throw StringParseException.
    bool parseError = false;
};
void PrintTo(const DoubleRow& row, std::ostream* out) {
    PrintQuoted(row.text, out);
}
DoubleRow Parses(std::u16string text, double value) {
    return {std::move(text), value, false};
}
DoubleRow Fails(std::u16string text) {
    return {std::move(text), 0, true};
}

class ParseDoubleTest : public ::testing::TestWithParam<DoubleRow> {};

// A row either must raise with the exact message or must yield the expected double.
TEST_P(ParseDoubleTest, Table) {
    const DoubleRow& row = GetParam();
    SCOPED_TRACE("text '" + Narrow(row.text) + "'");
    if (row.parseError) {
        try {
            const double v = ParseDouble(row.text);
            FAIL() << "returned " << v;
        } catch (const StringParseException& e) {
            EXPECT_EQ(e.message.value, u"'" + row.text + u"' could not be parsed as double");
        }
        // Ends the error case here; the call below would parse the bad text again outside the try
        // block.
        return;
    }
    const double v = ParseDouble(row.text);
    if (std::isnan(row.value)) {
        EXPECT_TRUE(std::isnan(v)) << v;
    } else {
        EXPECT_EQ(std::bit_cast<uint64_t>(v), std::bit_cast<uint64_t>(row.value)) << v << " vs " << row.value;
    }
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Missing parts count as zero: "e5" is 0 and "1e" is 1, while a lone "-" keeps its sign and gives
// -0. A fraction in the exponent is dropped, so "1e5.7" is 100000. A zero mantissa stays 0 under a
// huge exponent, where multiplying 0 by infinity would give NaN. "+INF" is accepted but "-NaN" is
// not.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDoubleTest,
    ::testing::Values(
        Parses(u"", 0.0), Parses(u" NaN ", kNaN), Parses(u"-INF", -kInf), Parses(u"+INF", kInf),
        Parses(u"INF\t", kInf), Parses(u"1e3", 1000.0), Parses(u"1.5E-2", 0.015),
        Parses(u"000123.4500", 123.45), Parses(u".", 0.0), Parses(u"+", 0.0), Parses(u"-", -0.0),
        Parses(u"-0", -0.0), Parses(u"1e5.7", 100000.0), Fails(u"1.5x"), Fails(u"0001234,56"),
        Parses(u"   ", 0.0), Parses(u" 1.5 ", 1.5), Parses(u".5", 0.5), Parses(u"5.", 5.0),
        Parses(u"1E+2", 100.0), Parses(u"1e", 1.0), Parses(u"e5", 0.0), Parses(u"0.1", 0.1),
        Parses(u"0.30000000000000004", 0.1 + 0.2),
        // Digit by digit in a double, rounded at each step: one below the nearest double here.
        Parses(u"123456789012345678901234567890", 0x1.8ee90ff6c373dp+96),
        Parses(u"9007199254740993", 9007199254740992.0),
        // Scaled by 10^-324 as 10^-4, 10^-64 and 10^-256 in turn: a subnormal just below the smallest normal.
        Parses(u"2.2250738585072014e-308", 0x0.ffffffffffffcp-1022),
        // 123 divided by 10 and then by 100, each rounded: not the double nearest 0.123.
        Parses(u"0.123", 0x1.f7ced916872b1p-4), Parses(u"0.5", 0.5), Parses(u"12.34", 12.34),
        // At most 17 fraction digits count.
        Parses(u"0.12345678901234567", 0x1.f9add3746f65fp-4),
        Parses(u"0.1234567890123456789", 0x1.f9add3746f65fp-4), Parses(u"4.9e-324", 4.9e-324),
        Parses(u"1e400", kInf), Parses(u"-1e400", -kInf), Parses(u"1e-400", 0.0),
        Parses(u"1e99999999999999999999999", kInf), Parses(u"0e99999999999999999999999", 0.0),
        Parses(u"-12.5e-1", -1.25), Fails(u"-NaN"), Fails(u"nan"), Fails(u"inf"), Fails(u"INFINITY"),
        Fails(u"NaN x"), Fails(u"1 2"), Fails(u"--1"), Fails(u"1e5x"), Fails(u"0x10")));

// The empty value of a failed parse: the message opens with two apostrophes.
TEST(ParseDoubleTest, NothingChangesWhenItRaises) {
    try {
        ParseDouble(u"x");
        FAIL();
    } catch (const ConversionException& e) {
        EXPECT_EQ(e.message.value, u"'x' could not be parsed as double");
        // what() yields only this name; the rejected text is found in message.
        EXPECT_STREQ(e.what(), "quorix::Exception");
    }
}

struct FormatRow {
    double value;
    std::u16string text;
};

// Prints the number rather than the expected text, since 0.0 and -0.0 share the text "0".
void PrintTo(const FormatRow& row, std::ostream* out) {
    PrintNumber(row.value, out);
}

class FormatDoubleTest : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatDoubleTest, Table) {
    const FormatRow& row = GetParam();
    const NullableString text = FormatDouble(row.value);
    EXPECT_EQ(text.value, row.text) << "value " << row.value;
    // NaN and the infinities are ordinary texts too, so the null flag stays clear for every row.
    EXPECT_FALSE(text.isNull);
}

// Rounding to 15 digits can carry through: 9.999999999999998 has 16 digits and becomes "10". Large
// values are filled up with zeros: 123456789012345678 keeps 123456789012346 and gets three zeros.
// In 1000000000000005 the 16th digit is the half, so the 15 digits end in 1 and one zero follows.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatDoubleTest,
    ::testing::Values(
        FormatRow{0.0, u"0"}, FormatRow{-0.0, u"0"}, FormatRow{100.0, u"100"}, FormatRow{0.1, u"0.1"},
        FormatRow{-2.5, u"-2.5"}, FormatRow{1.0 / 3.0, u"0.333333333333333"},
        FormatRow{123456789012345678.0, u"123456789012346000"}, FormatRow{9.999999999999998, u"10"},
        FormatRow{1e20, u"100000000000000000000"}, FormatRow{1e-7, u"0.0000001"}, FormatRow{kNaN, u"NaN"},
        FormatRow{kInf, u"INF"}, FormatRow{-kInf, u"-INF"}, FormatRow{2007.0, u"2007"},
        FormatRow{0.1 + 0.2, u"0.3"}, FormatRow{2.0 / 3.0, u"0.666666666666667"},
        FormatRow{-1e-7, u"-0.0000001"}, FormatRow{123.456, u"123.456"}, FormatRow{1e15, u"1000000000000000"},
        FormatRow{100000000000000.0, u"100000000000000"}, FormatRow{99999999999999.9, u"99999999999999.9"},
        FormatRow{0.000123, u"0.000123"},
        // an exact half in the 16th digit rounds up
        FormatRow{1000000000000005.0, u"1000000000000010"}, FormatRow{1.5, u"1.5"},
        FormatRow{-1234.5678, u"-1234.5678"}, FormatRow{4.35, u"4.35"},
        // The 15 digits come from a * 10^(14 - e) + 0.5 in double arithmetic, not from
        // the exact binary value, which lies just below the half in these three.
        FormatRow{6746.658701706465, u"6746.65870170647"}, FormatRow{43.65453267964975, u"43.6545326796498"},
        FormatRow{2494.011928782025, u"2494.01192878203"},
        // The double nearest 1e23 lies below it: exponent 22, carried to 10^23.
        FormatRow{1e23, u"100000000000000000000000"},
        // No shorter text reads back: parsing keeps only 17 fraction digits, all zeros here.
        FormatRow{5e-324, u"0." + std::u16string(323, u'0') + u"494065645841247"}));

// What FormatDouble writes reads back as the same double whenever 15 digits hold it.
TEST(FormatDoubleTest, ReadsBack) {
    // Each value here has at most 15 significant digits. A value such as 0.1 + 0.2 would not
    // belong in the list, since it is written as "0.3" and reads back as a different double.
    for (double v : {0.1, 1.25, 123456.789, 1e-5, 98765.4321, 3.0e14, 1.0e-12, 42.0}) {
        EXPECT_EQ(ParseDouble(FormatDouble(v).value), v) << v;
        EXPECT_EQ(ParseDouble(FormatDouble(-v).value), -v) << -v;
    }
}

TEST(IntegerTextTest, DecimalWithoutLeadingZeros) {
    EXPECT_EQ(Int64ToText(0).value, u"0");
    EXPECT_EQ(Int64ToText(-7).value, u"-7");
    EXPECT_EQ(Int64ToText(1000).value, u"1000");
    // The magnitude 9223372036854775808 has no positive int64_t, so this row catches a conversion
    // that simply negates its argument.
    EXPECT_EQ(Int64ToText(INT64_MIN).value, u"-9223372036854775808");
    EXPECT_EQ(Int64ToText(INT64_MAX).value, u"9223372036854775807");
    EXPECT_EQ(IntToText(INT32_MIN).value, u"-2147483648");
    EXPECT_EQ(IntToText(42).value, u"42");
    EXPECT_FALSE(IntToText(0).isNull);
}

TEST(BooleanTextTest, TrueAndFalse) {
    EXPECT_EQ(BooleanToString(true), NullableString(u"true"));
    EXPECT_EQ(BooleanToString(false), NullableString(u"false"));
}

// The text is compared whole, with no trimming, case folding or numeric reading: "FALSE", " 0" and
// "00" are all true. The null value is false by way of its text.
TEST(BooleanTextTest, OnlyThreeWholeTextsAreFalse) {
    const struct {
        NullableString text;
        bool value;
    } cases[] = {
        {NullableString(u"false"), false}, {NullableString(u""), false},
        {NullableString(u"0"), false},     {NullableString::Null(), false},
        {NullableString(u"true"), true},   {NullableString(u"FALSE"), true},
        {NullableString(u" 0"), true},     {NullableString(u"0 "), true},
        {NullableString(u"00"), true},     {NullableString(u"000000"), true},
        {NullableString(u"      "), true}, {NullableString(u"false "), true},
    };
    for (const auto& c : cases) {
        // Copying code unit by code unit into a narrow string suits these cases because their
        // texts are all ASCII.
        EXPECT_EQ(StringToBoolean(c.text), c.value) << std::string(c.text.value.begin(), c.text.value.end());
    }
}

}  // namespace
}  // namespace quorix
