/*
 * Checks the date-time functions mostly with tables: a row struct holds the input and the expected
 * result, a value-parameterised suite runs its body once for each row, and a PrintTo overload
 * describes the row in googletest's output. Parsing is judged through the formatter, or through
 * the exception type and its message, so a row that parses exercises both directions. The tick
 * conversions are pinned to known day numbers and then walked day by day over 3,001 years. The
 * tests share constants but no changing state, so their order does not matter.
 */
#include "runtime/values/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/values/exception.h"
#include "runtime/values/row_names_for_tests.h"

namespace quorix {
namespace {

using row_names::PrintNumber;
using row_names::PrintQuoted;

// Test messages go to a char stream, so text beyond ASCII shows as "?". This affects the
// diagnostics, not the comparisons.
std::string Narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// Known tick counts of the calendar, independent of our arithmetic.
constexpr int64_t kTicks1970 = 621'355'968'000'000'000;
// This is 730,119 days of 864,000,000,000 ticks; TicksToDateTest uses the same day number for
// 2000-01-01.
constexpr int64_t kTicks2000 = 630'822'816'000'000'000;

// ParseError stands for a text the scanner refuses, InvalidArgument for one of valid form whose
// parts DateTimeFromParts refuses.
enum class Outcome { Value, ParseError, InvalidArgument };

struct ParseRow {
    std::u16string text;
    Outcome outcome;
    std::u16string expected;  // the full dateTime text of the value, or the range message
};
// Found by argument-dependent lookup, so it has to stay in the namespace of ParseRow; without it
// googletest falls back to a generic dump of the row.
void PrintTo(const ParseRow& row, std::ostream* out) {
    PrintQuoted(row.text, out);
}
// The expected text is the full dateTime form even for a partial input, so it also shows the
// defaults that fill the gaps.
ParseRow Reads(std::u16string text, std::u16string dateTime) {
    return {std::move(text), Outcome::Value, std::move(dateTime)};
}
// Needs no expected text, because the test builds the message from the input.
ParseRow NoForm(std::u16string text) {
    return {std::move(text), Outcome::ParseError, u""};
}
ParseRow OutOfRange(std::u16string text, std::u16string message) {
    return {std::move(text), Outcome::InvalidArgument, std::move(message)};
}

class ParseDateTimeTest : public ::testing::TestWithParam<ParseRow> {};

// The outcome shows in where control ends up: after the parse or in one of the two handlers. Each
// place first asserts that the row wanted it, so a row that ends in the wrong place fails there
// and prints the parsed value or the message.
TEST_P(ParseDateTimeTest, Table) {
    const ParseRow& row = GetParam();
    SCOPED_TRACE("text '" + Narrow(row.text) + "'");
    try {
        const DateTimeValue value = ParseDateTime(row.text);
        ASSERT_EQ(row.outcome, Outcome::Value) << "parsed as " << Narrow(FormatDateTimeValue(value, 0).value);
        // Checks ticks and timezone in one comparison, since the formatter writes both.
        EXPECT_EQ(FormatDateTimeValue(value, kDateTimeForm).value, row.expected);
    } catch (const StringParseException& e) {
        ASSERT_EQ(row.outcome, Outcome::ParseError) << Narrow(e.message.value);
        // The message quotes the whole input, surrounding whitespace included, not the spot where
        // the scan stopped.
        EXPECT_EQ(e.message.value, u"'" + row.text + u"' could not be parsed as dateTime");
    } catch (const InvalidArgumentException& e) {
        ASSERT_EQ(row.outcome, Outcome::InvalidArgument) << Narrow(e.message.value);
        EXPECT_EQ(e.message.value, row.expected);
    }
}

// 2007-05:00 is a year with a timezone, because a colon stands three places after the dash, while
// 2007-11 is a year and a month. 2007--14 leaves out the month and ---14 the year as well; both
// get 1 for what is left out. 24:00:00 lands on 0001-01-02, and +00:00 comes back as Z because
// both store offset 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseDateTimeTest,
    ::testing::Values(
        Reads(u"2007-11-14", u"2007-11-14T00:00:00"), Reads(u"2007-11-14T10:30:00", u"2007-11-14T10:30:00"),
        Reads(u"2007-11-14T23:59:59.9999999Z", u"2007-11-14T23:59:59.9999999Z"),
        Reads(u"2007-11-14Z", u"2007-11-14T00:00:00Z"),
        Reads(u"2007-11-14+01:30", u"2007-11-14T00:00:00+01:30"),
        Reads(u"2007-11-14-05:00", u"2007-11-14T00:00:00-05:00"),
        Reads(u"2007-11-14 ", u"2007-11-14T00:00:00"), Reads(u" \t2007-11-14\r\n", u"2007-11-14T00:00:00"),
        Reads(u"10:30:00", u"0001-01-01T10:30:00"), Reads(u"24:00:00", u"0001-01-02T00:00:00"),
        Reads(u"10:30:00.5-03:00", u"0001-01-01T10:30:00.5-03:00"), Reads(u"2007", u"2007-01-01T00:00:00"),
        Reads(u"0000", u"0000-01-01T00:00:00"), Reads(u"12345", u"12345-01-01T00:00:00"),
        Reads(u"-0044", u"-0044-01-01T00:00:00"), Reads(u"-0044-03-15", u"-0044-03-15T00:00:00"),
        Reads(u"12345-01-01", u"12345-01-01T00:00:00"), Reads(u"2007Z", u"2007-01-01T00:00:00Z"),
        Reads(u"2007-05:00", u"2007-01-01T00:00:00-05:00"), Reads(u"2007-11", u"2007-11-01T00:00:00"),
        Reads(u"--11-14", u"0001-11-14T00:00:00"), Reads(u"--11", u"0001-11-01T00:00:00"),
        Reads(u"---14", u"0001-01-14T00:00:00"), Reads(u"2007--14", u"2007-01-14T00:00:00"),
        Reads(u"2008-02-29", u"2008-02-29T00:00:00"), Reads(u"2000-02-29", u"2000-02-29T00:00:00"),
        Reads(u"0000-02-29", u"0000-02-29T00:00:00"),
        Reads(u"2007-11-14T10:30:00+00:00", u"2007-11-14T10:30:00Z")));

// The eighth digit decides the rounding: .12345678 goes up to .1234568 and .12345674 down to
// .1234567. .99999995 carries into the next second, and .000 leaves no fraction in the output.
INSTANTIATE_TEST_SUITE_P(Fractions, ParseDateTimeTest,
                         ::testing::Values(Reads(u"10:30:00.5", u"0001-01-01T10:30:00.5"),
                                           Reads(u"10:30:00.0000001", u"0001-01-01T10:30:00.0000001"),
                                           Reads(u"10:30:00.12345678", u"0001-01-01T10:30:00.1234568"),
                                           Reads(u"10:30:00.12345674", u"0001-01-01T10:30:00.1234567"),
                                           Reads(u"10:30:00.123456789999", u"0001-01-01T10:30:00.1234568"),
                                           Reads(u"10:30:00.00000005", u"0001-01-01T10:30:00.0000001"),
                                           Reads(u"10:30:00.99999995", u"0001-01-01T10:30:01"),
                                           Reads(u"10:30:00.000", u"0001-01-01T10:30:00")));

// Near misses of valid forms. 1:30:00 has no colon in third place, so it is read as a date and
// fails on the year. 2007-11T10:30:00 has a time but no day. 24:00:01 is refused by the scanner
// itself, whereas 24:00:00.5 passes it and fails as a range error.
INSTANTIATE_TEST_SUITE_P(
    NoForm, ParseDateTimeTest,
    ::testing::Values(NoForm(u""), NoForm(u"  "), NoForm(u"2007-1-14"), NoForm(u"07-11-14"),
                      NoForm(u"2007-11-14T10:30"), NoForm(u"2007-11T10:30:00"), NoForm(u"24:00:01"),
                      NoForm(u"24:01:00"), NoForm(u"25:00:00"), NoForm(u"10:60:00"), NoForm(u"10:30:60"),
                      NoForm(u"2007-11-14+24:00"), NoForm(u"2007-11-14+01:60"), NoForm(u"2007-11-14+0100"),
                      NoForm(u"2007-11-14x"), NoForm(u"2007-11-14T"), NoForm(u"10:30:00."),
                      NoForm(u"--11-14T10:30:00"), NoForm(u"2007T10:30:00"), NoForm(u"2007-"),
                      NoForm(u"00123"), NoForm(u"2007-11-14 x"), NoForm(u"1:30:00"),
                      NoForm(u"2007-11-14t10:30:00"), NoForm(u"2007-  -14"), NoForm(u"20O7"),
                      // a year that no tick count can hold
                      NoForm(u"99999999999")));

// These texts have a valid form, so the error comes from the part checks. 2007-13-32 has two bad
// parts and reports the month, which is checked first. 30000 fits int32_t and passes the scan, but
// its ticks would not fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(PartOutOfRange, ParseDateTimeTest,
                         ::testing::Values(OutOfRange(u"2007-02-29", u"day out of range"),
                                           OutOfRange(u"1900-02-29", u"day out of range"),
                                           OutOfRange(u"2007-02-30", u"day out of range"),
                                           OutOfRange(u"2007-04-31", u"day out of range"),
                                           OutOfRange(u"2007-11-00", u"day out of range"),
                                           OutOfRange(u"2007-13-01", u"month out of range"),
                                           OutOfRange(u"2007-00-10", u"month out of range"),
                                           OutOfRange(u"2007-13-32", u"month out of range"),
                                           OutOfRange(u"24:00:00.5", u"second out of range"),
                                           OutOfRange(u"30000-01-01", u"year out of range")));

