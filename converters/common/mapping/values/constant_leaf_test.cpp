/*
 * Checks that a constant leaf ignores its input, appears once per record under an iterator, and is
 * reported by the table check when its element cannot hold text.
 */
#include "converters/common/mapping/values/constant_leaf.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/table_check.h"

namespace quorix::mapping {
namespace {

TEST(ConstantLeaf, WritesItsLiteralWhateverTheInputHolds) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const Step step = ElementBuilder(schema.Group(u"mov"), {ConstantLeaf(schema.Out(u"tmov"), u"I")});
    // The record has a field with the element's own name and the value "X", so a leaf that read
    // its input would show up.
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"tmov", u"X"}});
    EXPECT_EQ(testing::RunToText(step, record, state), u"<mov><tmov>I</tmov></mov>");
    EXPECT_EQ(testing::RunToText(step, tree.Top(), state), u"<mov><tmov>I</tmov></mov>");
    // A walk runs it once per record; without records it is not reached.
    const Walk walk{{{&schema.In(u"R")}}};
    // This second "R" joins the one added above, hence two elements below. It has no fields, and
    // the blank literal is still written as it stands.
    tree.Record(tree.Top(), u"R", {});
    EXPECT_EQ(
        testing::RunToText(RecordIterator(walk, ConstantLeaf(schema.Out(u"c"), u" ")), tree.Top(), state),
        u"<c> </c><c> </c>");
}

TEST(ConstantLeaf, TableCheckAsksForATextElement) {
    testing::TestSchema schema;
    // Group gives an element without a content row, which is the one problem expected.
    const Step bad = ConstantLeaf(schema.Group(u"g"), u"I");
    const std::vector<std::string> problems = CheckTables({&bad}, {});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "a constant leaf writes \"g\" without a content row");
}

}  // namespace
}  // namespace quorix::mapping
