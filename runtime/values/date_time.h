#pragma once
// The date-time value of the mapping: ticks of 100 ns since 0001-01-01T00:00:00 (proleptic Gregorian,
// the time as written, timezone not applied) and an optional timezone offset in minutes.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/values/nullable_string.h"

namespace quorix {

inline constexpr int16_t kNoTimezone = -32768;

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 600'000'000;
inline constexpr int64_t kTicksPerHour = 36'000'000'000;
inline constexpr int64_t kTicksPerDay = 864'000'000'000;

struct DateTimeValue {
    int64_t ticks = 0;
    int16_t timezone = kNoTimezone;

    friend bool operator==(const DateTimeValue&, const DateTimeValue&) = default;
};

struct CalendarDate {
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Forms of FormatDateTimeValue.
inline constexpr int32_t kDateTimeForm = 0;
inline constexpr int32_t kDateForm = 1;

bool IsLeapYear(int32_t year);
int32_t DaysInMonth(int32_t year, int32_t month);

// Reads the XSD dateTime, date, time and partial forms (gYear, gYearMonth, gMonthDay, gMonth, gDay).
// Throws StringParseException ("dateTime") for a text of no form, InvalidArgumentException for a part
// out of range.
DateTimeValue ParseDateTime(std::u16string_view text);

// Throws InvalidArgumentException: "month out of range", "day out of range", "hour out of range",
// "minute out of range", "second out of range" (checked in that order), and "year out of range" for a
// year whose tick count would not fit in 64 bits (beyond about +-29000).
DateTimeValue DateTimeFromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                double seconds, int16_t timezone);
// The same with whole seconds and the fraction as ticks (0 .. 9,999,999): exact, no floating point.
DateTimeValue DateTimeFromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                int32_t seconds, int64_t fractionTicks, int16_t timezone);

// The day that holds the ticks (also before 0001-01-01, where a time of day stays on its own day).
CalendarDate TicksToDate(int64_t ticks);
// The time of day of the ticks, 0 .. one day less one tick.
int64_t TimeOfDayTicks(int64_t ticks);

// kDateTimeForm: date "T" hh:mm:ss[.fraction][timezone]; kDateForm (any other form): date[timezone].
NullableString FormatDateTimeValue(const DateTimeValue& value, int32_t form);

// Pieces shared with the formatters.
void AppendPaddedNumber(std::u16string& target, uint64_t number, int32_t minimumWidth);
// "Z" for 0, else "+hh:mm" or "-hh:mm"; the offset is never kNoTimezone.
void AppendTimezone(std::u16string& target, int32_t offsetMinutes);
// Nothing for 0, else "." and the seven digits without trailing zeros.
void AppendFraction(std::u16string& target, int64_t fractionTicks);
// The year as written in the date forms: "-" before a negative year, at least four digits.
void AppendYear(std::u16string& target, int32_t year);
// hh:mm:ss and the fraction of the time of day of the ticks.
void AppendTimeOfDay(std::u16string& target, int64_t ticks);

}  // namespace quorix
