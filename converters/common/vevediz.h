#pragma once
// The drivers' own failure: a code from 1 to 5 with a fixed Spanish text. Thrown by value, caught by the
// entry point as a standard exception.

#include <cstdint>
#include <exception>

class VevedIz : public std::exception {
  public:
    explicit VevedIz(int32_t code) noexcept : code(code) {}

    // 1 source missing, 2 destination not writable, 3 source empty, 4 source unreadable,
    // 5 conversion cancelled after a reported mapping error; any other code "Error inesperado".
    const char* what() const noexcept override;

    int32_t code;
};
