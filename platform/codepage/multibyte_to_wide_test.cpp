/*
 * Runs the conversion entry point over tables of byte sequences and compares the UTF-16 output,
 * for well-formed input, ill-formed input and rejected calls. The content tests go through a
 * helper that measures and then converts, so the two passes are checked against each other as well
 * as against the expected text. The failure test calls the function directly and inspects the last
 * error.
 */
#include "platform/codepage/multibyte_to_wide.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage/code_pages.h"
#include "platform/codepage/last_error.h"

namespace platform::codepage {
namespace {

using namespace std::string_literals;

// Measures, then converts into a buffer of exactly the measured size.
std::u16string Convert(uint32_t codePage, const std::string& bytes) {
    const auto count = static_cast<int64_t>(bytes.size());
    const int64_t units = MultiByteToWideChar(codePage, 0, bytes.data(), count, nullptr, 0);
    // The exact size matters: a measurement that is too large leaves a '?' or a wrong length, and
    // one that is too small makes the second call fail.
    std::u16string wide(static_cast<size_t>(units), u'?');
    EXPECT_EQ(MultiByteToWideChar(codePage, 0, bytes.data(), count, wide.data(), units), units);
    return wide;
}

// The bytes are a std::string built with the s suffix, which takes the length from the literal and
// so keeps embedded zero bytes.
struct Case {
    const char* name;
    uint32_t codePage;
    std::string bytes;
    std::u16string expected;
};

TEST(MultiByteToWide, DecodesEachCodePage) {
    // Some literals are split in two because a hex escape takes in as many hex digits as follow:
    // "\x00B" would be one escape, not a zero byte and a B. The UTF-16LE row reads 3D D8 00 DE as
    // the units D83D DE00, the surrogate pair of U+1F600.
    const Case cases[] = {
        {"ascii", kCodePageUtf8, "AZ"s, u"AZ"},
        {"two bytes", kCodePageUtf8, "\xC3\x93"s, u"\u00D3"},
        {"three bytes", kCodePageUtf8, "\xE2\x82\xAC"s, u"\u20AC"},
        {"four bytes", kCodePageUtf8, "\xF0\x9F\x98\x80"s, u"\U0001F600"},
        {"highest", kCodePageUtf8, "\xF4\x8F\xBF\xBF"s, u"\U0010FFFF"},
        {"nul kept", kCodePageUtf8,
         "A\x00"
         "B"s,
         std::u16string{u'A', 0, u'B'}},
        {"utf8 mark kept", kCodePageUtf8,
         "\xEF\xBB\xBF"
         "A"s,
         u"\uFEFFA"},
        {"utf16le", kCodePageUtf16Le, "A\x00\x3D\xD8\x00\xDE"s, u"A\U0001F600"},
        {"utf16be", kCodePageUtf16Be,
         "\x00"
         "A\xD8\x3D\xDE\x00"s,
         u"A\U0001F600"},
        {"utf16 odd byte", kCodePageUtf16Le,
         "A\x00"
         "B"s,
         u"A\uFFFD"},
        {"utf32le", kCodePageUtf32Le, "A\x00\x00\x00\x00\xF6\x01\x00"s, u"A\U0001F600"},
        {"utf32 above range", kCodePageUtf32Le, "\x00\x00\x11\x00"s, u"\uFFFD"},
        {"utf32 surrogate value", kCodePageUtf32Le, "\x00\xD8\x00\x00"s, u"\uFFFD"},
        {"utf32 partial unit", kCodePageUtf32Le,
         "A\x00\x00\x00"
         "B"s,
         u"A\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.codePage, c.bytes), c.expected) << c.name;
}

// One replacement per maximal ill-formed subsequence; the byte that breaks a sequence starts anew.
TEST(MultiByteToWide, InvalidUtf8BecomesReplacementCharacters) {
    // In the row above U+10FFFF, F4 allows a second byte up to 8F, so 90 ends the sequence without
    // being consumed. F4 gives one replacement, then 90, 80 and 80 each give one as lone
    // continuations: four in total. By contrast E2 82 before an A is a valid start cut short, so
    // its two bytes share one replacement.
    const Case cases[] = {
        {"lone continuation", kCodePageUtf8,
         "A\x80"
         "B"s,
         u"A\uFFFDB"},
        {"byte never used", kCodePageUtf8, "\xFF\xFE"s, u"\uFFFD\uFFFD"},
        {"overlong two bytes", kCodePageUtf8, "\xC0\xAF"s, u"\uFFFD\uFFFD"},
        {"overlong three bytes", kCodePageUtf8, "\xE0\x80\xAF"s, u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", kCodePageUtf8, "\xED\xA0\x80"s, u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", kCodePageUtf8, "\xF4\x90\x80\x80"s, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead F5", kCodePageUtf8, "\xF5\x80"s, u"\uFFFD\uFFFD"},
        {"cut before ascii", kCodePageUtf8,
         "\xE2\x82"
         "A"s,
         u"\uFFFDA"},
        {"cut at the end", kCodePageUtf8, "A\xF0\x9F\x98"s, u"A\uFFFD"},
        {"cut then new lead", kCodePageUtf8, "\xC3\xC3\x93"s, u"\uFFFD\u00D3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.codePage, c.bytes), c.expected) << c.name;
}

TEST(MultiByteToWide, FailuresGiveZeroAndSetTheLastError) {
    char16_t out[4] = {};
    struct Failure {
        const char* name;
        uint32_t codePage;
        uint32_t flags;
        const char* bytes;
        int64_t count;
        char16_t* wide;
        int64_t capacity;
        uint32_t error;
    };
    // Each row breaks one rule and is otherwise acceptable, so the error can be tied to its cause.
    // In the last row U+1F600 needs two units and the capacity is one.
    const Failure cases[] = {
        {"no bytes", kCodePageUtf8, 0, "", 0, nullptr, 0, kErrorInvalidParameter},
        {"negative count", kCodePageWindows1252, 0, "A", -1, nullptr, 0, kErrorInvalidParameter},
        {"null bytes", kCodePageWindows1252, 0, nullptr, 1, nullptr, 0, kErrorInvalidParameter},
        {"unknown code page", 99999, 0, "A", 1, nullptr, 0, kErrorInvalidParameter},
        {"flags", kCodePageWindows1252, 8, "A", 1, nullptr, 0, kErrorInvalidFlags},
        {"buffer too small", kCodePageUtf8, 0, "\xF0\x9F\x98\x80", 4, out, 1, kErrorInsufficientBuffer},
    };
    for (const Failure& c : cases) {
        // Without this reset, the code left by the previous row could satisfy the check for this
        // one.
        SetLastError(kErrorSuccess);
        EXPECT_EQ(MultiByteToWideChar(c.codePage, c.flags, c.bytes, c.count, c.wide, c.capacity), 0)
            << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
        EXPECT_FALSE(SystemMessageText(c.error).empty()) << c.name;
    }
    // Holds because the size is compared before any decoding starts.
    EXPECT_EQ(out[0], 0) << "nothing written into a buffer that is too small";
}

}  // namespace
}  // namespace platform::codepage
