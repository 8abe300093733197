/*
 * Tests conditions in two ways: through a guard around a group element, where the output text
 * shows whether the group was built, and by evaluating them directly on a record. The direct tests
 * can tell false from absent, which a guard cannot, since it builds nothing for either. Records
 * come from small test trees, and fields and elements from a test schema. Joins also need a record
 * placed in a slot of the test state before they can match.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "runtime/values/exception.h"

namespace quorix::mapping {
namespace {

// One record's field texts with the expected outcome of three guards. The three flags all mean
// "the group is built", also those whose names begin with skip: `skipWhenAll` is true when the
// guard that skips on all links lets the group through.
struct GuardCase {
    std::u16string zero, blank, postal;  // fields of a zero link, a text-blank link and a default link
    bool skipWhenAll, buildWhenAll, skipWhenAny;  // whether the group is built in each form
};

// The three link tests of a guard chain in one condition; each form of the chain decides from the same
// tests: skipped when all hold, built when all hold, skipped when any holds.
TEST(GuardChain, CombinesTheLinkFlagsByItsMode) {
    // In the "0.5" row the zero link fails while the two empty fields pass their links. All is
    // then false and Any true, so only the first form, Not(All), builds. Not(Any) builds only in
    // the last row, where no link holds.
    const GuardCase cases[] = {
        {u"00000", u"000", u"     ", false, true, false},  // every flag set
        {u"", u"", u"00000", false, true, false},          // the pick equals the default
        {u"00012", u"", u"", true, false, false},
        {u"0.5", u"", u"", true, false, false},  // ceiling 1: not zero
        {u"", u"CL", u"", true, false, false},
        {u"", u"", u"28001", true, false, false},
        {u"1", u"A", u"28001", true, false, true},  // no flag set
    };
    testing::TestSchema schema;
    // The links are built once and copied into each form, which works because evaluating a
    // condition does not change it.
    const std::vector<Cond> links = {Zero(schema.In(u"z")), TextBlank(schema.In(u"b")),
                                     AtDefault(schema.In(u"p"), u"00000")};
    for (const GuardCase& c : cases) {
        // Listed in the order of the flags in the case type; the index printed on failure is 0 for
        // Not(All), 1 for All and 2 for Not(Any).
        const std::pair<Cond, bool> forms[] = {
            {Not(All(links)), c.skipWhenAll}, {All(links), c.buildWhenAll}, {Not(Any(links)), c.skipWhenAny}};
        int form = 0;
        for (const auto& [condition, built] : forms) {
            // A new tree and state for each form keep one run from affecting the next.
            testing::TestTree tree;
            testing::TestState state;
            text::CTextNode* record =
                tree.Record(tree.Top(), u"R", {{u"z", c.zero}, {u"b", c.blank}, {u"p", c.postal}});
            // The group has no children, so a built group shows as an empty element and a skipped
            // one as no text at all.
            const Step step = Guard(condition, ElementBuilder(schema.Group(u"g"), {}));
            EXPECT_EQ(testing::RunToText(step, record, state), built ? u"<g/>" : u"")
                << std::string(c.zero.begin(), c.zero.end()) << "|"
                << std::string(c.blank.begin(), c.blank.end()) << "|"
                << std::string(c.postal.begin(), c.postal.end()) << " form " << form;
            ++form;
        }
    }
}

TEST(GuardChain, AMissingLinkFieldEndsTheChainInEveryMode) {
    testing::TestSchema schema;
    // The first link is false for "X". If the missing field counted as false too, both negated
    // forms would build the group, so the empty output shows that absence passes through Not.
    const std::vector<Cond> links = {TextBlank(schema.In(u"a")), TextBlank(schema.In(u"missing"))};
    for (const Cond& condition : {Not(All(links)), All(links), Not(Any(links))}) {
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"a", u"X"}});
        const Step step = Guard(condition, ElementBuilder(schema.Group(u"g"), {}));
        EXPECT_EQ(testing::RunToText(step, record, state), u"");
    }
}

TEST(GuardChain, GroupChildrenStillTestTheirOwnFields) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"bq", u""}, {u"es", u"01"}, {u"pla", u"000"}});
    // Only `es` is not blank, which makes All false and the guard true. The guard decides just
    // about the group: inside it the readers still leave out the empty `bq` and the "000" of
    // `pla`, so `es` is the only child written.
    const Step step = Guard(
        Not(All({TextBlank(schema.In(u"bq")), TextBlank(schema.In(u"es")), TextBlank(schema.In(u"pla"))})),
        ElementBuilder(schema.Group(u"loint"), {TextFieldReader(schema.Out(u"bq"), schema.In(u"bq")),
                                                TextFieldReader(schema.Out(u"es"), schema.In(u"es")),
                                                TextFieldReader(schema.Out(u"pt"), schema.In(u"pla"))}));
    EXPECT_EQ(testing::RunToText(step, record, state), u"<loint><es>01</es></loint>");
}

// Every kind of condition on one record: fields a = "0", b = "  ", c = "CL", d = "000000500000",
// e = "CL"; an absent field "x".
TEST(Condition, EachKindOnARecord) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* record = tree.Record(
        tree.Top(), u"R",
        {{u"a", u"0"}, {u"b", u"  "}, {u"c", u"CL"}, {u"d", u"000000500000"}, {u"e", u"CL"}, {u"f", u"cl"}});
    // Conditions keep pointers to these descriptions, so they are usable only while the schema
    // exists.
    const auto& a = schema.In(u"a");
    const auto& b = schema.In(u"b");
    const auto& c = schema.In(u"c");
    const auto& d = schema.In(u"d");
    const auto& x = schema.In(u"x");
    // Expected values are of the three-valued type, so a case fails if a condition gives false
    // where absent is due. For the combinations, `a` is text-blank, `c` is not, and `x` is missing
    // from the record.
    const struct {
        const char* what;
        Cond condition;
        Truth expected;
    } cases[] = {
        {"text-blank: zeros are blank", TextBlank(a), Truth::kTrue},
        {"trim-blank: zeros are content", TrimBlank(a), Truth::kFalse},
        {"trim-blank of blanks", TrimBlank(b), Truth::kTrue},
        {"zero of a blank field with its default", Zero(b, u"0"), Truth::kTrue},
        {"zero of a blank field with a non-zero default", Zero(b, u"1"), Truth::kFalse},
        {"at default: a blank field takes the default", AtDefault(b, u"00000"), Truth::kTrue},
        {"at default: a value other than the default", AtDefault(c, u"00000"), Truth::kFalse},
        {"equal, exactly", Equals(c, u"CL"), Truth::kTrue},
        {"equal is case- and blank-exact", Equals(c, u"CL "), Truth::kFalse},
        {"not equal", NotEquals(c, u"cl"), Truth::kTrue},
        {"implied decimal not at its default", DecimalAtDefault(d, 10, 2, u"0000000000,00"), Truth::kFalse},
        {"implied decimal of blanks is the default", DecimalAtDefault(b, 10, 2, u"0,0"), Truth::kTrue},
        {"presence", Has(c), Truth::kTrue},
        {"presence of an absent field is false, not absent", Has(x), Truth::kFalse},
        {"a test of an absent field is absent", TextBlank(x), Truth::kAbsent},
        {"not of absent stays absent", Not(TextBlank(x)), Truth::kAbsent},
        {"all of true and false", All({TextBlank(a), TextBlank(c)}), Truth::kFalse},
        {"any of true and false", Any({TextBlank(a), TextBlank(c)}), Truth::kTrue},
        {"an absent operand makes all absent", All({TextBlank(a), TextBlank(x)}), Truth::kAbsent},
        {"an absent operand makes any absent", Any({TextBlank(a), TextBlank(x)}), Truth::kAbsent},
        {"not of all", Not(All({TextBlank(a), TrimBlank(b)})), Truth::kFalse},
    };
    // The conditions run on the same record and state, and the label identifies the failing one.
    for (const auto& c : cases) EXPECT_EQ(c.condition.Evaluate(record, state), c.expected) << c.what;
}

TEST(Condition, FieldsEqualJoinsTheRecordWithAKeptOne) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* piece = tree.Record(tree.Top(), u"P", {{u"noec", u"0001"}});
    text::CTextNode* other = tree.Record(tree.Top(), u"P", {{u"noec", u"0002"}});
    text::CTextNode* owner = tree.Record(tree.Top(), u"C", {{u"key", u"0001"}});
    // Slot 4 is where the owner is stored below; the join and the state have to use the same
    // number.
    const Cond join = FieldsEqual(schema.In(u"noec"), 4, schema.In(u"key"));
    EXPECT_EQ(join.Evaluate(piece, state), Truth::kFalse) << "an empty slot joins nothing";
    // The join built above is not rebuilt. It looks in the slot at each evaluation, so filling the
    // slot is enough to turn the answer for `piece` from false to true.
    state.records[4] = owner;
    EXPECT_EQ(join.Evaluate(piece, state), Truth::kTrue);
    EXPECT_EQ(join.Evaluate(other, state), Truth::kFalse);
    // The slot is filled and the owner has its key, so false can only come from the field missing
    // on the piece.
    EXPECT_EQ(FieldsEqual(schema.In(u"missing"), 4, schema.In(u"key")).Evaluate(piece, state), Truth::kFalse);
}

// Which failure comes first is observable: every operand is evaluated in order, also after one that
// already decides the outcome; only an absent operand ends the evaluation.
TEST(Condition, OperandsRunInOrderAndOnlyAnAbsentOneStopsThem) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    // "CL" settles either combination at its first operand: it is not blank, which makes All
    // false, and it equals "CL", which makes Any true. "ABC" is neither blank nor a number, so the
    // zero test on it throws.
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"c", u"CL"}, {u"bad", u"ABC"}});
    const auto& c = schema.In(u"c");
    const auto& bad = schema.In(u"bad");
    const auto& x = schema.In(u"x");
    // The exception proves that the second operand ran although the first had already made All
    // false. Stopping early would return false without a throw, and would hide the parse failure.
    EXPECT_THROW(All({TextBlank(c), Zero(bad)}).Evaluate(record, state), StringParseException);
    EXPECT_THROW(Any({Equals(c, u"CL"), Zero(bad)}).Evaluate(record, state), StringParseException);
    // The zero test would throw if it were reached, so a plain absent result shows that evaluation
    // stopped at the missing field. With the operands swapped the exception would come first.
    EXPECT_EQ(All({TextBlank(x), Zero(bad)}).Evaluate(record, state), Truth::kAbsent);
}

}  // namespace
}  // namespace quorix::mapping
