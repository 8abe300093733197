#include "converters/common/mapping/labelled_existence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/mapping_test_support.h"
#include "converters/common/mapping/table_check.h"

namespace quorix::mapping {
namespace {

// top > G1 {S}, G2 {R without f}, G3 {R with f}, G4 {R with f}: the label goes in before each G's loop.
struct LabelFixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const Walk walk{{{&schema.In(u"G")}, {&schema.In(u"R")}}};

    LabelFixture() {
        tree.Record(tree.Add(tree.Top(), u"G"), u"S", {{u"f", u"1"}});
        tree.Record(tree.Add(tree.Top(), u"G"), u"R", {{u"g", u"1"}});
        tree.Record(tree.Add(tree.Top(), u"G"), u"R", {{u"f", u"1"}});
        tree.Record(tree.Add(tree.Top(), u"G"), u"R", {{u"f", u"1"}});
    }
    void Run(const Step& step) { RunStep(step, tree.Top(), state, nullptr); }
};

TEST(LabelledExistenceTest, LabelsEachLoopUntilTheFirstRecordThatCounts) {
    const struct {
        const char* what;
        const char16_t* field;  // nullptr: the record form
        bool flag;
        int labelWrites;  // one per group entered
    } cases[] = {
        {"any record", nullptr, true, 2},
        {"a record with f", u"f", true, 3},
        {"no record has the field", u"none", false, 4},
    };
    for (const auto& c : cases) {
        LabelFixture f;
        f.Run(c.field == nullptr ? LabelledExistenceTest(f.walk, 0, u"12 - X")
                                 : LabelledExistenceTest(f.walk, f.schema.In(c.field), 0, u"12 - X"));
        EXPECT_EQ(f.state.flags[0], c.flag) << c.what;
        EXPECT_EQ(f.state.labelWrites, c.labelWrites) << c.what;
        EXPECT_EQ(f.state.label, u"12 - X") << c.what;
    }
}

// The caller clears the flag; a flag already set stays set and ends the walk after the first group.
TEST(LabelledExistenceTest, NeverClearsItsFlag) {
    LabelFixture f;
    f.state.flags[0] = true;
    f.Run(LabelledExistenceTest(f.walk, f.schema.In(u"none"), 0, u"13 - Y"));
    EXPECT_TRUE(f.state.flags[0]);
    EXPECT_EQ(f.state.labelWrites, 1);
}

TEST(LabelledExistenceTest, TheTableCheckSeesItsFlagItsFieldAndItsLabel) {
    LabelFixture f;
    const Step noLabel = LabelledExistenceTest(f.walk, 1, u"");
    const Step noField = LabelledExistenceTest(f.walk, f.schema.In(u""), 0, u"L");
    EXPECT_EQ(CheckTables({&noLabel, &noField}, SlotCounts{0, 1, 0}),
              (std::vector<std::string>{"a labelled existence test uses flag slot 1 of 1",
                                        "a labelled existence test without a label",
                                        "a labelled existence test reads no field"}));
}

}  // namespace
}  // namespace quorix::mapping
