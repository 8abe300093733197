#include "converters/common/mapping/conditions/blank_tests.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/values/exception.h"

namespace quorix::mapping {
namespace {

struct BlankCase {
    std::u16string text;
    bool textBlank;
    bool trimBlank;
    enum Zero { kNo, kYes, kThrows } zero;
};

TEST(BlankTests, EachTestOnTheSameTexts) {
    const BlankCase cases[] = {
        {u"", true, true, BlankCase::kYes},
        {u"   ", true, true, BlankCase::kYes},
        {u"\t\r\n", true, true, BlankCase::kYes},
        {u"0", true, false, BlankCase::kYes},
        {u"000", true, false, BlankCase::kYes},
        {u"  0 0", true, false, BlankCase::kThrows},  // blank as text, but no number
        {u"A0", false, false, BlankCase::kThrows},
        {u"10", false, false, BlankCase::kNo},
        {u" 12", false, false, BlankCase::kNo},
        {u"0.3", false, false, BlankCase::kNo},    // rounds up to 1
        {u"-0.5", false, false, BlankCase::kYes},  // rounds up to (negative) zero
        {u"-1", false, false, BlankCase::kNo},
        {u"12,5", false, false, BlankCase::kThrows},
        {u"1A", false, false, BlankCase::kThrows},
    };
    for (const BlankCase& c : cases) {
        const std::string shown(c.text.begin(), c.text.end());
        EXPECT_EQ(IsTextBlank(c.text), c.textBlank) << shown;
        EXPECT_EQ(IsTrimBlank(c.text), c.trimBlank) << shown;
        if (c.zero == BlankCase::kThrows) {
            EXPECT_THROW(IsZero(c.text), StringParseException) << shown;
        } else {
            EXPECT_EQ(IsZero(c.text), c.zero == BlankCase::kYes) << shown;
        }
    }
}

// Fields are read eight units at a time: one unit that is not fill, at any place of a long field,
// decides, and so does a '0' for the trim test.
TEST(BlankTests, LongFieldsAreDecidedByAnyOneUnit) {
    const std::u16string fill = u" \t\r\n0 0 ";
    for (size_t length = 1; length < 40; ++length) {
        std::u16string text;
        for (size_t i = 0; i < length; ++i) text += fill[i % fill.size()];
        const bool hasZero = text.find(u'0') != std::u16string::npos;
        EXPECT_TRUE(IsTextBlank(text)) << length;
        EXPECT_EQ(IsTrimBlank(text), !hasZero) << length;
        for (size_t at = 0; at < length; ++at) {
            for (const char16_t other : {u'A', u'1', u'\u00A0', u'\x0B'}) {
                std::u16string marked = text;
                marked[at] = other;
                EXPECT_FALSE(IsTextBlank(marked)) << length << " " << at;
                EXPECT_FALSE(IsTrimBlank(marked)) << length << " " << at;
            }
        }
    }
}

TEST(BlankTests, ZeroTestTakesTheStandInForABlankText) {
    // A blank text takes the caller's stand-in, which is parsed too.
    EXPECT_TRUE(IsZero(u"  ", u"0000"));
    EXPECT_FALSE(IsZero(u"", u"1"));
}

}  // namespace
}  // namespace quorix::mapping
