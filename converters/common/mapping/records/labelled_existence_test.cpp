#include "converters/common/mapping/records/existence_pair.h"
#include "converters/common/mapping/records/record_existence.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/values/constant_leaf.h"

namespace quorix::mapping {
namespace {

// The record-form existence test with a label, in the pair that decides about a list by it.
// top > P > S (three of them) > records; only the second S holds an R, the third holds an X.
struct GuardFixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* piece;
    Walk walk;
    Walk toX;

    explicit GuardFixture(bool withRecord) {
        walk.levels = {{&schema.In(u"S")}, {&schema.In(u"R")}};
        toX.levels = {{&schema.In(u"S")}, {&schema.In(u"X")}};
        piece = tree.Add(tree.Top(), u"P");
        tree.Add(piece, u"S");
        text::CTextNode* second = tree.Add(piece, u"S");
        if (withRecord) tree.Record(second, u"R", {});
        tree.Record(tree.Add(piece, u"S"), u"X", {});
    }
    Step Guarded() {
        // The step it decides about walks from the same input node as the test.
        return ExistencePair(3, ExistenceTest(walk, 3, u"41 - LABEL"),
                             ElementBuilder(schema.Group(u"list"),
                                            {RecordIterator(toX, ConstantLeaf(schema.Out(u"x"), u"1"))}));
    }
};

TEST(LabelledExistencePair, RunsItsStepOnTheSameInputWhenARecordIsFound) {
    GuardFixture f(true);
    EXPECT_EQ(testing::RunToText(f.Guarded(), f.piece, f.state), u"<list><x>1</x></list>");
    EXPECT_TRUE(f.state.flags[3]);
    // The label before every last-level loop until the first record: the first and second S.
    EXPECT_EQ(f.state.label, u"41 - LABEL");
    EXPECT_EQ(f.state.labelWrites, 2);
}

TEST(LabelledExistencePair, WithoutRecordBuildsNothingAndStillLabelsEveryLevelVisited) {
    GuardFixture f(false);
    f.state.flags[3] = true;  // cleared before the walk
    EXPECT_EQ(testing::RunToText(f.Guarded(), f.piece, f.state), u"");
    EXPECT_FALSE(f.state.flags[3]);
    EXPECT_EQ(f.state.labelWrites, 3);
    // With nothing to walk, no last-level loop runs and no label is written.
    testing::TestState fresh;
    EXPECT_EQ(testing::RunToText(f.Guarded(), f.tree.Top(), fresh), u"");
    EXPECT_EQ(fresh.labelWrites, 0);
}

TEST(LabelledExistencePair, TableCheckVisitsTheGuardedStepAndTheFlag) {
    testing::TestSchema schema;
    const Walk walk{{{&schema.In(u"S")}}};
    const Step bad =
        ExistencePair(5, ExistenceTest(walk, 5, u"41 - LABEL"), ConstantLeaf(schema.Group(u"g"), u""));
    const std::vector<std::string> problems = CheckTables({&bad}, {0, 1, 0});
    ASSERT_GE(problems.size(), 2u);
}

}  // namespace
}  // namespace quorix::mapping
