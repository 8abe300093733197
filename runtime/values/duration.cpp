/*
 * Holds the construction check of a duration and the writing of its XSD text. The constructor
 * refuses parts of opposite sign, and FormatDuration tests again because both fields are public
 * and can change after construction. Past that test the formatter works on unsigned magnitudes, so
 * one leading minus serves both parts.
 */
#include "runtime/values/duration.h"

#include "runtime/values/date_time.h"
#include "runtime/values/exception.h"
#include "runtime/values/numeric_conversions.h"

namespace quorix {

namespace {

// A zero part goes with either sign: (0, -1) passes, (1, -1) does not.
bool SignsDiffer(int64_t dayTime, int32_t months) {
    return (dayTime < 0 && months > 0) || (dayTime > 0 && months < 0);
}

void AppendNumber(std::u16string& target, uint64_t number, char16_t designator) {
    AppendPaddedNumber(target, number, 1);
    target.push_back(designator);
}

// Magnitude in unsigned arithmetic, so that the most negative value has one too.
uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

DurationValue::DurationValue(int64_t dayTimeTicks, int32_t monthCount)
    : dayTime(dayTimeTicks), months(monthCount) {
    if (SignsDiffer(dayTime, months)) throw ValueNotRepresentableException(u"duration");
}

std::u16string FormatDuration(const DurationValue& value) {
    if (SignsDiffer(value.dayTime, value.months)) {
        throw ValueNotRepresentableException(u"duration",
                                             u"Sign of year month part differs from sign of day time part.");
    }
    std::u16string text;
    if (value.dayTime < 0 || value.months < 0) text.push_back(u'-');
    const uint64_t months = Magnitude(value.months);
    const uint64_t dayTime = Magnitude(value.dayTime);

    text.push_back(u'P');
    if (months / 12 != 0) AppendNumber(text, months / 12, u'Y');
    if (months % 12 != 0) AppendNumber(text, months % 12, u'M');
    const auto ticksPerDay = static_cast<uint64_t>(kTicksPerDay);
    if (dayTime / ticksPerDay != 0) AppendNumber(text, dayTime / ticksPerDay, u'D');

    // Whole days are already written, so 25 hours leave 1 here after P1D.
    const uint64_t hours = (dayTime / static_cast<uint64_t>(kTicksPerHour)) % 24;
    const uint64_t minutes = (dayTime / static_cast<uint64_t>(kTicksPerMinute)) % 60;
    // The remainder stays below one minute, small enough for a double to hold exactly before the
    // division: 599,999,999 ticks give 59.9999999.
    const double seconds = static_cast<double>(dayTime % static_cast<uint64_t>(kTicksPerMinute)) /
                           static_cast<double>(kTicksPerSecond);
    if (hours != 0 || minutes != 0 || seconds != 0) {
        text.push_back(u'T');
        if (hours != 0) AppendNumber(text, hours, u'H');
        if (minutes != 0) AppendNumber(text, minutes, u'M');
        if (seconds != 0) {
            text.append(FormatDouble(seconds).value);
            text.push_back(u'S');
        }
    }
    // Only the P is there when both parts are zero, since a nonzero part has written at least one
    // component.
    if (text.size() == 1) text.append(u"T0S");
    return text;
}

}  // namespace quorix
