#pragma once
// The runtime's two exception families. Every member of the quorix::Exception family answers what()
// with the fixed text "quorix::Exception"; its message is read with GetMessage, the one accessor that
// quorix::Error and quorix::UserException share with it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/values/nullable_string.h"

namespace quorix {

// The message that quorix::Exception, quorix::Error and quorix::UserException carry in the same place.
// The three classes have different standard bases (the handler order depends on them), so the message
// is a base of its own and read through it without casting one class to another.
class ExceptionMessage {
  public:
    // A copy of the message, text and null flag.
    static NullableString GetMessage(const ExceptionMessage& e) { return e.message; }

    NullableString message;

  protected:
    explicit ExceptionMessage(NullableString text) : message(std::move(text)) {}
};

class Exception : public std::runtime_error, public ExceptionMessage {
  public:
    explicit Exception(NullableString message)
        : std::runtime_error("quorix::Exception"), ExceptionMessage(std::move(message)) {}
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

// A value read that is not there (ReadNonNull). Deliberately outside the quorix::Exception family:
// its handler comes after that of quorix::Exception. Its what() is "quorix::Error".
class Error : public std::logic_error, public ExceptionMessage {
  public:
    explicit Error(const NullableString& message)
        : std::logic_error("quorix::Error"), ExceptionMessage(message) {}
};

// Never raised; caught ahead of quorix::Exception by the entry points.
class UserException : public std::runtime_error, public ExceptionMessage {
  public:
    explicit UserException(NullableString message)
        : std::runtime_error("quorix::UserException"), ExceptionMessage(std::move(message)) {}
};

// A plain record, thrown by value; deliberately not derived from std::exception.
struct CQuorixException {
    int32_t code = 0;
    std::u16string message;
    bool userError = false;
};

inline std::u16string CopyExceptionMessage(const CQuorixException& e) {
    return e.message;
}

}  // namespace quorix
