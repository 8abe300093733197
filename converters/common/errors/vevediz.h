#pragma once
// The drivers' own failure: a code from 1 to 5 with a fixed Spanish text. Thrown by value, caught by the
// entry point as a standard exception.

#include <cstdint>
#include <exception>

class VevedIz : public std::exception {
  public:
    enum Code : int32_t {
        kSourceMissing = 1,  // not raised: the source is opened once, and a failed open is code 4
        kDestinationUnwritable =
            2,                  // the destination cannot be written, or would overwrite a file the run reads
        kSourceEmpty = 3,       // the first line of the source is empty
        kSourceUnreadable = 4,  // the source cannot be opened or read
        kCancelled = 5,         // a mapping failure was reported
    };

    explicit VevedIz(int32_t code) noexcept : code(code) {}

    // The code's text; any code but the five above gives "Error inesperado".
    const char* what() const noexcept override;

    int32_t code;
};
