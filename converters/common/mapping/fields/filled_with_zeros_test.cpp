/*
 * Runs the filled reader with a left fill of six zeros over texts shorter than, equal to and
 * longer than the width, and over blank and missing fields. Each run's output is compared as text,
 * where an empty string means that no element was written.
 */
#include "converters/common/mapping/fields/filled_field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/table_check.h"

namespace quorix::mapping {
namespace {

// The width comes only from the fill's six characters: "123" lacks 3 zeros, "1" lacks 5, and "
// 123" lacks none because its blanks are counted.
TEST(FilledFieldReaderZeroFill, PutsZerosBeforeTheTextUpToTheWidth) {
    const struct {
        std::u16string text;
        std::u16string expected;  // empty: no element
    } cases[] = {
        {u"123", u"<e>000123</e>"},
        {u"1", u"<e>000001</e>"},
        {u"000000", u"<e>000000</e>"},    // zeros are content
        {u"   123", u"<e>   123</e>"},    // leading blanks count towards the width
        {u"1234567", u"<e>1234567</e>"},  // longer than the width: as it stands
        {u"      ", u""},
        {u"", u""},
    };
    for (const auto& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        const Step step =
            FilledFieldReader(schema.Out(u"e"), schema.In(u"f"), std::u16string(6, u'0'), FillSide::kLeft);
        EXPECT_EQ(testing::RunToText(step, tree.Record(tree.Top(), u"R", {{u"f", c.text}}), state),
                  c.expected)
            << std::string(c.text.begin(), c.text.end());
    }
}

// The record holds g but not f, so the lookup gives null and Run returns before any text is read.
TEST(FilledFieldReaderZeroFill, NoFieldNoElement) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const Step step =
        FilledFieldReader(schema.Out(u"e"), schema.In(u"f"), std::u16string(6, u'0'), FillSide::kLeft);
    EXPECT_EQ(testing::RunToText(step, tree.Record(tree.Top(), u"R", {{u"g", u"1"}}), state), u"");
}

}  // namespace
}  // namespace quorix::mapping
