/*
 * Answers queries about a fixed set of code pages from one constant table; no text is converted
 * here. Validity and details go through the same lookup by number, while the enumeration walks the
 * table in order. The two functions that can fail return false after setting the last error.
 */
#include "platform/codepage/code_pages.h"

#include <array>

#include "platform/codepage/last_error.h"

namespace platform::codepage {

namespace {

struct CodePageEntry {
    uint32_t number;
    const char16_t* numberText;
    const char16_t* name;
    uint32_t maxCharSize;
};

// Ascending by number; the enumeration relies on it.
constexpr std::array<CodePageEntry, 5> kCodePages{{
    {kCodePageUtf16Le, u"1200", u"1200 (Unicode UTF-16, little-endian)", 2},
    {kCodePageUtf16Be, u"1201", u"1201 (Unicode UTF-16, big-endian)", 2},
    {kCodePageWindows1252, u"1252", u"1252 (Western European, Windows)", 1},
    {kCodePageUtf32Le, u"12000", u"12000 (Unicode UTF-32, little-endian)", 4},
    {kCodePageUtf8, u"65001", u"65001 (UTF-8)", 4},
}};

// The pointer refers to the constant table, so it stays valid for the whole run.
const CodePageEntry* Find(uint32_t codePage) {
    for (const CodePageEntry& entry : kCodePages) {
        if (entry.number == codePage) return &entry;
    }
    return nullptr;
}

}  // namespace

bool IsValidCodePage(uint32_t codePage) {
    return Find(codePage) != nullptr;
}

bool EnumSystemCodePages(CodePageEnumProc proc, uint32_t flags) {
    if (proc == nullptr) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    // Both flags give the same list; zero or a combination of them is refused.
    if (flags != kCpInstalled && flags != kCpSupported) {
        SetLastError(kErrorInvalidFlags);
        return false;
    }
    for (const CodePageEntry& entry : kCodePages) {
        // The callback ends the walk by returning false, which still counts as success.
        if (!proc(entry.numberText)) break;
    }
    return true;
}

bool GetCPInfoEx(uint32_t codePage, uint32_t flags, CodePageInfoEx& info) {
    if (flags != 0) {
        SetLastError(kErrorInvalidFlags);
        return false;
    }
    const CodePageEntry* entry = Find(codePage);
    if (entry == nullptr) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    // Written only after both checks, so a failed call leaves info untouched.
    info.maxCharSize = entry->maxCharSize;
    info.unicodeDefaultChar = u'\uFFFD';
    info.codePage = entry->number;
    info.codePageName = entry->name;
    return true;
}

}  // namespace platform::codepage
