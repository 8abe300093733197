#include "converters/common/mapping/records/existence_pair.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/empty_step.h"
#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/records/record_existence.h"
#include "runtime/values/exception.h"

namespace quorix::mapping {
namespace {

// A group node G with the records given by name; each R record holds a field `f`.
struct PairFixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* group = tree.Add(tree.Top(), u"G");
    const Walk records{{{&schema.In(u"R")}}};
    // The list under test: one element per R record, its `f` read as a number.
    const Step list = RecordIterator(records, NumericFieldReader(schema.Out(u"e"), schema.In(u"f")));

    std::u16string Run(const Step& step) { return testing::RunToText(step, group, state); }
};

TEST(ExistencePair, BuildsTheListOnlyWhenItsRecordsExist) {
    const struct {
        const char* what;
        std::vector<std::pair<std::u16string, std::u16string>> records;  // name and `f`
        std::u16string expected;
        bool flag;
    } cases[] = {
        {"no records", {}, u"", false},
        {"only other records", {{u"S", u"1"}, {u"S", u"1"}}, u"", false},
        // The record form does not look at fields: a record whose value writes nothing still counts.
        {"a record", {{u"S", u"1"}, {u"R", u"0"}}, u"", true},
        {"records", {{u"R", u"1"}, {u"R", u"2"}}, u"<e>1</e><e>2</e>", true},
    };
    for (const auto& c : cases) {
        PairFixture f;
        for (const auto& [name, value] : c.records) f.tree.Record(f.group, name, {{u"f", value}});
        f.state.flags[0] = true;  // left over from an earlier record: the pair clears it first
        EXPECT_EQ(f.Run(ExistencePair(0, ExistenceTest(f.records, 0), f.list)), c.expected) << c.what;
        EXPECT_EQ(f.state.flags[0], c.flag) << c.what;
    }
}

// The test stops at the first record; the record form never clears a flag that is already set.
TEST(ExistencePair, TheRecordFormOnlySetsItsFlag) {
    PairFixture f;
    f.tree.Record(f.group, u"R", {{u"f", u"x"}});
    f.state.flags[0] = true;
    EXPECT_EQ(f.Run(ExistenceTest(f.records, 0)), u"");
    EXPECT_TRUE(f.state.flags[0]);
}

// A failure of the list passes to the caller; an empty test leaves the flag clear and builds nothing.
TEST(ExistencePair, FailuresPassAndAnEmptyTestBuildsNothing) {
    PairFixture f;
    f.tree.Record(f.group, u"R", {{u"f", u"12A"}});
    EXPECT_THROW(f.Run(ExistencePair(0, ExistenceTest(f.records, 0), f.list)), StringParseException);
    f.state.flags[0] = true;
    EXPECT_EQ(f.Run(ExistencePair(0, EmptyStep(), f.list)), u"");
    EXPECT_FALSE(f.state.flags[0]);
}

TEST(ExistencePair, TheTableCheckSeesItsFlagAndItsSteps) {
    PairFixture f;
    const Step pair = ExistencePair(1, ExistenceTest(f.records, 2),
                                    TextFieldReader(f.schema.Group(u"g"), f.schema.In(u"f")));
    const std::vector<std::string> problems = CheckTables({&pair}, SlotCounts{0, 2, 0});
    EXPECT_EQ(problems, (std::vector<std::string>{"a record existence test uses flag slot 2 of 2",
                                                  "a field reader writes \"g\" without a content row"}));
}

}  // namespace
}  // namespace quorix::mapping
