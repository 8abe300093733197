/*
 * Runs tables of byte strings through DecodeInput and DecodeUtf32 and compares the text and, in
 * most tables, the warning on the standard error. The Decode helper captures that stream around a
 * call, and FailureMessage builds on it to return the message of the exception raised. The tables
 * cover marks against code pages, input without a mark, NUL units and UTF-32 in both byte orders.
 * The last tests cover failures, including what the caller's text holds after one.
 */
#include "runtime/text/input_decoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage/last_error.h"
#include "runtime/text/input_code_pages.h"
#include "runtime/text/text_exception.h"

namespace quorix::text::trel {
namespace {

using namespace std::string_literals;

// Decodes with the standard error captured; gives the text and what was written there.
std::pair<std::u16string, std::string> Decode(const std::string& bytes, int32_t codePage,
                                              int32_t byteOrder = 1) {
    // Starts non-empty, so that a decoding that appended, or left the text alone, would show.
    std::u16string text = u"previous";
    testing::internal::CaptureStderr();
    try {
        DecodeInput(static_cast<int64_t>(bytes.size()), bytes.data(), text, codePage, byteOrder);
    } catch (...) {
        // The capture has to be ended before the exception goes on, since googletest allows only
        // one capture of the stream at a time.
        testing::internal::GetCapturedStderr();
        throw;
    }
    return {text, testing::internal::GetCapturedStderr()};
}

// The line feed is not part of the warning passed on by the decoder; writing it as a line adds it.
const std::string kWarnUtf16Be = "Warning: input encoding set to UTF-16BE\n";
const std::string kWarnUtf16Le = "Warning: input encoding set to UTF-16LE\n";
const std::string kWarnUtf8 = "Warning: input encoding set to UTF-8\n";

// One row of a table: the name only labels a failed check, and an empty warning means that nothing
// may be written.
struct Case {
    const char* name;
    std::string bytes;
    int32_t codePage;
    int32_t byteOrder;
    std::u16string text;
    std::string warning;
};

TEST(DecodeInput, ByteOrderMarksOverrideTheCodePageWithAWarning) {
    // The literals are split because a hex escape takes in every hex digit that follows, so "\x00"
    // and "A" must stand apart. The s suffix keeps bytes after a NUL. In the FE FF row, D8 3D DE
    // 00 is the pair D83D DE00, which is U+1F600.
    const Case cases[] = {
        {"only FF FE", "\xFF\xFE"s, 1252, 1, u"", kWarnUtf16Le},
        {"only FF FE as 1200", "\xFF\xFE"s, 1200, 1, u"", ""},
        {"FF FE, odd byte dropped",
         "\xFF\xFE"
         "A\x00"
         "B"s,
         1252, 1, u"A", kWarnUtf16Le},
        {"FE FF",
         "\xFE\xFF\x00"
         "A\xD8\x3D\xDE\x00"s,
         1252, 1, u"A\U0001F600", kWarnUtf16Be},
        {"FE FF as 1201",
         "\xFE\xFF\x00"
         "A"s,
         1201, 1, u"A", ""},
        {"FE FF over 1200",
         "\xFE\xFF\x00"
         "A"s,
         1200, 1, u"A", kWarnUtf16Be},
        {"EF BB BF",
         "\xEF\xBB\xBF"
         "\xC3\x93N"s,
         1252, 1, u"\u00D3N", kWarnUtf8},
        {"EF BB BF as 65001",
         "\xEF\xBB\xBF"
         "\xC3\x93N"s,
         65001, 1, u"\u00D3N", ""},
        {"EF BB BF over 1200",
         "\xEF\xBB\xBF"
         "AB"s,
         1200, 1, u"AB", kWarnUtf8},
        {"shorter than a mark", "\xEF\xBB"s, 1252, 1, u"\u00EF\u00BB", ""},
        {"one byte FE", "\xFE"s, 1252, 1, u"\u00FE", ""},
        {"mark not at the start", "A\xFF\xFE"s, 1252, 1, u"A\u00FF\u00FE", ""},
    };
    for (const Case& c : cases) {
        const auto [text, warning] = Decode(c.bytes, c.codePage, c.byteOrder);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(warning, c.warning) << c.name;
    }
}

TEST(DecodeInput, CodePagesWithoutAMark) {
    // In the 1252 row, 80 and 9F map to U+20AC and U+0178, while the five bytes without a
    // character keep their own value. In the invalid UTF-8 row, FF gives one replacement character
    // and the cut-off sequence E2 82 gives one for both bytes.
    const Case cases[] = {
        {"1200",
         "A\x00"
         "B\x00"s,
         1200, 1, u"AB", ""},
        {"1201",
         "\x00"
         "A\x00"
         "B"s,
         1201, 1, u"AB", ""},
        {"1200 lone surrogate kept", "\x00\xD8"s, 1200, 1, u"\xD800", ""},
        {"1252 row 80", "\x80\x81\x8D\x8F\x90\x9D\x9F"s, 1252, 1,
         u"\u20AC\u0081\u008D\u008F\u0090\u009D\u0178", ""},
        {"1252 latin", "SITUACI\xD3N"s, 1252, 1, u"SITUACI\u00D3N", ""},
        {"65001 invalid",
         "A\xFF"
         "B\xE2\x82"s,
         65001, 1, u"A\uFFFDB\uFFFD", ""},
        {"65001 mark inside kept", "A\xEF\xBB\xBF"s, 65001, 1, u"A\uFEFF", ""},
    };
    for (const Case& c : cases) {
        const auto [text, warning] = Decode(c.bytes, c.codePage, c.byteOrder);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(warning, c.warning) << c.name;
    }
}

// A NUL byte does not end the text: the records after it must survive.
TEST(DecodeInput, NulUnitsAreKept) {
    // The expected texts are spelled unit by unit, because a plain literal converted to a string
    // would end at its first NUL.
    const Case cases[] = {
        {"1252",
         "A\x00"
         "B\r\nC"s,
         1252, 1, std::u16string{u'A', 0, u'B', u'\r', u'\n', u'C'}, ""},
        {"65001",
         "\x00\x00"
         "A"s,
         65001, 1, std::u16string{0, 0, u'A'}, ""},
        {"1200",
         "A\x00\x00\x00"
         "B\x00"s,
         1200, 1, std::u16string{u'A', 0, u'B'}, ""},
        {"12000",
         "\x00\x00\x00\x00"
         "A\x00\x00\x00"s,
         12000, 1, std::u16string{0, u'A'}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes, c.codePage, c.byteOrder).first, c.text) << c.name;
}

// Under 12000 the byte order setting decides, and no UTF-16 or UTF-8 mark is looked for.
TEST(DecodeInput, Utf32EitherByteOrder) {
    // Under little-endian, the big-endian mark is dropped, yet the next unit is still read as
    // little-endian. EF BB BF 00 reads as 0x00BFBBEF, which lies above U+10FFFF and so becomes
    // U+FFFD.
    const Case cases[] = {
        {"big-endian with mark",
         "\x00\x00\xFE\xFF\x00\x00\x00"
         "A"s,
         12000, 2, u"A", ""},
        {"little-endian with mark",
         "\xFF\xFE\x00\x00"
         "A\x00\x00\x00"s,
         12000, 1, u"A", ""},
        {"little-endian, byte order 0", "A\x00\x00\x00"s, 12000, 0, u"A", ""},
        {"big-endian mark under little-endian",
         "\x00\x00\xFE\xFF"
         "A\x00\x00\x00"s,
         12000, 1, u"A", ""},
        {"pair big-endian", "\x00\x01\xF6\x00"s, 12000, 2, u"\U0001F600", ""},
        {"pair little-endian", "\x00\xF6\x01\x00"s, 12000, 1, u"\U0001F600", ""},
        {"above U+10FFFF", "\x00\x00\x11\x00\xFF\xFF\xFF\xFF"s, 12000, 1, u"\uFFFD\uFFFD", ""},
        {"U+10FFFF", "\x00\x10\xFF\xFF"s, 12000, 2, u"\U0010FFFF", ""},
        {"partial unit ignored",
         "A\x00\x00\x00"
         "B\x00"s,
         12000, 1, u"A", ""},
        {"shorter than a unit", "A\x00"s, 12000, 1, u"", ""},
        {"EF BB BF not a mark here", "\xEF\xBB\xBF\x00"s, 12000, 1, u"\uFFFD", ""},
    };
    for (const Case& c : cases) {
        const auto [text, warning] = Decode(c.bytes, c.codePage, c.byteOrder);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(warning, c.warning) << c.name;
    }
}

TEST(DecodeUtf32, MarksSurrogatesAndRange) {
    struct Utf32Case {
        const char* name;
        std::string bytes;
        bool swap;
        std::u16string text;
    };
    // These rows sit at the edges of the ranges: 0xFFFF is the last value of one unit, 0x10000 the
    // first pair, with both halves at their lowest, D800 DC00, and 0x110000 the first value
    // replaced. In a later unit, FF FE 00 00 is no mark and stays as U+FEFF.
    const Utf32Case cases[] = {
        {"no units", ""s, false, u""},
        {"mark in the other order still dropped",
         "\x00\x00\xFE\xFF"
         "A\x00\x00\x00"s,
         false, u"A"},
        {"only the first unit can be a mark", "A\x00\x00\x00\xFF\xFE\x00\x00"s, false, u"A\uFEFF"},
        {"U+1F600", "\x00\xF6\x01\x00"s, false, u"\xD83D\xDE00"},
        {"U+10000", "\x00\x01\x00\x00"s, true, u"\xD800\xDC00"},
        {"U+FFFF stays one unit", "\xFF\xFF\x00\x00"s, false, u"\xFFFF"},
        {"0x110000", "\x00\x00\x11\x00"s, false, u"\uFFFD"},
        {"a surrogate value stays one unit", "\x00\xDC\x00\x00"s, false, u"\xDC00"},
    };
    for (const Utf32Case& c : cases) {
        // The function takes a count of units, not bytes, hence the division.
        EXPECT_EQ(DecodeUtf32(c.bytes.data(), static_cast<int64_t>(c.bytes.size() / 4), c.swap), c.text)
            << c.name;
    }
}

std::u16string FailureMessage(const std::string& bytes, int32_t codePage) {
    try {
        Decode(bytes, codePage);
    } catch (const CTextException& e) {
        EXPECT_EQ(e.code, 0);
        EXPECT_FALSE(e.userError);
        return e.message;
    }
    // FAIL returns without a value and cannot be used in a function that returns one, so the
    // failure is recorded and an empty message is given back.
    ADD_FAILURE() << "no exception";
    return {};
}

TEST(DecodeInput, FailuresRaiseTextExceptions) {
    const std::u16string conversion =
        u"Could not convert text to unicode:" +
        platform::codepage::SystemMessageText(platform::codepage::kErrorInvalidParameter);
    // Once the mark is removed no bytes are left, and converting zero bytes fails with the same
    // invalid-parameter code as the empty input below.
    EXPECT_EQ(FailureMessage("\xEF\xBB\xBF"s, 1252), conversion) << "a mark and nothing after it";
    EXPECT_EQ(FailureMessage(""s, 1252), conversion) << "no bytes";
    EXPECT_EQ(FailureMessage("A"s, 99999), CodePageListing());
    EXPECT_EQ(FailureMessage("A"s, -1), CodePageListing());
    // 12001 is refused like an unknown number; big-endian UTF-32 is selected by the byte order
    // under 12000.
    EXPECT_EQ(FailureMessage("A"s, 12001), CodePageListing());
}

TEST(DecodeInput, WarningComesBeforeAFailedConversion) {
    std::u16string text = u"kept";
    // Captured here and not through Decode, which discards the captured output when an exception
    // passes and keeps the text to itself.
    testing::internal::CaptureStderr();
    EXPECT_THROW(DecodeInput(3, "\xEF\xBB\xBF", text, 1252, 1), CTextException);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kWarnUtf8);
    EXPECT_EQ(text, u"kept") << "a failed decoding leaves the text alone";
}

}  // namespace
}  // namespace quorix::text::trel
