/*
 * Turns XSD date and time texts and separate calendar parts into a 64-bit tick count, and tick
 * counts back into dates and text. ParseDateTime runs a one-pass scanner whose fields start as
 * 0001-01-01T00:00:00 and hands them to the whole-seconds DateTimeFromParts. Both overloads of
 * that check the parts and then meet in Assemble, which does the calendar arithmetic. TicksToDate
 * reverses the arithmetic with the same month table, and FormatDateTimeValue builds on it. The
 * timezone travels beside the ticks and never shifts them.
 */
#include "runtime/values/date_time.h"

#include <cmath>
#include <limits>

#include "runtime/values/exception.h"
#include "runtime/values/numeric_conversions.h"

namespace quorix {

namespace {

// A cycle of 400 years has 97 leap days, a century without the 400th year 24, and a four-year
// group one.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPerCentury = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
constexpr int64_t kDaysPerYear = 365;

// Row 1 is for leap years. Entry m - 1 is the number of days before month m, and the closing entry
// lets DaysInMonth take a difference for December too: 365 - 334 = 31.
constexpr int32_t kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Modulo with a result in 0 .. divisor - 1 for a negative dividend too.
int64_t FloorMod(int64_t value, int64_t divisor) {
    const int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The lexical scan of the date-time forms; every failure is the parse error of the whole text.
class DateTimeScanner {
  public:
    explicit DateTimeScanner(std::u16string_view text) : text_(text) {}

    DateTimeValue Scan() {
        SkipWhitespace();
        if (text_.size() - pos_ < 3) Fail();
        // Two digits and a colon start a time such as 10:30:00; a date has a digit or "-" in third
        // place.
        if (text_[pos_ + 2] == u':') {
            ReadTimeOfDay();
        } else {
            ReadDate();
        }
        ReadTimezone();
        SkipWhitespace();
        if (pos_ != text_.size()) Fail();
        // Month, day and year limits are checked in this call and raise InvalidArgumentException,
        // so 2007-13-01 is a range error, while 25:00:00 has already failed as a parse error.
        return DateTimeFromParts(year_, month_, day_, hour_, minute_, second_, fraction_, timezone_);
    }

  private:
    [[noreturn]] void Fail() const { throw StringParseException(u"dateTime", text_); }

    bool At(char16_t c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool DigitAt(size_t position) const { return position < text_.size() && IsDigit(text_[position]); }

    void SkipWhitespace() { pos_ = quorix::SkipWhitespace(text_, pos_); }

    void Expect(char16_t c) {
        if (!At(c)) Fail();
        ++pos_;
    }

    int32_t ReadDigits(int count) {
        int32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (!DigitAt(pos_)) Fail();
            value = value * 10 + (text_[pos_++] - u'0');
        }
        return value;
    }

    // A "-" that is not the sign of a timezone "-hh:mm".
    bool AtSeparator() const { return At(u'-') && !(pos_ + 3 < text_.size() && text_[pos_ + 3] == u':'); }

    void ReadDate() {
        // Stays true when year, month and day are all written; a time after a partial date is an
        // error.
        bool timeAllowed = true;
        bool negative = false;
        // This "-" is the sign of a year or the first dash of a form without one. In --11-14 the
        // second dash stays unread as the month separator, and the sign has no effect because no
        // year is read.
        if (At(u'-')) {
            negative = true;
            ++pos_;
        }
        if (At(u'-')) {
            timeAllowed = false;  // no year; the "-" belongs to the month
        } else {
            int64_t year = ReadDigits(4);
            // A year of more than four digits may not start with 0: 00123 stops after 0012, and
            // the leftover 3 fails at the end of Scan.
            if (year >= 1000) {
                while (DigitAt(pos_)) {
                    year = year * 10 + (text_[pos_++] - u'0');
                    // A year this long is no value the tick count could hold.
                    if (year > std::numeric_limits<int32_t>::max()) Fail();
                }
            }
            year_ = static_cast<int32_t>(negative ? -year : year);
        }

        if (AtSeparator()) {
            ++pos_;
            if (AtEnd()) Fail();
            if (At(u'-')) {
                timeAllowed = false;
            } else {
                month_ = ReadDigits(2);
            }
        } else {
            timeAllowed = false;
        }

        // In 2007-11-05:00 the colon three places after the dash makes -05:00 a timezone, so the
        // day stays 1.
        if (AtSeparator()) {
            ++pos_;
            day_ = ReadDigits(2);
        } else {
            timeAllowed = false;
        }

        if (At(u'T')) {
            if (!timeAllowed) Fail();
            ++pos_;
            ReadTimeOfDay();
        }
    }

    void ReadTimeOfDay() {
        hour_ = ReadDigits(2);
        // 24:00:00 is accepted as the end of the day. A nonzero fraction after it is left to
        // DateTimeFromParts, which reports the second as out of range.
        if (hour_ > 24) Fail();
        Expect(u':');
        minute_ = ReadDigits(2);
        if (minute_ >= 60 || (hour_ == 24 && minute_ != 0)) Fail();
        Expect(u':');
        second_ = ReadDigits(2);
        if (second_ >= 60 || (hour_ == 24 && second_ != 0)) Fail();
        if (At(u'.')) {
            ++pos_;
            if (!DigitAt(pos_)) Fail();
            int64_t ticks = 0;
            int taken = 0;
            for (; taken < 7 && DigitAt(pos_); ++taken) ticks = ticks * 10 + (text_[pos_++] - u'0');
            for (; taken < 7; ++taken) ticks *= 10;
            // The eighth digit rounds half up, and later digits do not count. .99999995 gives
            // 10,000,000 ticks, a full second, which DateTimeFromParts accepts as a carry unless
            // the second is 59.
            if (DigitAt(pos_) && text_[pos_] >= u'5') ++ticks;
            while (DigitAt(pos_)) ++pos_;
            fraction_ = ticks;
        }
    }

    void ReadTimezone() {
        if (AtEnd()) return;
        if (At(u'Z')) {
            ++pos_;
            timezone_ = 0;
            return;
        }
        if (At(u'+') || At(u'-')) {
            const bool negative = At(u'-');
            ++pos_;
            const int32_t hours = ReadDigits(2);
            if (hours >= 24) Fail();
            Expect(u':');
            const int32_t minutes = ReadDigits(2);
            if (minutes >= 60) Fail();
            // The limits above keep this within 1,439 minutes, so it fits int16_t and cannot equal
            // kNoTimezone; -05:00 gives -300.
            const int32_t offset = hours * 60 + minutes;
            timezone_ = static_cast<int16_t>(negative ? -offset : offset);
        }
    }

    std::u16string_view text_;
    size_t pos_ = 0;
    int32_t year_ = 1;
    int32_t month_ = 1;
    int32_t day_ = 1;
    int32_t hour_ = 0;
    int32_t minute_ = 0;
    int32_t second_ = 0;
    int64_t fraction_ = 0;
    int16_t timezone_ = kNoTimezone;
};

void CheckDate(int32_t year, int32_t month, int32_t day) {
    // The month goes first because DaysInMonth returns 0 for a bad one, and Assemble later indexes
    // the month table without a check.
    if (month < 1 || month > 12) throw InvalidArgumentException(u"month out of range");
    if (day < 1 || day > DaysInMonth(year, month)) throw InvalidArgumentException(u"day out of range");
}

void CheckHourMinute(int32_t hour, int32_t minute) {
    if (hour < 0 || hour > 24) throw InvalidArgumentException(u"hour out of range");
    if (minute < 0 || minute >= 60 || (hour == 24 && minute != 0))
        throw InvalidArgumentException(u"minute out of range");
}

DateTimeValue Assemble(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                       int64_t secondTicks, int16_t timezone) {
    const int64_t y = static_cast<int64_t>(year) - 1;
    const int64_t r = FloorMod(y, 400);
    // For 2000-01-01, y is 1999 and r is 399: 4 cycles, 3 centuries, 24 four-year groups and 3
    // years give 584,388 + 109,572 + 35,064 + 1,095 = 730,119 days. Year 0 has y = -1 and r = 399,
    // which is one cycle back.
    const int64_t days = (y - r) / 400 * kDaysPer400Years + (r / 100) * kDaysPerCentury +
                         ((r % 100) / 4) * kDaysPer4Years + ((r % 100) % 4) * kDaysPerYear +
                         kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
    // Keep the tick count inside 64 bits: roughly the years -29000 .. 29000.
    constexpr int64_t kMaxDays = std::numeric_limits<int64_t>::max() / kTicksPerDay - 1;
    // The spare day in the limit leaves room for hour 24, which moves the value to the next
    // midnight.
    if (days > kMaxDays || days < -kMaxDays) throw InvalidArgumentException(u"year out of range");
    DateTimeValue value;
    value.ticks = ((days * 24 + hour) * 60 + minute) * kTicksPerMinute + secondTicks;
    value.timezone = timezone;
    return value;
}

}  // namespace

bool IsLeapYear(int32_t year) {
    // A zero remainder has no sign, so the rule also holds from year 0 down: 0 and -4 are leap
    // years, -100 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) return 0;
    const int leap = IsLeapYear(year) ? 1 : 0;
    return kDaysBeforeMonth[leap][month] - kDaysBeforeMonth[leap][month - 1];
}

DateTimeValue ParseDateTime(std::u16string_view text) {
    return DateTimeScanner(text).Scan();
}

DateTimeValue DateTimeFromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                double seconds, int16_t timezone) {
    CheckDate(year, month, day);
    CheckHourMinute(hour, minute);
    // Written as a negation so that NaN, which fails both comparisons, is rejected.
    if (!(seconds >= 0 && seconds < 60) || (hour == 24 && seconds != 0))
        throw InvalidArgumentException(u"second out of range");
    // A decimal fraction of whole ticks is rarely exact in binary: a product within a millionth of a tick
    // of a whole tick is that tick, not the one below it.
    const double product = seconds * static_cast<double>(kTicksPerSecond);
    const double nearest = std::round(product);
    // Anything below a tick is cut, not rounded as in the scanner: 1.23456789 seconds give
    // 12,345,678 ticks.
    const double ticks = std::fabs(product - nearest) < 1e-6 ? nearest : std::trunc(product);
    return Assemble(year, month, day, hour, minute, static_cast<int64_t>(ticks), timezone);
}

DateTimeValue DateTimeFromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                int32_t seconds, int64_t fractionTicks, int16_t timezone) {
    CheckDate(year, month, day);
    CheckHourMinute(hour, minute);
    // The bounds keep the sum well inside 64 bits before it is compared.
    const bool inRange =
        seconds >= 0 && seconds < 60 && fractionTicks >= 0 && fractionTicks <= kTicksPerSecond;
    // The -1 makes a bad second or fraction fail the next check. 58 seconds with 10,000,000 ticks
    // pass as 590,000,000; 59 with the same fraction reach 600,000,000 and are refused.
    const int64_t secondTicks = inRange ? seconds * kTicksPerSecond + fractionTicks : -1;
    if (secondTicks < 0 || secondTicks >= 60 * kTicksPerSecond || (hour == 24 && secondTicks != 0))
        throw InvalidArgumentException(u"second out of range");
    return Assemble(year, month, day, hour, minute, secondTicks, timezone);
}

