#include "converters/common/mapping/records/record_existence.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/records/empty_record_iterator.h"

namespace quorix::mapping {
namespace {

// top > G (twice): the first with no record, the second with two records R; a record S elsewhere.
struct ListFixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    Walk walk;
    ListFixture() {
        walk.levels = {{&schema.In(u"G")}, {&schema.In(u"R")}};
        tree.Add(tree.Top(), u"G");
        text::CTextNode* g = tree.Add(tree.Top(), u"G");
        tree.Record(g, u"S", {});
        tree.Record(g, u"R", {{u"f", u"1"}});
        tree.Record(g, u"R", {{u"f", u"2"}});
    }
    // The list shape of a mapping: the test, then the list element only when it found a record.
    Step List() {
        return Sequence(
            {ExistenceTest(walk, 3, u"12 - X", LabelWhen::kFirst),
             Guard(FlagIsSet(3),
                   ElementBuilder(schema.Group(u"list"),
                                  {
                                      RecordIterator(walk, LeafWriter(schema.Out(u"e"), schema.In(u"f"))),
                                  }))});
    }
};

TEST(RecordExistenceTest, FindsARecordWhateverItsFieldsAndSetsTheLabelFirst) {
    ListFixture f;
    f.state.flags[3] = true;  // a flag left set by another group is cleared first
    EXPECT_EQ(testing::RunToText(f.List(), f.tree.Top(), f.state), u"<list><e>1</e><e>2</e></list>");
    EXPECT_TRUE(f.state.flags[3]);
    EXPECT_EQ(f.state.label, u"12 - X");
    EXPECT_EQ(f.state.labelWrites, 1);  // once per test, not per level
}

TEST(RecordExistenceTest, WithoutRecordsNoListButTheLabel) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    state.flags[0] = true;
    const Walk walk{{{&schema.In(u"G")}, {&schema.In(u"R")}}};  // no G at all: the walk reaches nothing
    const Step step = Sequence({ExistenceTest(walk, 0, u"16 - Y", LabelWhen::kFirst),
                                Guard(FlagIsSet(0), ElementBuilder(schema.Group(u"list"), {}))});
    EXPECT_EQ(testing::RunToText(step, tree.Top(), state), u"");
    EXPECT_FALSE(state.flags[0]);
    EXPECT_EQ(state.label, u"16 - Y");
}

TEST(EmptyRecordIterator, SetsTheLabelPerLoopAndWritesNothing) {
    ListFixture f;
    EXPECT_EQ(testing::RunToText(EmptyRecordIterator(f.walk, u"RELACIONADOS"), f.tree.Top(), f.state), u"");
    EXPECT_EQ(f.state.label, u"RELACIONADOS");
    EXPECT_EQ(f.state.labelWrites, 2);  // one per G, also for the one without records
}

}  // namespace
}  // namespace quorix::mapping
