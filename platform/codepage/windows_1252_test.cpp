/*
 * Checks the 1252 table, the decoder and the encoder, partly through the general conversion
 * function. The table is tested first by samples and then as a one-to-one mapping, the property
 * that makes encoding reversible. Buffers of 40 characters are used for the block code because
 * they span two blocks of sixteen and a tail of eight.
 */
#include "platform/codepage/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage/code_pages.h"
#include "platform/codepage/multibyte_to_wide.h"

namespace platform::codepage {
namespace {

TEST(Windows1252, SpotChecksIncludingTheUnassignedBytes) {
    struct Case {
        int32_t byte;
        char16_t unit;
    };
    // The samples sit on the edges of the special row, 7F/80 and 9F/A0, and include the five
    // unassigned bytes.
    const Case cases[] = {
        {0x00, u'\u0000'}, {0x41, u'A'},      {0x7F, u'\u007F'}, {0x80, u'\u20AC'}, {0x81, u'\u0081'},
        {0x82, u'\u201A'}, {0x8A, u'\u0160'}, {0x8D, u'\u008D'}, {0x8E, u'\u017D'}, {0x8F, u'\u008F'},
        {0x90, u'\u0090'}, {0x91, u'\u2018'}, {0x96, u'\u2013'}, {0x99, u'\u2122'}, {0x9D, u'\u009D'},
        {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xD1, u'\u00D1'}, {0xD3, u'\u00D3'}, {0xFF, u'\u00FF'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kWindows1252ToUtf16[c.byte], c.unit) << "byte " << c.byte;
    }
}

// Outside 80-9F the code page is Latin-1; inside it only the five unassigned bytes keep their value,
// and no two bytes share a character.
TEST(Windows1252, EveryByteMapsToADistinctCharacter) {
    const std::u16string unassigned = u"\u0081\u008D\u008F\u0090\u009D";
    for (int32_t byte = 0; byte < 256; ++byte) {
        const char16_t unit = kWindows1252ToUtf16[byte];
        const bool identity = unit == static_cast<char16_t>(byte);
        if (byte < 0x80 || byte >= 0xA0) {
            EXPECT_TRUE(identity) << "byte " << byte;
        } else {
            // Works in both directions: an unassigned byte must keep its value, and an assigned
            // one in this row must not.
            EXPECT_EQ(identity, unassigned.find(unit) != std::u16string::npos) << "byte " << byte;
        }
        // Comparing with the smaller bytes is enough, as each pair is met once, when its larger
        // byte is reached.
        for (int32_t other = 0; other < byte; ++other) {
            ASSERT_NE(kWindows1252ToUtf16[other], unit) << "bytes " << other << " and " << byte;
        }
    }
}

TEST(Windows1252, ConversionGivesOneUnitPerByteByTheTable) {
    std::string all;
    // Starts with byte 0, so the length has to come from the string's size and not from a
    // terminator.
    for (int32_t byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const auto count = static_cast<int64_t>(all.size());
    ASSERT_EQ(MultiByteToWideChar(kCodePageWindows1252, 0, all.data(), count, nullptr, 0), 256);
    std::u16string wide(256, u'?');
    ASSERT_EQ(MultiByteToWideChar(kCodePageWindows1252, 0, all.data(), count, wide.data(), 256), 256);
    for (int32_t byte = 0; byte < 256; ++byte) EXPECT_EQ(wide[byte], kWindows1252ToUtf16[byte]);
}

// ASCII is widened in blocks: a byte of the upper half anywhere among ASCII still goes by the table.
TEST(Windows1252, UpperByteAmongAsciiAtEveryPosition) {
    // Positions 0-15 and 16-31 put the odd byte in the first or second block, and 32-39 put it in
    // the scalar tail. The remaining characters show whether the blocks around it were still
    // widened correctly.
    for (size_t at = 0; at < 40; ++at) {
        std::string bytes(40, 'A');
        bytes[at] = '\x80';
        std::u16string wide(40, u'?');
        DecodeWindows1252(bytes.data(), static_cast<int64_t>(bytes.size()), wide.data());
        std::u16string expected(40, u'A');
        expected[at] = u'\u20AC';
        EXPECT_EQ(wide, expected) << at;
    }
}

// Encoding gives back every byte a decoding gave, at every place among ASCII; a unit the decoding
// never gives is refused.
TEST(Windows1252, EncodingGivesBackTheDecodedBytes) {
    for (int byte = 0; byte < 256; ++byte) {
        // Steps of 7 give 0, 7, 14, 21, 28 and 35, which reach both blocks and the tail.
        for (size_t at = 0; at < 40; at += 7) {
            std::string bytes(40, 'a');
            bytes[at] = static_cast<char>(byte);
            std::u16string wide(40, u'?');
            DecodeWindows1252(bytes.data(), 40, wide.data());
            std::string back(40, '?');
            EXPECT_TRUE(EncodeWindows1252(wide.data(), 40, back.data())) << byte;
            EXPECT_EQ(back, bytes) << byte << " at " << at;
        }
    }
    // Each unit probes a different rejection: 0080 and 009F are below 100 but their bytes map
    // elsewhere, 0100 is just past a byte, 2000 is missing from the row, and FFFF is negative in
    // the signed block comparison.
    for (const char16_t stranger : {u'\u0080', u'\u0100', u'\u2000', u'\uFFFF', u'\u009F'}) {
        // Positions 0, 13, 26 and 39 again cover both blocks and the tail.
        for (size_t at = 0; at < 40; at += 13) {
            std::u16string wide(40, u'a');
            wide[at] = stranger;
            std::string bytes(40, '?');
            EXPECT_FALSE(EncodeWindows1252(wide.data(), 40, bytes.data())) << static_cast<int>(stranger);
        }
    }
}

}  // namespace
}  // namespace platform::codepage