CalendarDate TicksToDate(int64_t ticks) {
    // Floor division, so that a time of day before 0001-01-01 still belongs to its own day.
    const int64_t d = (ticks - TimeOfDayTicks(ticks)) / kTicksPerDay;
    int64_t r = FloorMod(d, kDaysPer400Years);
    int64_t year = (d - r) / kDaysPer400Years * 400 + 1;
    int64_t dayOfYear = 0;
    // Day 146,096 divided by 36,524 is 4, which would name a fifth century; it is 31 December of
    // the cycle's 400th year.
    if (r == kDaysPer400Years - 1) {
        year += 399;
        dayOfYear = 365;
    } else {
        year += (r / kDaysPerCentury) * 100;
        r %= kDaysPerCentury;
        year += (r / kDaysPer4Years) * 4;
        r %= kDaysPer4Years;
        // The same edge in a four-year group: 1,460 / 365 is 4, yet the day is 31 December of the
        // leap year that ends the group.
        if (r == kDaysPer4Years - 1) {
            year += 3;
            dayOfYear = 365;
        } else {
            year += r / kDaysPerYear;
            dayOfYear = r % kDaysPerYear;
        }
    }
    CalendarDate date;
    date.year = static_cast<int32_t>(year);
    // Day 730,178 arrives here with year 2000 and dayOfYear 59. In a leap year 31 <= 59 < 60 picks
    // month 2, and the day is 59 - 31 + 1 = 29.
    const int32_t* before = kDaysBeforeMonth[IsLeapYear(date.year) ? 1 : 0];
    int32_t month = 1;
    while (month < 12 && dayOfYear >= before[month]) ++month;
    date.month = month;
    date.day = static_cast<int32_t>(dayOfYear - before[month - 1] + 1);
    return date;
}

