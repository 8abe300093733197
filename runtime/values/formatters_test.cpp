/*
 * Checks the text that each formatter slot writes and what the two binary parsers accept, mostly
 * through tables of input and expected text. The date-time table goes through the cells and
 * AsXmlFormatter, so it also checks that each cell designates the right formatter; the other tests
 * call the singletons directly. Slots that a subclass inherits are called through several
 * subclasses, to show that an override in one place leaves the others alone. Parse failures are
 * compared by their complete message, so the wording and the quoted part of the input are fixed
 * here too.
 */
#include "runtime/values/formatters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runtime/values/date_time.h"
#include "runtime/values/duration.h"
#include "runtime/values/exception.h"

namespace quorix {
namespace {

// Each char becomes one byte. A literal passed here ends at its first zero character, so cases
// with zero bytes are written as lists instead.
std::vector<uint8_t> Bytes(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

DateTimeValue At(std::u16string_view text) {
    return ParseDateTime(text);
}

// The timezone is set after parsing, so any number of minutes, or kNoTimezone, can be tried
// without first being written as text.
DateTimeValue WithZone(std::u16string_view text, int16_t zone) {
    DateTimeValue value = ParseDateTime(text);
    value.timezone = zone;
    return value;
}

// The message of the StringParseException that `decode` raises, or a marker when it raises none.
template <typename Decode>
std::u16string ParseFailure(Decode decode) {
    // Only StringParseException is caught; any other exception leaves the helper and makes
    // GoogleTest fail the test.
    try {
        decode();
    } catch (const StringParseException& e) {
        return Exception::GetMessage(e).value;
    }
    // Differs from every expected message, so a parser that accepts bad text shows up as a
    // mismatch.
    return u"<no exception>";
}

// Every formatter is reached the way the XML layer reaches it: through its cell, as a handle.
struct DateTimeCase {
    // Just a label for failure output; the cell decides which formatter runs.
    const char* formatter;
    // Points at the cell, not at the formatter, so one dereference gives the handle and a second
    // the ValueFormatter.
    const ValueFormatter* const* cell;
    DateTimeValue value;
    std::u16string expected;
};

TEST(FormattersTest, DateTimeSlotWritesTheFormOfEachType) {
    const DateTimeValue midnight = At(u"2007-11-14");
    // The rows cover every cell, those without a date-time override included, then move to edge
    // values. "24:00:00" has to come out as "00:00:00", and year -44 needs its magnitude padded to
    // four digits after the sign, giving "-0044".
    const std::vector<DateTimeCase> cases = {
        {"default", &kDefaultFormatterCell, midnight, u"2007-11-14T00:00:00"},
        {"base", &kXmlFormatterCell, midnight, u"2007-11-14T00:00:00"},
        {"date", &kXmlDateFormatterCell, midnight, u"2007-11-14"},
        {"gYear", &kXmlGYearFormatterCell, midnight, u"2007"},
        {"gYearMonth", &kXmlGYearMonthFormatterCell, midnight, u"2007-11"},
        {"gMonth", &kXmlGMonthFormatterCell, midnight, u"--11"},
        {"gMonthDay", &kXmlGMonthDayFormatterCell, midnight, u"--11-14"},
        {"gDay", &kXmlGDayFormatterCell, midnight, u"---14"},
        {"time", &kXmlTimeFormatterCell, midnight, u"00:00:00"},
        // Types whose formatter replaces no date-time slot write the full dateTime.
        {"integer", &kXmlIntegerFormatterCell, midnight, u"2007-11-14T00:00:00"},
        {"hexBinary", &kXmlHexBinaryFormatterCell, midnight, u"2007-11-14T00:00:00"},
        // The time of day and its fraction; the date parts ignore the time.
        {"base", &kXmlFormatterCell, At(u"2007-11-14T10:30:05.25"), u"2007-11-14T10:30:05.25"},
        {"time", &kXmlTimeFormatterCell, At(u"2007-11-14T10:30:05.25"), u"10:30:05.25"},
        {"time", &kXmlTimeFormatterCell, At(u"24:00:00"), u"00:00:00"},
        {"time", &kXmlTimeFormatterCell, At(u"23:59:59.9999999"), u"23:59:59.9999999"},
        {"date", &kXmlDateFormatterCell, At(u"2007-11-14T23:59:59"), u"2007-11-14"},
        {"gDay", &kXmlGDayFormatterCell, At(u"2008-02-29T12:00:00"), u"---29"},
        // Years: at least four digits, "-" and the magnitude before a negative one.
        {"date", &kXmlDateFormatterCell, At(u"0000"), u"0000-01-01"},
        {"gYear", &kXmlGYearFormatterCell, At(u"0000"), u"0000"},
        {"gYear", &kXmlGYearFormatterCell, At(u"0001"), u"0001"},
        {"gYear", &kXmlGYearFormatterCell, At(u"12345"), u"12345"},
        {"gYear", &kXmlGYearFormatterCell, At(u"-0044"), u"-0044"},
        {"date", &kXmlDateFormatterCell, At(u"-0044-03-15"), u"-0044-03-15"},
        {"gYearMonth", &kXmlGYearMonthFormatterCell, At(u"-0044-03-15"), u"-0044-03"},
        {"gYearMonth", &kXmlGYearMonthFormatterCell, At(u"12345-01-01"), u"12345-01"},
    };
    for (const DateTimeCase& c : cases) {
        const XmlFormatter& formatter = AsXmlFormatter(**c.cell);
        const NullableString text = formatter.FormatDateTime(c.value);
        // The ticks are printed because several rows share a label and would otherwise look alike
        // in a failure.
        EXPECT_EQ(text.value, c.expected) << c.formatter << " ticks " << c.value.ticks;
        EXPECT_FALSE(text.isNull) << c.formatter;
    }
}

// Combines five timezones with eight forms, 40 texts in all, since each override has to append the
// suffix itself.
TEST(FormattersTest, DateTimeSlotAppendsTheTimezoneOnlyWhenPresent) {
    struct Zone {
        int16_t minutes;
        std::u16string suffix;
    };
    // 0 is a real timezone and writes "Z", unlike kNoTimezone. -300 minutes are five hours; -1
    // checks that the minus sign survives when the hour part is zero.
    const std::vector<Zone> zones = {
        {kNoTimezone, u""}, {0, u"Z"}, {-300, u"-05:00"}, {90, u"+01:30"}, {-1, u"-00:01"}};
    struct Form {
        // A reference, because formatters cannot be copied; it stays valid since the singletons
        // last as long as the program.
        const XmlFormatter& formatter;
        std::u16string text;
    };
    const std::vector<Form> forms = {
        {kXmlFormatter, u"2007-11-14T00:00:00"}, {kXmlDateFormatter, u"2007-11-14"},
        {kXmlTimeFormatter, u"00:00:00"},        {kXmlGYearFormatter, u"2007"},
        {kXmlGMonthFormatter, u"--11"},          {kXmlGDayFormatter, u"---14"},
        {kXmlGYearMonthFormatter, u"2007-11"},   {kXmlGMonthDayFormatter, u"--11-14"},
    };
    for (const Zone& zone : zones) {
        for (const Form& form : forms) {
            EXPECT_EQ(form.formatter.FormatDateTime(WithZone(u"2007-11-14", zone.minutes)).value,
                      form.text + zone.suffix)
                << "zone " << zone.minutes;
        }
    }
    // A parsed timezone reaches the text unchanged.
    EXPECT_EQ(kXmlDateFormatter.FormatDateTime(At(u"2007-11-14+01:30")).value, u"2007-11-14+01:30");
}

// Runs both integer slots for five values through five formatters, among them ones that override
// the double, binary or date-time slot. The two limits matter most: the magnitude of the smallest
// int64_t does not fit in int64_t, so negating it before writing would go wrong.
TEST(FormattersTest, IntegerSlotsWriteDecimalInEveryFormatter) {
    struct Case {
        int64_t value;
        std::u16string expected;
    };
    const std::vector<Case> cases = {
        {-7, u"-7"},
        {0, u"0"},
        {42, u"42"},
        {std::numeric_limits<int64_t>::max(), u"9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), u"-9223372036854775808"},
    };
    const std::vector<const XmlFormatter*> formatters = {&kXmlFormatter, &kXmlIntegerFormatter,
                                                         &kXmlDateFormatter, &kXmlHexBinaryFormatter,
                                                         &kXmlGYearFormatter};
    for (const XmlFormatter* formatter : formatters) {
        for (const Case& c : cases) {
            EXPECT_EQ(formatter->FormatLong(c.value).value, c.expected);
            EXPECT_EQ(formatter->FormatInteger(c.value).value, c.expected);
        }
    }
}

// Sets the overriding double slot beside the inherited one for the same input, so each row shows
// how the two texts part.
TEST(FormattersTest, DoubleSlotOfTheIntegerFormatterTruncatesTowardZero) {
    struct Case {
        double value;
        std::u16string integer;  // XmlIntegerFormatter
        std::u16string xsd;      // every other formatter
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 1e15 + 0.5 is an exact double: one column truncates the half, the other loses it by rounding
    // to 15 significant digits. That rounding also turns 2^63 into 9223372036854780000. -2^63 fits
    // in int64_t and is converted as it is, whereas +2^63 saturates to one less.
    const std::vector<Case> cases = {
        {2.9, u"2", u"2.9"},
        {-2.9, u"-2", u"-2.9"},
        {0.5, u"0", u"0.5"},
        {-0.0, u"0", u"0"},
        {100.0, u"100", u"100"},
        {1e15 + 0.5, u"1000000000000000", u"1000000000000000"},
        {-9223372036854775808.0, u"-9223372036854775808", u"-9223372036854780000"},
        // Beyond what a 64-bit integer holds: saturated rather than undefined.
        {9223372036854775808.0, u"9223372036854775807", u"9223372036854780000"},
        {1e19, u"9223372036854775807", u"10000000000000000000"},
        {-1e19, u"-9223372036854775808", u"-10000000000000000000"},
        {inf, u"9223372036854775807", u"INF"},
        {-inf, u"-9223372036854775808", u"-INF"},
        {nan, u"0", u"NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kXmlIntegerFormatter.FormatDouble(c.value).value, c.integer) << c.value;
        EXPECT_EQ(kXmlFormatter.FormatDouble(c.value).value, c.xsd) << c.value;
        // The date formatter stands for the subclasses that inherit the slot.
        EXPECT_EQ(kXmlDateFormatter.FormatDouble(c.value).value, c.xsd) << c.value;
    }
}

TEST(FormattersTest, BooleanStringAndDurationSlots) {
    EXPECT_EQ(kXmlFormatter.FormatBoolean(true), NullableString(u"true"));
    EXPECT_EQ(kXmlGDayFormatter.FormatBoolean(false), NullableString(u"false"));

    // The string slot copies the null flag too: a null value stays null, an empty one stays present.
    EXPECT_EQ(kXmlFormatter.FormatString(NullableString::Null()), NullableString::Null());
    EXPECT_EQ(kXmlFormatter.FormatString(NullableString(u"")), NullableString(u""));
    // Spaces and leading zeros survive even in the integer formatter, because the string slot
    // never interprets its text.
    EXPECT_EQ(kXmlIntegerFormatter.FormatString(NullableString(u" 007 ")), NullableString(u" 007 "));

    // A zero duration still needs one component, hence "PT0S" and not a bare "P".
    EXPECT_EQ(kXmlFormatter.FormatDuration(DurationValue()).value, u"PT0S");
    // 14 months are written as 1 year and 2 months, while the ticks give 1 day and 2 hours after
    // the "T".
    EXPECT_EQ(kXmlTimeFormatter.FormatDuration(DurationValue(kTicksPerDay + 2 * kTicksPerHour, 14)).value,
              u"P1Y2M1DT2H");
    EXPECT_EQ(kXmlFormatter.FormatDuration(DurationValue(-kTicksPerDay, 0)).value, u"-P1D");
}

TEST(FormattersTest, DurationSlotRefusesPartsOfOppositeSign) {
    // The value type refuses such a pair itself; a raw pair reaches the slot only by assignment.
    DurationValue mixed;
    // Positive days with negative months: the text has a single sign in front, so no duration text
    // can express this pair.
    mixed.dayTime = kTicksPerDay;
    mixed.months = -1;
    try {
        kXmlFormatter.FormatDuration(mixed);
        // Reached only if the call returns normally; FAIL records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (const ValueNotRepresentableException& e) {
        EXPECT_EQ(
            Exception::GetMessage(e).value,
            u"Source value of type duration cannot be converted to string: Sign of year month part differs "
            u"from sign of day time part.");
    }
}

TEST(FormattersTest, Base64EncodesGroupsOfThreeWithPadding) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::u16string expected;
    };
    // Lengths 0 to 6 pass through each remainder of the division by three. 0xFB 0xFF 0xBF splits
    // into 62, 63, 62, 63 and so reaches the last two characters of the alphabet. Sixty bytes are
    // 20 groups, hence 80 characters.
    const std::vector<Case> cases = {
        {{}, u""},
        {Bytes("abc"), u"YWJj"},
        {{0}, u"AA=="},
        {Bytes("f"), u"Zg=="},
        {Bytes("fo"), u"Zm8="},
        {Bytes("foo"), u"Zm9v"},
        {Bytes("foob"), u"Zm9vYg=="},
        {Bytes("fooba"), u"Zm9vYmE="},
        {Bytes("foobar"), u"Zm9vYmFy"},
        {{0xFB, 0xFF, 0xBF}, u"+/+/"},
        {std::vector<uint8_t>(60, 0xFF), std::u16string(80, u'/')},  // no line breaks, however long
    };
    for (const Case& c : cases) {
        const NullableString text = kXmlFormatter.FormatBinary(c.bytes);
        EXPECT_EQ(text.value, c.expected);
        EXPECT_FALSE(text.isNull);
        // Decoding gives the bytes back; every formatter but the hexadecimal one shares the slot.
        EXPECT_EQ(kXmlDateFormatter.ParseBinary(c.expected), c.bytes)
            << "decoding the text of case " << c.bytes.size();
    }
}

TEST(FormattersTest, Base64DecodingSkipsWhitespaceBeforeEveryCharacter) {
    // Whitespace splits the group at every place, before the first character and after the last as
    // well.
    EXPECT_EQ(kXmlFormatter.ParseBinary(u" Y W\tJ\r\nj "), Bytes("abc"));
    EXPECT_EQ(kXmlFormatter.ParseBinary(u"Zm9v\r\nYmFy\r\n"), Bytes("foobar"));
    // Padding follows the same rule, so the two "=" may stand apart.
    EXPECT_EQ(kXmlFormatter.ParseBinary(u"Zg = ="), Bytes("f"));
    EXPECT_EQ(kXmlFormatter.ParseBinary(u"   "), std::vector<uint8_t>{});
    // A padded group does not end the text: further groups are decoded too.
    EXPECT_EQ(kXmlFormatter.ParseBinary(u"Zg==Zm8="), Bytes("ffo"));
}

TEST(FormattersTest, Base64DecodingNamesTheFailingPartOfTheGroup) {
    struct Case {
        std::u16string text;
        std::u16string failingPart;
    };
    // The quoted part starts at the failing group, not at the start of the text. In the last row
    // the two spaces come before the second group's first character, so they are left out, while
    // the space in "YW J" lies inside its group and stays.
    const std::vector<Case> cases = {
        {u"YWJ", u"YWJ"},     // ends inside a group
        {u"YWJjZ", u"Z"},     // the second group is cut short
        {u"YW J", u"YW J"},   // whitespace inside the group belongs to it
        {u"YW*j", u"YW*"},    // outside the alphabet
        {u"YWJj=AAA", u"="},  // "=" first
        {u"Y=AA", u"Y="},     // "=" second
        {u"YW=j", u"YW=j"},   // "=" third without a fourth
        {u"YWJ-", u"YWJ-"},   // URL-safe alphabet is not accepted
        {u"YWJj  Zm9\u00E9", u"Zm9\u00E9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseFailure([&] { kXmlFormatter.ParseBinary(c.text); }),
                  u"'" + c.failingPart + u"' could not be parsed as base64Binary")
            << "text of length " << c.text.size();
    }
}

TEST(FormattersTest, HexBinaryWritesUpperCasePairsAndReadsThemBack) {
    // 1 needs its leading zero, and 171 is 10 * 16 + 11, written "AB".
    EXPECT_EQ(kXmlHexBinaryFormatter.FormatBinary(std::vector<uint8_t>{1, 171}).value, u"01AB");
    EXPECT_EQ(kXmlHexBinaryFormatter.FormatBinary(std::vector<uint8_t>{0x00, 0x0F, 0xF0, 0xFF}).value,
              u"000FF0FF");
    EXPECT_EQ(kXmlHexBinaryFormatter.FormatBinary(std::vector<uint8_t>{}).value, u"");

    struct Case {
        std::u16string text;
        std::vector<uint8_t> bytes;
    };
    // Lower and mixed case are accepted on reading, although writing gives upper case only. Empty
    // and blank texts give no bytes and no exception.
    const std::vector<Case> cases = {
        {u"01AB", {1, 171}}, {u"01ab", {1, 171}}, {u"  01aB\t\r\n", {1, 171}},
        {u"", {}},           {u"  ", {}},         {u"fF00", {0xFF, 0x00}},
    };
    for (const Case& c : cases) EXPECT_EQ(kXmlHexBinaryFormatter.ParseBinary(c.text), c.bytes);

    // A digit without its pair, or anything else, fails with the whole text.
    for (const std::u16string text : {u"01A", u"0 1", u"01AB 0", u"0G", u"+01", u"01AB x", u"0x01"}) {
        // The texts fail at two places: "01A", "0 1", "0G" and "0x01" lack the second digit of a
        // pair, while "+01", "01AB 0" and "01AB x" leave something after the last pair.
        EXPECT_EQ(ParseFailure([&] { kXmlHexBinaryFormatter.ParseBinary(text); }),
                  u"'" + text + u"' could not be parsed as hexBinary");
    }
}

TEST(FormattersTest, HexAndBase64AreSeparateBinaryForms) {
    const std::vector<uint8_t> bytes = Bytes("abc");
    EXPECT_EQ(kXmlFormatter.FormatBinary(bytes).value, u"YWJj");
    EXPECT_EQ(kXmlHexBinaryFormatter.FormatBinary(bytes).value, u"616263");
    EXPECT_EQ(kXmlHexBinaryFormatter.ParseBinary(u"616263"), bytes);
    // Valid base64 that is not hexadecimal, and the reverse reading of the same text.
    EXPECT_EQ(ParseFailure([&] { kXmlHexBinaryFormatter.ParseBinary(u"YWJj"); }),
              u"'YWJj' could not be parsed as hexBinary");
    // The same four characters are two bytes in hexadecimal but three in base64: their values 58,
    // 53, 58, 54 join into 24 bits, 0xEB5EB6.
    EXPECT_EQ(kXmlFormatter.ParseBinary(u"6162"), (std::vector<uint8_t>{0xEB, 0x5E, 0xB6}));
}

}  // namespace
}  // namespace quorix
