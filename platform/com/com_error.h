#pragma once
// The COM-style error: a result code with an optional source and description. Deliberately not derived
// from std::exception, so that it reaches the handler written for it and no other.

#include <cstdint>
#include <string>

namespace platform::com {

using HRESULT = int32_t;

constexpr HRESULT kOk = 0;
constexpr HRESULT kFalse = 1;
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT kPointer = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

// The usual spellings, for code written against the COM names.
constexpr HRESULT S_OK = kOk;
constexpr HRESULT S_FALSE = kFalse;
constexpr HRESULT E_NOTIMPL = kNotImplemented;
constexpr HRESULT E_NOINTERFACE = kNoInterface;
constexpr HRESULT E_POINTER = kPointer;
constexpr HRESULT E_FAIL = kFail;
constexpr HRESULT E_OUTOFMEMORY = kOutOfMemory;
constexpr HRESULT E_INVALIDARG = kInvalidArg;

constexpr bool Failed(HRESULT hr) {
    return hr < 0;
}
constexpr bool Succeeded(HRESULT hr) {
    return hr >= 0;
}

// A failure code that carries a system error number (errno); its message is the system's text.
HRESULT ResultFromErrno(int errorNumber);

class ComError {
  public:
    explicit ComError(HRESULT code, std::u16string source = {}, std::u16string description = {})
        : code_(code), source_(std::move(source)), description_(std::move(description)) {}

    HRESULT Error() const { return code_; }
    // Where the error was raised and what it says; each is empty when nothing was given.
    const std::u16string& Source() const { return source_; }
    const std::u16string& Description() const { return description_; }
    // The system's text for the result code, or "Unknown error 0x<hex>" when it has none.
    std::u16string ErrorMessage() const;

  private:
    HRESULT code_;
    std::u16string source_;
    std::u16string description_;
};

// The system's text for a result code, as ComError::ErrorMessage gives it.
std::u16string ResultMessage(HRESULT code);

// Throws ComError(code) when `code` is a failure.
inline void ThrowIfFailed(HRESULT code) {
    if (Failed(code)) throw ComError(code);
}

}  // namespace platform::com
