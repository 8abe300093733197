/*
 * Checks the implied-decimal conversion in two uses: as a leaf that writes the joined value, under
 * both variants, and as a condition that decides whether a group element is built. The first test
 * is a table of widths, default, variant and field text; the second puts the negated at-default
 * test in a guard around an element builder.
 */
#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

struct DecimalCase {
    int32_t integerDigits;
    int32_t fractionDigits;
    std::u16string defaultText;
    DecimalVariant variant;
    std::u16string field;
    std::u16string expected;  // empty: no element
};

TEST(ImpliedDecimalConversion, CutsJoinsAndComparesWithTheDefault) {
    const auto kAlways = DecimalVariant::kAlways;
    const auto kNotDefault = DecimalVariant::kNotDefault;
    // The same twelve zeros show what the variant does: with kAlways and the default "0,0" they
    // are written as "0000000000,00", while with kNotDefault and the default "0000000000,00" the
    // element is left out. An empty field takes the default in both, so it is written in the first
    // and dropped in the second.
    const DecimalCase cases[] = {
        {10, 2, u"0,0", kAlways, u"000001234567", u"0000012345,67"},
        {10, 2, u"0,0", kAlways, u"            ", u"0,0"},
        {10, 2, u"0,0", kAlways, u"", u"0,0"},
        {10, 2, u"0,0", kAlways, u"000000000000", u"0000000000,00"},
        {10, 2, u"0000000000,00", kNotDefault, u"000000000000", u""},
        {10, 2, u"0000000000,00", kNotDefault, u"", u""},
        {10, 2, u"0000000000,00", kNotDefault, u"000000000001", u"0000000000,01"},
        {10, 2, u"0000000000,00", kNotDefault, u"12345",
         u"12345,"},  // short text: differs from every default
        {3, 2, u"000,00", kNotDefault, u"12345", u"123,45"},
        {3, 2, u"000,00", kNotDefault, u"00150", u"001,50"},
        {3, 2, u"000,00", kNotDefault, u"12", u"12,"},
        {3, 2, u"000,00", kNotDefault, u"   1", u"   ,1"},  // not blank: written as cut
        {3, 6, u"000,000000", kNotDefault, u"100000000", u"100,000000"},
        {3, 6, u"000,000000", kNotDefault, u"000000000", u""},
    };
    for (const DecimalCase& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"f", c.field}});
        const Step step = ImpliedDecimalConversion(schema.Out(u"e"), schema.In(u"f"), c.integerDigits,
                                                   c.fractionDigits, c.defaultText, c.variant);
        // An empty expectation means that no element appears at all, not an element without text,
        // so the tags are added only around a value.
        const std::u16string expected = c.expected.empty() ? u"" : u"<e>" + c.expected + u"</e>";
        EXPECT_EQ(testing::RunToText(step, record, state), expected)
            << std::string(c.field.begin(), c.field.end());
    }
}

TEST(ImpliedDecimalConversion, GroupFormBuildsOnlyForANonDefaultValue) {
    testing::TestSchema schema;
    testing::TestState state;
    // Not makes the guard pass for values other than the default, so both twelve zeros and an
    // empty field leave the group out.
    const Step step = Guard(Not(DecimalAtDefault(schema.In(u"f"), 10, 2, u"0000000000,00")),
                            ElementBuilder(schema.Group(u"g"), {}));
    // Only the first entry names its type; the braced entries after it take no part in the
    // deduction and are converted to that pair.
    for (const auto& [field, expected] : {std::pair<std::u16string, std::u16string>{u"000000000000", u""},
                                          {u"", u""},
                                          {u"000000500000", u"<g/>"}}) {
        testing::TestTree tree;
        EXPECT_EQ(testing::RunToText(step, tree.Record(tree.Top(), u"R", {{u"f", field}}), state), expected);
    }
    testing::TestTree tree;
    // A missing field must build nothing either. If the at-default test simply answered false
    // here, Not would turn that into true and the group would appear.
    EXPECT_EQ(testing::RunToText(step, tree.Record(tree.Top(), u"R", {}), state), u"");
}

}  // namespace
}  // namespace quorix::mapping
