#include "converters/common/mapping/values/implied_decimal_as_cut.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// Unlike ImpliedDecimalConversion, a blank or empty field is not replaced by a default: its blanks stand
// around the comma, and only the exact zero text is left out by the zero-compare form.
TEST(ImpliedDecimalAsCut, WritesTheCutAsItStands) {
    struct Case {
        std::optional<std::u16string> zeroText;  // nullopt: the plain form
        std::u16string field;
        std::u16string expected;  // empty: no element
    };
    const Case cases[] = {
        {std::nullopt, u"10000", u"100,00"},
        {std::nullopt, u"05050", u"050,50"},
        {std::nullopt, u"00000", u"000,00"},
        {std::nullopt, u"     ", u"   ,  "},
        {std::nullopt, u"", u","},
        {std::nullopt, u"12", u"12,"},
        {std::nullopt, u"1234", u"123,4"},
        {u"000,00", u"01234", u"012,34"},
        {u"000,00", u"00000", u""},
        {u"000,00", u"     ", u"   ,  "},
        {u"000,00", u"", u","},
        {u"000,00", u"0", u"0,"},
    };
    for (const Case& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"km", c.field}});
        const Step step = c.zeroText
                              ? ImpliedDecimalAsCut(schema.Out(u"km"), schema.In(u"km"), 3, 2, *c.zeroText)
                              : ImpliedDecimalAsCut(schema.Out(u"km"), schema.In(u"km"), 3, 2);
        const std::u16string expected = c.expected.empty() ? u"" : u"<km>" + c.expected + u"</km>";
        EXPECT_EQ(testing::RunToText(step, record, state), expected)
            << std::string(c.field.begin(), c.field.end()) << (c.zeroText ? " (zero compare)" : " (plain)");
    }
    // A record without the field writes nothing in either form.
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {});
    EXPECT_EQ(
        testing::RunToText(ImpliedDecimalAsCut(schema.Out(u"pct"), schema.In(u"pct"), 3, 2), record, state),
        u"");
}

}  // namespace
}  // namespace quorix::mapping
