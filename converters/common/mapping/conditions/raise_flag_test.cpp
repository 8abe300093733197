#include "converters/common/mapping/conditions/raise_flag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// An existence test whose records count only when their `f` is not zero: the walk raises the flag at
// the first such record, reads no record after it, and leaves a flag that was set before as it was.
TEST(RaiseFlag, CountsOnlyTheRecordsItsGuardAdmits) {
    const struct {
        const char* what;
        std::vector<std::u16string> values;
        bool before;
        bool after;
    } cases[] = {
        {"no records", {}, false, false},
        {"only zero records", {u"0", u"  "}, false, false},
        {"a record that counts", {u"0", u"7"}, false, true},
        {"stops before a record it would fail on", {u"7", u"X"}, false, true},
        {"a flag set before stays set", {u"0"}, true, true},
    };
    for (const auto& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* group = tree.Add(tree.Top(), u"G");
        for (const std::u16string& value : c.values) tree.Record(group, u"R", {{u"f", value}});
        const FlagSlot flag = 0;
        state.Flag(flag) = c.before;
        const Walk records{{{&schema.In(u"R")}}};
        const Step test = RecordIterator(
            records, Guard(Not(FlagIsSet(flag)), Guard(Not(Zero(schema.In(u"f"))), RaiseFlag(flag))));
        testing::RunToText(test, group, state);
        EXPECT_EQ(state.Flag(flag), c.after) << c.what;
    }
}

}  // namespace
}  // namespace quorix::mapping
