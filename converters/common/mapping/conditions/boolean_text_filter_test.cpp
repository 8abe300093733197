#include "converters/common/mapping/conditions/boolean_text_filter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/table_check.h"

namespace quorix::mapping {
namespace {

// The literals give "true" unless both are exactly "false", "" or "0"; the field is written unless its
// stored text equals that boolean text exactly.
TEST(BooleanTextFilter, WritesTheFieldUnlessItIsTheBooleanTextOfTheLiterals) {
    struct Case {
        std::u16string first;
        std::u16string second;
        std::optional<std::u16string> field;  // nullopt: the record has no such field
        std::u16string expected;
    };
    const Case cases[] = {
        {u"000000", u"      ", u"true", u""},
        {u"000000", u"      ", u"000000", u"<sfr>000000</sfr>"},
        {u"000000", u"      ", u"      ", u"<sfr>      </sfr>"},
        {u"000000", u"      ", u"TRUE", u"<sfr>TRUE</sfr>"},
        {u"000000", u"      ", u"", u"<sfr/>"},
        {u"000000", u"      ", std::nullopt, u""},
        {u"false", u"0", u"false", u""},
        {u"false", u"0", u"true", u"<sfr>true</sfr>"},
        {u"", u"0", u"false", u""},
        {u"0", u"FALSE", u"true", u""},  // only the lower-case text is false
        {u"0", u" 0", u"true", u""},     // and only "0" without blanks
        {u"00", u"", u"false", u"<sfr>false</sfr>"},
    };
    for (const Case& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* record = tree.Record(tree.Top(), u"R", {});
        if (c.field) tree.Add(record, u"nsubf")->SetValue(*c.field);
        const Step step = BooleanTextFilter(schema.Out(u"sfr"), schema.In(u"nsubf"), c.first, c.second);
        EXPECT_EQ(testing::RunToText(step, record, state), c.expected)
            << std::string(c.first.begin(), c.first.end()) << " | "
            << std::string(c.second.begin(), c.second.end());
    }
}

TEST(BooleanTextFilter, TableCheckAsksForAFieldAndATextElement) {
    testing::TestSchema schema;
    const MemberInfo noField{};
    const Step bad = BooleanTextFilter(schema.Group(u"g"), noField, u"0", u"0");
    EXPECT_EQ(CheckTables({&bad}, {}).size(), 2u);
}

}  // namespace
}  // namespace quorix::mapping
