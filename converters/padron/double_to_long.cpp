#include "converters/padron/double_to_long.h"

#include <cmath>

#include "runtime/values/exception.h"
#include "runtime/values/numeric_conversions.h"

namespace quorix {

int64_t DoubleToLong(double value) {
    // -2^63 and 2^63 are exact doubles; every double below 2^63 is at most 2^63 - 1024.
    constexpr double kLowest = -9223372036854775808.0;
    constexpr double kBeyond = 9223372036854775808.0;
    if (std::isnan(value) || value < kLowest || value >= kBeyond) {
        throw OutOfRangeException(u"double", u"long", FormatDouble(value).value);
    }
    return static_cast<int64_t>(value);
}

}  // namespace quorix
