#pragma once
// The runtime's two exception families. Every member of the quorix::Exception family answers what()
// with the fixed text "quorix::Exception"; its message is read with GetMessage.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/values/nullable_string.h"

namespace quorix {

class Error;
class UserException;

class Exception : public std::runtime_error {
  public:
    explicit Exception(NullableString message)
        : std::runtime_error("quorix::Exception"), message(std::move(message)) {}

    // A copy of the message, text and null flag. The handlers read quorix::Error and
    // quorix::UserException the same way.
    static NullableString GetMessage(const Exception& e) { return e.message; }
    static NullableString GetMessage(const Error& e);
    static NullableString GetMessage(const UserException& e);

    NullableString message;
};

class ConversionException : public Exception {
  public:
    using Exception::Exception;
};

class StringParseException : public ConversionException {
  public:
    // "'<value>' could not be parsed as <typeName>"
    StringParseException(std::u16string_view typeName, std::u16string_view value);
};

class OutOfRangeException : public ConversionException {
  public:
    // "Source value '<value>' of type <sourceType> cannot be converted to <targetType>"
    OutOfRangeException(std::u16string_view sourceType, std::u16string_view targetType,
                        std::u16string_view value);
};

class ValueNotRepresentableException : public ConversionException {
  public:
    // "Source value of type <typeName> cannot be converted to string: <value>"
    ValueNotRepresentableException(std::u16string_view typeName, std::u16string_view value);
    explicit ValueNotRepresentableException(std::u16string message);
};

class InvalidArgumentException : public Exception {
  public:
    explicit InvalidArgumentException(std::u16string message)
        : Exception(NullableString(std::move(message))) {}
};

class DataTargetUnavailableException : public Exception {
  public:
    explicit DataTargetUnavailableException(std::u16string message)
        : Exception(NullableString(std::move(message))) {}
};

// Raised only by the DUVARU converter; its what() is "quorix::Error".
class Error : public std::logic_error {
  public:
    explicit Error(NullableString message) : std::logic_error("quorix::Error"), message(std::move(message)) {}
    static NullableString GetMessage(const Error& e) { return e.message; }
    NullableString message;
};

// Never raised; caught ahead of quorix::Exception by the entry points.
class UserException : public std::runtime_error {
  public:
    explicit UserException(NullableString message)
        : std::runtime_error("quorix::UserException"), message(std::move(message)) {}
    static NullableString GetMessage(const UserException& e) { return e.message; }
    NullableString message;
};

// A plain record, thrown by value; deliberately not derived from std::exception.
struct CQuorixException {
    int32_t code = 0;
    std::u16string message;
    bool userError = false;
};

inline NullableString Exception::GetMessage(const Error& e) {
    return e.message;
}
inline NullableString Exception::GetMessage(const UserException& e) {
    return e.message;
}

inline std::u16string CopyExceptionMessage(const CQuorixException& e) {
    return e.message;
}

}  // namespace quorix