int64_t TimeOfDayTicks(int64_t ticks) {
    return FloorMod(ticks, kTicksPerDay);
}

void AppendPaddedNumber(std::u16string& target, uint64_t number, int32_t minimumWidth) {
    // The largest uint64_t has 20 digits. They are produced from last to first and then copied in
    // reverse.
    char16_t digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + number % 10);
        number /= 10;
    } while (number != 0);
    for (int32_t i = count; i < minimumWidth; ++i) target.push_back(u'0');
    while (count > 0) target.push_back(digits[--count]);
}

void AppendTimezone(std::u16string& target, int32_t offsetMinutes) {
    if (offsetMinutes == 0) {
        target.push_back(u'Z');
        return;
    }
    // The sign is written apart from the hours, since an offset of -1 has an hour part of 0 and
    // must read -00:01.
    target.push_back(offsetMinutes < 0 ? u'-' : u'+');
    const auto magnitude =
        static_cast<uint64_t>(offsetMinutes < 0 ? -static_cast<int64_t>(offsetMinutes) : offsetMinutes);
    AppendPaddedNumber(target, magnitude / 60, 2);
    target.push_back(u':');
    AppendPaddedNumber(target, magnitude % 60, 2);
}

void AppendFraction(std::u16string& target, int64_t fractionTicks) {
    if (fractionTicks == 0) return;
    std::u16string digits;
    // The leading zeros carry the value: 100 ticks become 0000100 and then .00001. The caller has
    // to pass less than one second.
    AppendPaddedNumber(digits, static_cast<uint64_t>(fractionTicks), 7);
    while (digits.size() > 1 && digits.back() == u'0') digits.pop_back();
    target.push_back(u'.');
    target.append(digits);
}

