#pragma once
// The duration value: a day-time part in ticks and a year-month part in months, both of one sign.

#include <cstdint>
#include <string>

namespace quorix {

struct DurationValue {
    int64_t dayTime = 0;
    int32_t months = 0;

    DurationValue() = default;
    // Throws ValueNotRepresentableException("duration") when the parts have opposite signs.
    DurationValue(int64_t dayTimeTicks, int32_t monthCount);

    friend bool operator==(const DurationValue&, const DurationValue&) = default;
};

// The XSD text, e.g. "P1Y2M1DT2H", "-P1D", "PT1.5S", "PT0S". Throws ValueNotRepresentableException
// when the parts have opposite signs.
std::u16string FormatDuration(const DurationValue& value);

}  // namespace quorix