// Compares raw ticks, so an error shared by parser and formatter cannot cancel out as it could in
// the tables above.
TEST(ParseDateTimeTest, TickCounts) {
    EXPECT_EQ(ParseDateTime(u"0001-01-01"), DateTimeValue{});
    EXPECT_EQ(ParseDateTime(u"1970-01-01").ticks, kTicks1970);
    EXPECT_EQ(ParseDateTime(u"2000-01-01T00:00:00Z").ticks, kTicks2000);
    EXPECT_EQ(ParseDateTime(u"2000-01-01T00:00:00Z").timezone, 0);
    // the timezone is kept, not applied
    EXPECT_EQ(ParseDateTime(u"2000-01-01T00:00:00-05:00").ticks, kTicks2000);
    EXPECT_EQ(ParseDateTime(u"2000-01-01T00:00:00-05:00").timezone, -300);
    EXPECT_EQ(ParseDateTime(u"24:00:00").ticks, ParseDateTime(u"00:00:00").ticks + kTicksPerDay);
    // Year 0 is a leap year, so its first day lies 366 days before tick 0.
    EXPECT_EQ(ParseDateTime(u"0000").ticks, -366 * kTicksPerDay);
    EXPECT_EQ(ParseDateTime(u"00:00:00.0000001").ticks, 1);
    EXPECT_EQ(ParseDateTime(u"00:00:00.5").ticks, 5'000'000);
    EXPECT_EQ(ParseDateTime(u"2007").timezone, kNoTimezone);
}

