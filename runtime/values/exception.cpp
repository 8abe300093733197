/*
 * Composes the message texts of the conversion exceptions. Each constructor finishes its text in
 * the initializer list and hands it down to ConversionException, whose base stores it.
 */
#include "runtime/values/exception.h"

#include "runtime/values/string_functions.h"

namespace quorix {

namespace {
// Appends the parts from left to right, so order in the list is order in the message.
std::u16string Join(std::initializer_list<std::u16string_view> parts) {
    std::u16string out;
    for (auto p : parts) out = JoinStrings(out, p);
    return out;
}
}  // namespace

StringParseException::StringParseException(std::u16string_view typeName, std::u16string_view value)
    : ConversionException(NullableString(Join({u"'", value, u"' could not be parsed as ", typeName}))) {}

OutOfRangeException::OutOfRangeException(std::u16string_view sourceType, std::u16string_view targetType,
                                         std::u16string_view value)
    : ConversionException(NullableString(Join(
          {u"Source value '", value, u"' of type ", sourceType, u" cannot be converted to ", targetType}))) {}

ValueNotRepresentableException::ValueNotRepresentableException(std::u16string_view typeName,
                                                               std::u16string_view value)
    : ConversionException(NullableString(
          Join({u"Source value of type ", typeName, u" cannot be converted to string: ", value}))) {}

// Takes the message as it stands: a lone u"duration" is the whole text, not a type name put into
// the sentence above.
ValueNotRepresentableException::ValueNotRepresentableException(std::u16string message)
    : ConversionException(NullableString(std::move(message))) {}

}  // namespace quorix
