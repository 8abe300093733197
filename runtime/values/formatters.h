#pragma once
// Value formatters: how a typed value becomes the text of an element of a given schema type.
// One immutable instance of each class exists as constant data; type rows point at them through
// formatter cells (see schema_tables.h). The formatters hold no state and may be shared freely.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/values/date_time.h"
#include "runtime/values/duration.h"
#include "runtime/values/nullable_string.h"

namespace quorix {

// The handle type that type rows store. It has no operations of its own: the runtime turns it into
// the XmlFormatter that contains it (AsXmlFormatter) before calling it.
class ValueFormatter {
  protected:
    constexpr ValueFormatter() noexcept = default;
};

// The default formatter, and the base of every other one. Each subclass replaces only the slots that
// its schema type writes differently.
class XmlFormatter : public ValueFormatter {
  public:
    constexpr XmlFormatter() noexcept = default;
    XmlFormatter(const XmlFormatter&) = delete;
    XmlFormatter& operator=(const XmlFormatter&) = delete;

    // Every text result is non-null, except FormatString of a null value.
    virtual NullableString FormatBoolean(bool value) const;                     // "true" / "false"
    virtual NullableString FormatBinary(std::span<const uint8_t> bytes) const;  // base64, no line breaks
    virtual NullableString FormatString(const NullableString& value) const;     // a copy, null flag included
    virtual NullableString FormatDouble(double value) const;                    // the XSD double text
    virtual NullableString FormatInteger(int64_t value) const;                  // decimal
    virtual NullableString FormatLong(int64_t value) const;                     // decimal
    // Raises ValueNotRepresentableException when the two parts differ in sign.
    virtual NullableString FormatDuration(const DurationValue& value) const;
    virtual NullableString FormatDateTime(const DateTimeValue& value) const;  // the full dateTime form
    // Base64 decoding; raises StringParseException ("base64Binary") on malformed text.
    virtual std::vector<uint8_t> ParseBinary(std::u16string_view text) const;
};

// hh:mm:ss of the time of day, fraction, timezone.
class XmlTimeFormatter : public XmlFormatter {
  public:
    constexpr XmlTimeFormatter() noexcept = default;
    NullableString FormatDateTime(const DateTimeValue& value) const override;
};

// YYYY-MM-DD, timezone.
class XmlDateFormatter : public XmlFormatter {
  public:
    constexpr XmlDateFormatter() noexcept = default;
    NullableString FormatDateTime(const DateTimeValue& value) const override;
};

// YYYY, timezone.
class XmlGYearFormatter : public XmlFormatter {
  public:
    constexpr XmlGYearFormatter() noexcept = default;
    NullableString FormatDateTime(const DateTimeValue& value) const override;
};

// --MM, timezone.
class XmlGMonthFormatter : public XmlFormatter {
  public:
    constexpr XmlGMonthFormatter() noexcept = default;
    NullableString FormatDateTime(const DateTimeValue& value) const override;
};

// ---DD, timezone.
class XmlGDayFormatter : public XmlFormatter {
  public:
    constexpr XmlGDayFormatter() noexcept = default;
    NullableString FormatDateTime(const DateTimeValue& value) const override;
};

// YYYY-MM, timezone.
class XmlGYearMonthFormatter : public XmlFormatter {
  public:
    constexpr XmlGYearMonthFormatter() noexcept = default;
    NullableString FormatDateTime(const DateTimeValue& value) const override;
};

// --MM-DD, timezone.
class XmlGMonthDayFormatter : public XmlFormatter {
  public:
    constexpr XmlGMonthDayFormatter() noexcept = default;
    NullableString FormatDateTime(const DateTimeValue& value) const override;
};

// Upper-case hexadecimal both ways; ParseBinary raises StringParseException ("hexBinary").
class XmlHexBinaryFormatter : public XmlFormatter {
  public:
    constexpr XmlHexBinaryFormatter() noexcept = default;
    NullableString FormatBinary(std::span<const uint8_t> bytes) const override;
    std::vector<uint8_t> ParseBinary(std::u16string_view text) const override;
};

// A double is written as the 64-bit integer it truncates to.
class XmlIntegerFormatter : public XmlFormatter {
  public:
    constexpr XmlIntegerFormatter() noexcept = default;
    NullableString FormatDouble(double value) const override;
};

// The singletons, constant-initialised, never destroyed before the program ends.
extern const XmlFormatter kXmlFormatter;
extern const XmlTimeFormatter kXmlTimeFormatter;
extern const XmlDateFormatter kXmlDateFormatter;
extern const XmlGYearFormatter kXmlGYearFormatter;
extern const XmlGMonthFormatter kXmlGMonthFormatter;
extern const XmlGDayFormatter kXmlGDayFormatter;
extern const XmlGYearMonthFormatter kXmlGYearMonthFormatter;
extern const XmlGMonthDayFormatter kXmlGMonthDayFormatter;
extern const XmlHexBinaryFormatter kXmlHexBinaryFormatter;
extern const XmlIntegerFormatter kXmlIntegerFormatter;

// Formatter cells: variables that hold a formatter handle, for type rows to point at. A converter may
// define cells of its own; these cover every formatter, and the default cell designates kXmlFormatter.
extern const ValueFormatter* const kXmlFormatterCell;
extern const ValueFormatter* const kXmlTimeFormatterCell;
extern const ValueFormatter* const kXmlDateFormatterCell;
extern const ValueFormatter* const kXmlGYearFormatterCell;
extern const ValueFormatter* const kXmlGMonthFormatterCell;
extern const ValueFormatter* const kXmlGDayFormatterCell;
extern const ValueFormatter* const kXmlGYearMonthFormatterCell;
extern const ValueFormatter* const kXmlGMonthDayFormatterCell;
extern const ValueFormatter* const kXmlHexBinaryFormatterCell;
extern const ValueFormatter* const kXmlIntegerFormatterCell;
extern const ValueFormatter* const kDefaultFormatterCell;

// Every handle designates one of the singletons above, each an XmlFormatter.
inline const XmlFormatter& AsXmlFormatter(const ValueFormatter& formatter) {
    return static_cast<const XmlFormatter&>(formatter);
}

}  // namespace quorix