// The message decides the kind of row: when it is empty, ticks is the expected result; otherwise
// the call has to throw and ticks is ignored.
struct PartsRow {
    int32_t year, month, day, hour, minute;
    double seconds;
    int64_t ticks;                // when message is empty
    std::u16string message = {};  // the range error
};

void PrintTo(const PartsRow& r, std::ostream* out) {
    *out << r.year << ", " << r.month << ", " << r.day << ", " << r.hour << ", " << r.minute << ", ";
    PrintNumber(r.seconds, out);
}

class DateTimeFromPartsTest : public ::testing::TestWithParam<PartsRow> {};

TEST_P(DateTimeFromPartsTest, Table) {
    const PartsRow& r = GetParam();
    SCOPED_TRACE(std::to_string(r.year) + "-" + std::to_string(r.month) + "-" + std::to_string(r.day) + " " +
                 std::to_string(r.hour) + ":" + std::to_string(r.minute) + ":" + std::to_string(r.seconds));
    try {
        // Seven arguments select the overload with floating-point seconds. The 90 shows that the
        // timezone passes through unchanged.
        const DateTimeValue v = DateTimeFromParts(r.year, r.month, r.day, r.hour, r.minute, r.seconds, 90);
        ASSERT_TRUE(r.message.empty()) << "ticks " << v.ticks;
        EXPECT_EQ(v.ticks, r.ticks);
        EXPECT_EQ(v.timezone, 90);
    } catch (const InvalidArgumentException& e) {
        // Also catches an unwanted exception, because the empty message of a value row cannot
        // match its text.
        EXPECT_EQ(e.message.value, r.message);
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// 10.3 and 59.9999999 have no exact binary form, yet have to give whole ticks; 1.23456789 is
// 12,345,678.9 ticks and loses the .9. Rows with several bad parts fix the order of the checks:
// month 13 with day 32, hour 25, minute 60 and second 60 reports the month, and as the earlier
// parts become valid the report moves on to the day, the hour and the minute.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeFromPartsTest,
    ::testing::Values(PartsRow{1, 1, 1, 0, 0, 0, 0}, PartsRow{1970, 1, 1, 0, 0, 0, kTicks1970},
                      PartsRow{2000, 1, 1, 0, 0, 0, kTicks2000}, PartsRow{1, 1, 1, 24, 0, 0, kTicksPerDay},
                      PartsRow{0, 1, 1, 0, 0, 0, -366 * kTicksPerDay},
                      PartsRow{1, 1, 1, 1, 2, 3.5, kTicksPerHour + 2 * kTicksPerMinute + 35'000'000},
                      PartsRow{1, 1, 1, 0, 0, 0.0000001, 1}, PartsRow{1, 1, 1, 0, 0, 59.9999999, 599'999'999},
                      PartsRow{1, 1, 1, 0, 0, 10.3, 103'000'000},
                      PartsRow{1, 1, 1, 0, 0, 1.23456789, 12'345'678},  // below a tick: truncated
                      PartsRow{2007, 0, 1, 0, 0, 0, 0, u"month out of range"},
                      PartsRow{2007, 13, 1, 0, 0, 0, 0, u"month out of range"},
                      PartsRow{2007, 13, 32, 25, 60, 60, 0, u"month out of range"},
                      PartsRow{2007, 2, 29, 25, 60, 60, 0, u"day out of range"},
                      PartsRow{2007, 1, 0, 0, 0, 0, 0, u"day out of range"},
                      PartsRow{2007, 1, 32, 0, 0, 0, 0, u"day out of range"},
                      PartsRow{2007, 1, 1, 25, 60, 60, 0, u"hour out of range"},
                      PartsRow{2007, 1, 1, -1, 0, 0, 0, u"hour out of range"},
                      PartsRow{2007, 1, 1, 10, 60, 60, 0, u"minute out of range"},
                      PartsRow{2007, 1, 1, 24, 1, 0, 0, u"minute out of range"},
                      PartsRow{2007, 1, 1, 10, 0, 60, 0, u"second out of range"},
                      PartsRow{2007, 1, 1, 10, 0, -0.5, 0, u"second out of range"},
                      PartsRow{2007, 1, 1, 24, 0, 0.5, 0, u"second out of range"},
                      PartsRow{2007, 1, 1, 10, 0, kNaN, 0, u"second out of range"},
                      PartsRow{40000, 1, 1, 0, 0, 0, 0, u"year out of range"},
                      PartsRow{-40000, 1, 1, 0, 0, 0, 0, u"year out of range"}));

TEST(DateTimeFromPartsTest, WholeSecondsAndTicksAreExact) {
    EXPECT_EQ(DateTimeFromParts(1, 1, 1, 0, 0, 0, 1, kNoTimezone).ticks, 1);
    EXPECT_EQ(DateTimeFromParts(1, 1, 1, 0, 0, 59, 9'999'999, kNoTimezone).ticks, 599'999'999);
    // a fraction that rounded up to a whole second still counts against the minute
    EXPECT_EQ(DateTimeFromParts(1, 1, 1, 0, 0, 58, 10'000'000, kNoTimezone).ticks, 590'000'000);
    // 59 seconds plus a full second of fraction make 600,000,000 ticks, a whole minute, which is
    // out of range. FAIL is reached when nothing is thrown.
    try {
        DateTimeFromParts(1, 1, 1, 0, 0, 59, 10'000'000, kNoTimezone);
        FAIL();
    } catch (const InvalidArgumentException& e) {
        EXPECT_EQ(e.message.value, u"second out of range");
    }
}

// Every day from 500 BC to AD 2500: the date survives the trip through ticks, and consecutive days lie
// exactly one day apart, across month, leap-year, century and 400-year boundaries.
TEST(CalendarTest, EveryDayRoundTrips) {
    // Starts one day before the first date, so the first pass needs no special case.
    int64_t previous = DateTimeFromParts(-500, 1, 1, 0, 0, 0, 0, kNoTimezone).ticks - kTicksPerDay;
    for (int32_t year = -500; year <= 2500; ++year) {
        for (int32_t month = 1; month <= 12; ++month) {
            // DaysInMonth sets the end of the month, so the gap check below tests it too: from 28
            // February to 1 March is one day in 1900 but would be two in 2000 if the 29th were
            // left out.
            for (int32_t day = 1; day <= DaysInMonth(year, month); ++day) {
                const int64_t ticks = DateTimeFromParts(year, month, day, 0, 0, 0, 0, kNoTimezone).ticks;
                // An ASSERT, so a broken calendar stops at the first bad day instead of reporting
                // up to a million of them.
                ASSERT_EQ(ticks - previous, kTicksPerDay) << year << "-" << month << "-" << day;
                ASSERT_EQ(TicksToDate(ticks), (CalendarDate{year, month, day}))
                    << year << "-" << month << "-" << day;
                // The last tick of a day has to give the same date as its first; before year 1
                // this needs division that rounds down.
                ASSERT_EQ(TicksToDate(ticks + kTicksPerDay - 1), (CalendarDate{year, month, day}))
                    << "last tick of " << year << "-" << month << "-" << day;
                previous = ticks;
            }
        }
    }
}

struct TicksRow {
    int64_t days;
    CalendarDate date;
};

void PrintTo(const TicksRow& row, std::ostream* out) {
    *out << "day " << row.days;
}

class TicksToDateTest : public ::testing::TestWithParam<TicksRow> {};

TEST_P(TicksToDateTest, Table) {
    EXPECT_EQ(TicksToDate(GetParam().days * kTicksPerDay), GetParam().date) << "day " << GetParam().days;
}

// Days around the calendar boundaries. 1,460 and 146,096 are the last days of a four-year group
// and of a 400-year cycle, where plain division would count one year or one century too many;
// 1,461 and 146,097 start the next ones. -366 is the first day of leap year 0, and -367 falls in
// year -1.
INSTANTIATE_TEST_SUITE_P(Table, TicksToDateTest,
                         ::testing::Values(TicksRow{0, {1, 1, 1}}, TicksRow{364, {1, 12, 31}},
                                           TicksRow{365, {2, 1, 1}}, TicksRow{1460, {4, 12, 31}},
                                           TicksRow{1461, {5, 1, 1}}, TicksRow{36524, {101, 1, 1}},
                                           TicksRow{146096, {400, 12, 31}}, TicksRow{146097, {401, 1, 1}},
                                           TicksRow{730119, {2000, 1, 1}}, TicksRow{730178, {2000, 2, 29}},
                                           TicksRow{730484, {2000, 12, 31}}, TicksRow{-1, {0, 12, 31}},
                                           TicksRow{-366, {0, 1, 1}}, TicksRow{-367, {-1, 12, 31}}));

TEST(TicksToDateTest, TimeOfDayBeforeYearOneStaysOnItsDay) {
    // One tick before tick 0 is the last tick of year 0; division toward zero would give day 0
    // instead.
    EXPECT_EQ(TicksToDate(-1), (CalendarDate{0, 12, 31}));
    EXPECT_EQ(TimeOfDayTicks(-1), kTicksPerDay - 1);
    EXPECT_EQ(FormatDateTimeValue(DateTimeValue{-kTicksPerHour, kNoTimezone}, kDateTimeForm).value,
              u"0000-12-31T23:00:00");
}

TEST(LeapYearTest, GregorianRule) {
    for (int32_t y : {0, 4, 2000, 2008, 1600, -4, -400}) EXPECT_TRUE(IsLeapYear(y)) << y;
    // -100 divides by 100 but not by 400, so it is a common year just as 1900 is.
    for (int32_t y : {1, 1900, 2007, 2100, -1, -100}) EXPECT_FALSE(IsLeapYear(y)) << y;
    EXPECT_EQ(DaysInMonth(2007, 2), 28);
    EXPECT_EQ(DaysInMonth(2008, 2), 29);
    EXPECT_EQ(DaysInMonth(2007, 4), 30);
    EXPECT_EQ(DaysInMonth(2007, 13), 0);
}

// Holds one value with its text in both forms, so a row shows that the date form drops the time
// and keeps the timezone.
struct FormatRow {
    DateTimeValue value;
    std::u16string dateTime;
    std::u16string date;
};

void PrintTo(const FormatRow& row, std::ostream* out) {
    *out << row.value.ticks << " ticks, ";
    // The marker is a plain number, -32768, and would look like an offset if printed as one.
    if (row.value.timezone == kNoTimezone) {
        *out << "no timezone";
    } else {
        *out << "timezone " << row.value.timezone;
    }
}

class FormatDateTimeValueTest : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatDateTimeValueTest, Table) {
    const FormatRow& row = GetParam();
    const NullableString dateTime = FormatDateTimeValue(row.value, kDateTimeForm);
    EXPECT_EQ(dateTime.value, row.dateTime);
    EXPECT_FALSE(dateTime.isNull);
    EXPECT_EQ(FormatDateTimeValue(row.value, kDateForm).value, row.date);
}

