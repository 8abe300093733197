/*
 * Checks the text FormatDuration gives for a table of tick and month counts, and the refusal of
 * parts with opposite signs. The refusal is tested on two paths, through the constructor and
 * through fields set afterwards, and each path carries its own message. The last test takes the
 * lowest value of both integer types.
 */
#include "runtime/values/duration.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/values/date_time.h"
#include "runtime/values/exception.h"

namespace quorix {
namespace {

struct DurationRow {
    int64_t dayTime;
    int32_t months;
    std::u16string text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DurationRow.
void PrintTo(const DurationRow& row, std::ostream* out) {
    *out << row.dayTime << " ticks, " << row.months << " months";
}

class FormatDurationTest : public ::testing::TestWithParam<DurationRow> {};

TEST_P(FormatDurationTest, Table) {
    const DurationRow& row = GetParam();
    EXPECT_EQ(FormatDuration(DurationValue(row.dayTime, row.months)), row.text)
        << row.dayTime << " ticks, " << row.months << " months";
}

// One second is 10,000,000 ticks, so 1 tick prints as 0.0000001S. Days do not carry into months,
// hence P400D, while 14 months do split into 1Y2M.
INSTANTIATE_TEST_SUITE_P(Table, FormatDurationTest,
                         ::testing::Values(DurationRow{0, 0, u"PT0S"},
                                           DurationRow{kTicksPerDay + 2 * kTicksPerHour, 14, u"P1Y2M1DT2H"},
                                           DurationRow{90 * kTicksPerSecond, 0, u"PT1M30S"},
                                           DurationRow{-kTicksPerDay, 0, u"-P1D"},
                                           DurationRow{15'000'000, 0, u"PT1.5S"}, DurationRow{0, 12, u"P1Y"},
                                           DurationRow{0, -13, u"-P1Y1M"}, DurationRow{0, 5, u"P5M"},
                                           DurationRow{1, 0, u"PT0.0000001S"},
                                           DurationRow{599'999'999, 0, u"PT59.9999999S"},
                                           DurationRow{25 * kTicksPerHour, 0, u"P1DT1H"},
                                           DurationRow{-(kTicksPerHour + 1), -1, u"-P1MT1H0.0000001S"},
                                           DurationRow{400 * kTicksPerDay, 0, u"P400D"}));

// Pairs with one zero part come first, as they must not count as opposite signs.
TEST(DurationValueTest, PartsOfOppositeSignAreRefused) {
    EXPECT_NO_THROW(DurationValue(0, -1));
    EXPECT_NO_THROW(DurationValue(-1, 0));
    for (auto [dayTime, months] : {std::pair<int64_t, int32_t>{1, -1}, {-1, 1}}) {
        try {
            DurationValue(dayTime, months);
            FAIL() << dayTime << ", " << months;
        } catch (const ValueNotRepresentableException& e) {
            EXPECT_EQ(e.message.value, u"duration");
        }
    }
}

TEST(FormatDurationTest, OppositeSignsSetDirectlyAreNotWritten) {
    DurationValue d;
    // Assigning the fields goes past the constructor's check, which leaves FormatDuration's own
    // check to throw.
    d.dayTime = kTicksPerDay;
    d.months = -1;
    try {
        FormatDuration(d);
        FAIL();
    } catch (const ValueNotRepresentableException& e) {
        EXPECT_EQ(
            e.message.value,
            u"Source value of type duration cannot be converted to string: Sign of year month part differs "
            u"from sign of day time part.");
    }
}

TEST(FormatDurationTest, MostNegativePartsHaveAText) {
    const std::u16string text = FormatDuration(
        DurationValue(std::numeric_limits<int64_t>::min(), std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(text.substr(0, 2), u"-P");
    // The lowest int32_t has the magnitude 2147483648, which is 178956970 * 12 + 8. The 14
    // characters compared end before the day part.
    EXPECT_EQ(text.substr(0, 14), u"-P178956970Y8M");
}

}  // namespace
}  // namespace quorix
