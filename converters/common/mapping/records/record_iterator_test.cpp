/*
 * Runs walking steps and a few leaf and element steps over small hand-built trees and compares the
 * written XML text. Where a step also leaves traces in the mapping state, such as the label, its
 * write count, the record stores and the flags, those are checked too. Each test builds its own
 * schema, tree and state, so nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

using testing::Content;

// top > G (twice) > records R and S; every R carries `f`, the second G also a record without it.
struct WalkFixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    Walk walk;
    text::CTextNode* g1;
    text::CTextNode* g2;

    WalkFixture() {
        // Slots 7 and 8 receive the current G and the current R, which lets the tests see where a
        // walk ended.
        walk.levels = {{&schema.In(u"G"), 7}, {&schema.In(u"R"), 8}};
        g1 = tree.Add(tree.Top(), u"G");
        tree.Record(g1, u"R", {{u"f", u"1"}});
        // Bears another name than the walk's last level, so its text must never show up in the
        // output.
        tree.Record(g1, u"S", {{u"f", u"skip"}});
        tree.Record(g1, u"R", {{u"f", u"2"}});
        tree.Add(tree.Top(), u"X");
        g2 = tree.Add(tree.Top(), u"G");
        tree.Record(g2, u"R", {{u"f", u"3"}, {u"h", u"H"}});
        // Has no `f`: a reader of that field writes nothing for it, yet the walk still visits and
        // stores it.
        tree.Record(g2, u"R", {{u"h", u"only"}});
    }
};

// Three values come from four R records, as the last one lacks the field that is read.
TEST(RecordIterator, VisitsEveryRecordOfTheNameInTreeOrder) {
    WalkFixture f;
    const Step step =
        RecordIterator(f.walk, TrimFieldReader(f.schema.Out(u"e"), f.schema.In(u"f")), u"01 - X");
    EXPECT_EQ(testing::RunToText(step, f.tree.Top(), f.state), u"<e>1</e><e>2</e><e>3</e>");
    // The label is set once per last-level loop, before it; the stores keep the last node visited.
    EXPECT_EQ(f.state.label, u"01 - X");
    // One write for each G, since the loop over R is the last level and runs once per G.
    EXPECT_EQ(f.state.labelWrites, 2);
    EXPECT_EQ(f.state.records[7], f.g2);
    // Child 1 of the second G is the record without `f`, so the store follows the visit and not
    // the output.
    EXPECT_EQ(f.state.records[8], f.g2->GetChildren().ChildAt(1));
}

// The first R of the second G is the one record with both fields; the others fail one of the two
// lookups.
TEST(RecordIterator, FieldLookupsPassOnlyRecordsThatHaveThemAll) {
    WalkFixture f;
    const Step step = RecordIterator(f.walk, All({Has(f.schema.In(u"f")), Has(f.schema.In(u"h"))}),
                                     LeafWriter(f.schema.Out(u"e"), f.schema.In(u"h")));
    EXPECT_EQ(testing::RunToText(step, f.tree.Top(), f.state), u"<e>H</e>");
}

TEST(RecordIterator, ALabelIsSetEvenWhenNoRecordFollows) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    tree.Add(tree.Top(), u"G");
    const Walk walk{{{&schema.In(u"G")}, {&schema.In(u"R")}}};
    const Step step = RecordIterator(walk, ElementBuilder(schema.Group(u"never"), {}), u"53 - Y");
    EXPECT_EQ(testing::RunToText(step, tree.Top(), state), u"");
    EXPECT_EQ(state.label, u"53 - Y");
    // A level that the walk does not reach sets nothing.
    testing::TestState untouched;
    // The first level finds no child, so the loop over R, which would write the label, is never
    // entered.
    const Walk deeper{{{&schema.In(u"missing")}, {&schema.In(u"R")}}};
    testing::RunToText(RecordIterator(deeper, Sequence({}), u"90 - Z"), tree.Top(), untouched);
    EXPECT_EQ(untouched.labelWrites, 0);
}

TEST(ExistenceTest, StopsAtTheFirstRecordWithTheField) {
    WalkFixture f;
    f.state.flags[1] = true;
    // The parent can be null because an existence test writes no element. No record has this
    // field, so the walk runs to its end and the flag stays clear.
    RunStep(ExistenceTest(f.walk, f.schema.In(u"nothing"), 1), f.tree.Top(), f.state, nullptr);
    EXPECT_FALSE(f.state.flags[1]);  // cleared before the walk
    RunStep(ExistenceTest(f.walk, f.schema.In(u"f"), 1), f.tree.Top(), f.state, nullptr);
    EXPECT_TRUE(f.state.flags[1]);
    // Slot 7 would hold the second G if the walk had gone on after the first hit.
    EXPECT_EQ(f.state.records[7], f.g1);  // the walk ended in the first group
}

// The text before the constant starts as one space and is replaced by each record that has the
// field: ABC, none, DEF gives DEF. It is cut to 9 - 3 = 6 characters, so ABCDEFGHIJ gives ABCDEF.
TEST(ComposedConstant, LastRecordWithTheFieldWinsCutToTheWidth) {
    struct Case {
        std::vector<std::u16string> values;  // one record each; "-" for a record without the field
        std::u16string expected;
    };
    const Case cases[] = {
        {{}, u" {K}"},
        {{u"-"}, u" {K}"},
        {{u"ABC"}, u"ABC{K}"},
        {{u"ABC", u"-", u"DEF"}, u"DEF{K}"},
        {{u"ABCDEFGHIJ"}, u"ABCDEF{K}"},  // width 9 less the 3 characters of the constant
        {{u"         "}, u"      {K}"},   // no blank test
    };
    // A fresh tree per case keeps the records of one case out of the next.
    for (const Case& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        for (const std::u16string& v : c.values) {
            if (v == u"-") {
                tree.Record(tree.Top(), u"R", {});
            } else {
                tree.Record(tree.Top(), u"R", {{u"f", v}});
            }
        }
        const Walk walk{{{&schema.In(u"R")}}};
        const Step step = ComposedConstant(schema.Out(u"e"), walk, schema.In(u"f"), 0, u" ", u"{K}", 9);
        EXPECT_EQ(testing::RunToText(step, tree.Top(), state), u"<e>" + c.expected + u"</e>");
    }
}

// A blank field counts as zero, so 12 + 3 + 0 gives 15, while a missing field suppresses the whole
// element.
TEST(CountSum, AddsTheThreeFieldsAsNumbers) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* full =
        tree.Record(tree.Top(), u"C", {{u"a", u"0000012"}, {u"b", u"0000003"}, {u"c", u"       "}});
    text::CTextNode* partial = tree.Record(tree.Top(), u"C", {{u"a", u"1"}, {u"b", u"2"}});
    const auto truncate = [](double value) { return static_cast<int64_t>(value); };
    const Step step = CountSum(schema.Out(u"n", Content::kInteger), schema.In(u"a"), schema.In(u"b"),
                               schema.In(u"c"), truncate);
    EXPECT_EQ(testing::RunToText(step, full, state), u"<n>15</n>");
    EXPECT_EQ(testing::RunToText(step, partial, state), u"");
}

// The element is written even with no content, as the nested one shows. The text reader writes
// nothing for the value "0" here, so no `a` appears.
TEST(ElementBuilder, ExistsWhenItRunsAndPassesItsInputOn) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"f", u"0"}});
    text::CTextNode* other = tree.Record(tree.Top(), u"R", {{u"f", u"kept"}});
    const Step step =
        ElementBuilder(schema.Group(u"g"), {
                                               TextFieldReader(schema.Out(u"a"), schema.In(u"f")),
                                               ElementBuilder(schema.Group(u"empty"), {}),
                                               FromRecord(4, LeafWriter(schema.Out(u"b"), schema.In(u"f"))),
                                           });
    EXPECT_EQ(testing::RunToText(step, record, state), u"<g><empty/></g>");  // slot 4 holds no node
    // With slot 4 filled, the last child reads from that record instead of the input, which gives
    // "kept" and not "0".
    state.records[4] = other;
    EXPECT_EQ(testing::RunToText(step, record, state), u"<g><empty/><b>kept</b></g>");
    // A step can be called repeatedly; each call appends its own element.
    const Step called = Sequence({Call(step), Call(step)});
    EXPECT_EQ(testing::RunToText(called, record, state),
              u"<g><empty/><b>kept</b></g><g><empty/><b>kept</b></g>");
}

}  // namespace
}  // namespace quorix::mapping