// Offset -1 has an hour part of 0, so the sign has to come from the offset itself: -00:01. One
// tick prints as .0000001 with its leading zeros, and 5,000,000 ticks as .5 without trailing ones.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatDateTimeValueTest,
    ::testing::Values(
        FormatRow{{}, u"0001-01-01T00:00:00", u"0001-01-01"},
        FormatRow{{kTicks2000, 0}, u"2000-01-01T00:00:00Z", u"2000-01-01Z"},
        FormatRow{{kTicks2000, -300}, u"2000-01-01T00:00:00-05:00", u"2000-01-01-05:00"},
        FormatRow{{kTicks2000, 90}, u"2000-01-01T00:00:00+01:30", u"2000-01-01+01:30"},
        FormatRow{{kTicks2000, -1}, u"2000-01-01T00:00:00-00:01", u"2000-01-01-00:01"},
        FormatRow{
            {kTicks2000 + 13 * kTicksPerHour + 5 * kTicksPerMinute + 7 * kTicksPerSecond + 1, kNoTimezone},
            u"2000-01-01T13:05:07.0000001",
            u"2000-01-01"},
        FormatRow{{kTicks2000 + 5'000'000, kNoTimezone}, u"2000-01-01T00:00:00.5", u"2000-01-01"},
        FormatRow{{-366 * kTicksPerDay, kNoTimezone}, u"0000-01-01T00:00:00", u"0000-01-01"}));