void AppendYear(std::u16string& target, int32_t year) {
    if (year < 0) target.push_back(u'-');
    const auto magnitude = static_cast<uint64_t>(year < 0 ? -static_cast<int64_t>(year) : year);
    AppendPaddedNumber(target, magnitude, 4);
}

void AppendTimeOfDay(std::u16string& target, int64_t ticks) {
    const int64_t t = TimeOfDayTicks(ticks);
    AppendPaddedNumber(target, static_cast<uint64_t>(t / kTicksPerHour), 2);
    target.push_back(u':');
    AppendPaddedNumber(target, static_cast<uint64_t>((t / kTicksPerMinute) % 60), 2);
    target.push_back(u':');
    AppendPaddedNumber(target, static_cast<uint64_t>((t / kTicksPerSecond) % 60), 2);
    AppendFraction(target, t % kTicksPerSecond);
}

NullableString FormatDateTimeValue(const DateTimeValue& value, int32_t form) {
    const CalendarDate date = TicksToDate(value.ticks);
    std::u16string text;
    AppendYear(text, date.year);
    text.push_back(u'-');
    AppendPaddedNumber(text, static_cast<uint64_t>(date.month), 2);
    text.push_back(u'-');
    AppendPaddedNumber(text, static_cast<uint64_t>(date.day), 2);
    if (form == kDateTimeForm) {
        text.push_back(u'T');
        AppendTimeOfDay(text, value.ticks);
    }
    if (value.timezone != kNoTimezone) AppendTimezone(text, value.timezone);
    return NullableString(std::move(text));
}

}  // namespace quorix
