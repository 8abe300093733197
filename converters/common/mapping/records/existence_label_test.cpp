#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/records/record_existence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/table_check.h"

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

TEST(ExistenceTestWithLabel, LabelsEachLoopUntilTheFirstRecordThatCounts) {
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
        f.Run(c.field == nullptr ? ExistenceTest(f.walk, 0, u"12 - X")
                                 : ExistenceTest(f.walk, f.schema.In(c.field), 0, u"12 - X"));
        EXPECT_EQ(f.state.flags[0], c.flag) << c.what;
        EXPECT_EQ(f.state.labelWrites, c.labelWrites) << c.what;
        EXPECT_EQ(f.state.label, u"12 - X") << c.what;
    }
}

// A flag left set by an earlier step is cleared first: the outcome is this walk's alone.
TEST(ExistenceTestWithLabel, ClearsItsFlagFirst) {
    LabelFixture f;
    f.state.flags[0] = true;
    f.Run(ExistenceTest(f.walk, f.schema.In(u"none"), 0, u"13 - Y"));
    EXPECT_FALSE(f.state.flags[0]);
    EXPECT_EQ(f.state.labelWrites, 4);
}

TEST(ExistenceTestWithLabel, TheTableCheckSeesItsFlagAndItsField) {
    LabelFixture f;
    const Step badFlag = ExistenceTest(f.walk, 1, u"L");
    const Step noField = ExistenceTest(f.walk, f.schema.In(u""), 0, u"L");
    EXPECT_EQ(CheckTables({&badFlag, &noField}, SlotCounts{0, 1, 0}),
              (std::vector<std::string>{"a record existence test uses flag slot 1 of 1",
                                        "an existence test reads no field"}));
}

}  // namespace
}  // namespace quorix::mapping
