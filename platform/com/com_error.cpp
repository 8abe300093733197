/*
 * Builds result codes from errno values and turns codes back into text. Lookup tries the named
 * codes first, then the errno range through the C library, and finally falls back to the number in
 * hex.
 */
#include "platform/com/com_error.h"

#include <cstring>

namespace platform::com {

namespace {

// Result codes with facility 7 carry a system error number in their low 16 bits.
constexpr uint32_t kErrnoBase = 0x80070000u;

std::u16string Widen(const char* text) {
    std::u16string out;
    // Each byte becomes the unit of the same value; the unsigned cast keeps bytes from 80 up from
    // being sign-extended.
    for (const char* p = text; *p != '\0'; ++p) out.push_back(static_cast<unsigned char>(*p));
    return out;
}

}  // namespace

HRESULT ResultFromErrno(int errorNumber) {
    // Zero or a negative number carries no system error, yet the result must still be a failure,
    // hence the generic code.
    if (errorNumber <= 0) return kFail;
    // Example: errno 2 gives 80070002, which is negative as an HRESULT and so counts as failed.
    return static_cast<HRESULT>(kErrnoBase | (static_cast<uint32_t>(errorNumber) & 0xFFFFu));
}

std::u16string ResultMessage(HRESULT code) {
    switch (code) {
        case kOk:
            return u"The operation completed successfully.";
        case kNotImplemented:
            return u"Not implemented";
        case kNoInterface:
            return u"No such interface supported";
        case kPointer:
            return u"Invalid pointer";
        case kFail:
            return u"Unspecified error";
        case kOutOfMemory:
            return u"Not enough memory";
        case kInvalidArg:
            return u"The parameter is incorrect.";
        default:
            break;
    }
    const auto bits = static_cast<uint32_t>(code);
    // The named codes 8007000E and 80070057 also match this pattern, but the switch has already
    // answered them. With zero low bits there is no error number to look up, so the hex form is
    // used.
    if ((bits & 0xFFFF0000u) == kErrnoBase && (bits & 0xFFFFu) != 0) {
        // The text of the C library for the number, as the system says it.
        return Widen(std::strerror(static_cast<int>(bits & 0xFFFFu)));
    }
    static const char kDigits[] = "0123456789ABCDEF";
    std::u16string hex;
    uint32_t v = bits;
    do {
        // Digits come out lowest first, so each is put in front; there is no zero padding, and
        // kFalse reads "0x1".
        hex.insert(hex.begin(), static_cast<char16_t>(kDigits[v & 0xF]));
        v >>= 4;
    } while (v != 0);
    return u"Unknown error 0x" + hex;
}

std::u16string ComError::ErrorMessage() const {
    return ResultMessage(code_);
}

}  // namespace platform::com
