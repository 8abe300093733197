#pragma once
// The code pages this system implements: validity, enumeration and their names. Every code page listed
// here is both supported and installed, and each one converts to UTF-16 (multibyte_to_wide.h).

#include <cstdint>
#include <string>

namespace platform::codepage {

inline constexpr uint32_t kCodePageUtf16Le = 1200;
inline constexpr uint32_t kCodePageUtf16Be = 1201;
inline constexpr uint32_t kCodePageWindows1252 = 1252;
inline constexpr uint32_t kCodePageUtf32Le = 12000;
inline constexpr uint32_t kCodePageUtf8 = 65001;

// Enumeration flags.
inline constexpr uint32_t kCpInstalled = 1;
inline constexpr uint32_t kCpSupported = 2;

bool IsValidCodePage(uint32_t codePage);

// Receives one code page number as decimal text; returning false stops the enumeration.
using CodePageEnumProc = bool (*)(const char16_t* codePageText);

// Calls proc once per code page, ascending, for kCpInstalled or kCpSupported. Other flags or a null
// proc: false, with kErrorInvalidFlags or kErrorInvalidParameter as the last error.
bool EnumSystemCodePages(CodePageEnumProc proc, uint32_t flags);

struct CodePageInfoEx {
    uint32_t maxCharSize = 0;         // bytes of the longest character
    char16_t unicodeDefaultChar = 0;  // what an undecodable sequence becomes
    uint32_t codePage = 0;
    std::u16string codePageName;
};

// Fills info for an implemented code page (flags must be 0); false with the last error set otherwise.
bool GetCPInfoEx(uint32_t codePage, uint32_t flags, CodePageInfoEx& info);

}  // namespace platform::codepage
