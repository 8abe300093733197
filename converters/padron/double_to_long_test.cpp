/*
 * Checks DoubleToLong on both sides of its range: values that must be truncated, and values that
 * must throw with the exact wording.
 */
#include "converters/padron/double_to_long.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/values/exception.h"

TEST(DoubleToLongTest, TruncatesTowardZeroWithinTheExactBounds) {
    const struct {
        double value;
        int64_t expected;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {123.999, 123},
        {-0.5, 0},
        {2.9, 2},
        {-2.9, -2},
        {-9223372036854775808.0, std::numeric_limits<int64_t>::min()},
        {9223372036854774784.0, 9223372036854774784},  // 2^63 - 1024, the largest double below 2^63
    };
    // Streaming c.value names the row that failed, as all rows share this line.
    for (const auto& c : cases) EXPECT_EQ(quorix::DoubleToLong(c.value), c.expected) << c.value;
}

TEST(DoubleToLongTest, OutOfRangeAndNotANumberAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    // 2^63 is the first double above the range, and NaN is there because it compares false with
    // every bound.
    for (double value : {9223372036854775808.0, 1e19, -1e19, inf, -inf, std::nan("")}) {
        try {
            quorix::DoubleToLong(value);
            // Reached only when the call returns, so a value wrongly accepted fails the test.
            ADD_FAILURE() << value;
        } catch (const quorix::OutOfRangeException& e) {
            const std::u16string message = quorix::Exception::GetMessage(e).value;
            // Source type first, target type second.
            EXPECT_TRUE(message.starts_with(u"Source value '")) << value;
            EXPECT_TRUE(message.ends_with(u"' of type double cannot be converted to long")) << value;
        }
    }
}
