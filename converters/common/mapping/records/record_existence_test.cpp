#include "converters/common/mapping/records/record_existence.h"

#include <gtest/gtest.h>

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/core/empty_step.h"
#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/table_check.h"

namespace quorix::mapping {
namespace {

// top > G (twice); the first G holds no R, the second two R records, the first one without fields.
struct Fixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    Walk walk;
    text::CTextNode* g2;

    Fixture() {
        walk.levels = {{&schema.In(u"G"), 4}, {&schema.In(u"R")}};
        tree.Record(tree.Add(tree.Top(), u"G"), u"S", {{u"f", u"1"}});
        g2 = tree.Add(tree.Top(), u"G");
        tree.Add(g2, u"R");
        tree.Record(g2, u"R", {{u"f", u"2"}});
    }
};

// A record counts whatever its fields; the walk stops at the first one, and the flag guards a list.
TEST(RecordExistenceTest, SetsTheFlagAtTheFirstRecordAndGuardsItsList) {
    Fixture f;
    const Step list = Sequence({
        ExistenceTest(f.walk, 3),
        Guard(FlagIsSet(3), ElementBuilder(f.schema.Group(u"list"), {})),
    });
    EXPECT_EQ(testing::RunToText(list, f.tree.Top(), f.state), u"<list/>");
    EXPECT_TRUE(f.state.flags[3]);
    EXPECT_EQ(f.state.records[4], f.g2);

    // Without any record the flag is cleared (also when a test before left it set) and nothing is built.
    testing::TestTree empty;
    empty.Record(empty.Add(empty.Top(), u"G"), u"S", {});
    EXPECT_EQ(testing::RunToText(list, empty.Top(), f.state), u"");
    EXPECT_FALSE(f.state.flags[3]);
}

TEST(RecordExistenceTest, TableCheckNamesItsFlagAndWalk) {
    Fixture f;
    const Walk broken = [] {
        Walk w;
        w.problem = "no path";
        return w;
    }();
    const Step good = ExistenceTest(f.walk, 0);
    EXPECT_TRUE(CheckTables({&good}, {5, 1, 0}).empty());
    // The walk's problem, and two flags beyond the count.
    const Step bad = Sequence({ExistenceTest(broken, 2), Guard(FlagIsSet(3), Sequence({EmptyStep()}))});
    EXPECT_EQ(CheckTables({&bad}, {0, 1, 0}).size(), 3u);
}

}  // namespace
}  // namespace quorix::mapping