TEST(FormatDateTimeValueTest, ParsedTextsComeBack) {
    // These texts are already as the formatter writes them, with at least four year digits and no
    // spaces, so they come back unchanged.
    for (const std::u16string text : {u"2007-11-14", u"-0044-03-15", u"12345-01-01", u"0000-01-01",
                                      u"2007-11-14Z", u"2007-11-14+01:30", u"9999-12-31"}) {
        EXPECT_EQ(FormatDateTimeValue(ParseDateTime(text), kDateForm).value, text);
    }
    // Whitespace around a text is skipped by the scan and is not restored.
    EXPECT_EQ(FormatDateTimeValue(ParseDateTime(u"2007-11-14 "), kDateForm).value, u"2007-11-14");
}

TEST(AppendPiecesTest, PaddedNumbersTimezonesAndFractions) {
    std::u16string text;
    AppendPaddedNumber(text, 7, 4);
    AppendPaddedNumber(text, 12345, 4);
    AppendPaddedNumber(text, 0, 2);
    // Width 0 still writes one digit for zero. The pieces 0007, 12345, 00 and 0 stand without a
    // gap, which also shows that the function adds to the target and does not clear it.
    AppendPaddedNumber(text, 0, 0);
    EXPECT_EQ(text, u"000712345000");

    // -1439 is the lowest offset the parser accepts, -23:59.
    struct {
        int32_t offset;
        std::u16string text;
    } zones[] = {{0, u"Z"}, {60, u"+01:00"}, {-300, u"-05:00"}, {90, u"+01:30"}, {-1439, u"-23:59"}};
    for (const auto& z : zones) {
        std::u16string t;
        AppendTimezone(t, z.offset);
        EXPECT_EQ(t, z.text) << z.offset;
    }

    struct {
        int64_t ticks;
        std::u16string text;
    } fractions[] = {
        {0, u""}, {5'000'000, u".5"}, {1, u".0000001"}, {1'234'568, u".1234568"}, {100, u".00001"}};
    for (const auto& f : fractions) {
        std::u16string t;
        AppendFraction(t, f.ticks);
        EXPECT_EQ(t, f.text) << f.ticks;
    }

    std::u16string year;
    AppendYear(year, -44);
    year.push_back(u' ');
    AppendYear(year, 0);
    year.push_back(u' ');
    AppendYear(year, 12345);
    EXPECT_EQ(year, u"-0044 0000 12345");
}

}  // namespace
}  // namespace quorix
