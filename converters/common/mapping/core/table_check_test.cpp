/*
 * Builds small tables by hand and compares the problem texts that CheckTables returns for them.
 * Other tests run faulty steps against a SlotStore to see which exception they end in, and read
 * back what the store keeps. The exact wording of the messages is part of what is tested, so
 * changing a text in the checker means changing it here.
 */
#include "converters/common/mapping/core/table_check.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/core/slot_store.h"

namespace quorix::mapping {
namespace {

using testing::Content;

// One malformed instance per row, each inside an otherwise sound table; the check names what is wrong.
TEST(TableCheck, FindsEachKindOfMalformedInstance) {
    testing::TestSchema s;
    const Walk walk({{&s.In(u"R")}});
    // This level keeps its record in slot 5, which is beyond the two record slots counted below.
    const Walk keeping({{&s.In(u"R"), 5}});
    Walk unresolved;
    // With this text set, WalkSet leaves out its complaint about an empty walk, so the row still
    // gives a single problem.
    unresolved.problem = "the syntax has 0 paths to \"X\"";
    // The highest valid slots are record 1, flag 0 and text 0; the rows below go past them with
    // records 2, 5 and 9, flag 1 and text 3.
    const SlotCounts counts{2, 1, 1};
    const struct {
        const char* what;
        Step step;
        const char* problem;
    } cases[] = {
        {"a leaf whose element has no content row", TextFieldReader(s.Group(u"e"), s.In(u"f")),
         "a field reader writes \"e\" without a content row"},
        {"a builder whose element has a content row",
         ElementBuilder(s.Out(u"g"), {LeafWriter(s.Out(u"e"), s.In(u"f"))}),
         "an element builder builds \"g\" with a content row"},
        {"a record slot beyond the counts", FromRecord(2, LeafWriter(s.Out(u"e"), s.In(u"f"))),
         "a step on a kept record uses record slot 2 of 2"},
        {"a flag beyond the counts", ExistenceTest(walk, s.In(u"f"), 1),
         "an existence test uses flag slot 1 of 1"},
        {"a kept text beyond the counts", LeafWriterStoring(s.Out(u"e"), s.In(u"f"), 3),
         "a field reader uses text slot 3 of 1"},
        {"a walk the syntax did not give", RecordIterator(unresolved, LeafWriter(s.Out(u"e"), s.In(u"f"))),
         "a record iterator: the syntax has 0 paths to \"X\""},
        {"a slot kept by a walk level",
         RecordIterator(keeping, Sequence({LeafWriter(s.Out(u"e"), s.In(u"f"))})),
         "a record iterator uses record slot 5 of 2"},
        {"a join on an unknown slot",
         Guard(FieldsEqual(s.In(u"a"), 9, s.In(u"b")), Sequence({LeafWriter(s.Out(u"e"), s.In(u"f"))})),
         "a join uses record slot 9 of 2"},
        {"a combination without operands", Guard(All({}), ElementBuilder(s.Group(u"g"), {})),
         "All without operands"},
        {"a sequence without steps", Guard(Has(s.In(u"f")), Sequence({})), "a sequence without steps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound leaf beside the faulty step shows that the check reports the fault and nothing
        // else.
        const Step root = ElementBuilder(s.Group(u"root"), {LeafWriter(s.Out(u"ok"), s.In(u"f")), c.step});
        const std::vector<std::string> problems = CheckTables({&root}, counts);
        // An assertion that ends the test, since front() on an empty vector is undefined.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems.front(), c.problem);
    }
}

TEST(TableCheck, ASoundTableWithCallsAndACycleHasNoProblem) {
    testing::TestSchema s;
    const Walk walk({{&s.In(u"G"), 0}, {&s.In(u"R"), 1}});
    // The step names itself in its own initialiser. That works because Call stores only the
    // address, and the step is complete by the time anything follows it. The test checks this
    // table but never runs it; the check ends when the inner call leads back to a node already
    // seen.
    static const Step kInner =
        Guard(Not(TextBlank(s.In(u"f"))), ElementBuilder(s.Group(u"g"), {Call(kInner)}));
    const Step root =
        ElementBuilder(s.Group(u"root"), {RecordIterator(walk, All({Has(s.In(u"f")), Has(s.In(u"h"))}),
                                                         FromRecord(0, Call(kInner)), u"01 - X"),
                                          DateAssembly(s.Out(u"d", Content::kDate), s.In(u"y"), s.In(u"m"),
                                                       s.In(u"d"), DateVariant::kHeader)});
    // Two record slots are enough: the walk keeps into 0 and 1, and FromRecord reads 0. No step
    // here uses a flag or a kept text, so those counts can be 0.
    EXPECT_TRUE(CheckTables({&root}, SlotCounts{2, 0, 0}).empty());
}

// At run time a table fault is a logic error naming it, never a result that looks like a bad source.
TEST(TableCheck, TableFaultsThatReachARunAreLogicErrors) {
    testing::TestSchema s;
    testing::TestTree tree;
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"f", u"A"}});
    std::string label;
    // One slot of each kind, so slot 1 is already out of range.
    SlotStore state(SlotCounts{1, 1, 1}, label);
    Walk unresolved;
    unresolved.problem = "the syntax has 2 paths to \"R\"";
    // CurrentRecord throws before the leaf is reached, so the bad slot is not mistaken for a
    // record that was not kept.
    EXPECT_THROW(testing::RunToText(FromRecord(1, LeafWriter(s.Out(u"e"), s.In(u"f"))), record, state),
                 std::out_of_range);
    EXPECT_THROW(testing::RunToText(LeafWriterStoring(s.Out(u"e"), s.In(u"f"), 1), record, state),
                 std::out_of_range);
    // The walk leads from the top node to R, so the existence test starts at the top and not at
    // the record itself.
    const Walk toR({{&s.In(u"R")}});
    EXPECT_THROW(testing::RunToText(ExistenceTest(toR, s.In(u"f"), -1), tree.Top(), state),
                 std::out_of_range);
    // The message is compared as well as the type. std::out_of_range is also a std::logic_error,
    // so catching the type alone would not tell this fault from a bad slot.
    try {
        testing::RunToText(RecordIterator(unresolved, LeafWriter(s.Out(u"e"), s.In(u"f"))), tree.Top(),
                           state);
        ADD_FAILURE() << "no logic error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "mapping table: the syntax has 2 paths to \"R\"");
    }
}

TEST(SlotStore, KeepsWhatTheStepsHandOnAndTheLabelInTheDriversField) {
    std::string label = "old";
    SlotStore state(SlotCounts{2, 1, 1}, label);
    // Read before anything is written, to pin the starting values: null, false and empty.
    EXPECT_EQ(state.CurrentRecord(1), nullptr);
    EXPECT_FALSE(state.Flag(0));
    EXPECT_EQ(state.Text(0), u"");
    // Flag returns a reference, so the assignment changes the element in the store, and the later
    // read sees it.
    state.Flag(0) = true;
    state.StoreText(0, u"CDOC");
    state.SetRecordLabel(u"53 - BIEN INMUEBLE");
    EXPECT_TRUE(state.Flag(0));
    EXPECT_EQ(state.Text(0), u"CDOC");
    // Read from the caller's own string. The earlier "old" shows that a label replaces the
    // previous content and is not appended to it.
    EXPECT_EQ(label, "53 - BIEN INMUEBLE");
}

}  // namespace
}  // namespace quorix::mapping
