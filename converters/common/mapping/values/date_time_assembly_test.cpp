/*
 * Checks how three field texts become one date or time, and when a default or nothing is written
 * instead. The first field decides: a blank or zero year and a blank hour take the default without
 * the other two being read, and a missing year ends the step. Each run builds a fresh record with
 * the fields "a", "b" and "c" and compares the XML text.
 */
#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

using testing::Content;

struct PartsCase {
    std::u16string first, second, third;
    std::u16string expected;  // empty: no element
};

// All three fields are always created, even for empty texts, so a case can show a blank part but
// not a missing one.
std::u16string RunParts(const Step& step, testing::TestSchema&, const PartsCase& c) {
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* record =
        tree.Record(tree.Top(), u"R", {{u"a", c.first}, {u"b", c.second}, {u"c", c.third}});
    return testing::RunToText(step, record, state);
}

TEST(DateAssembly, HeaderVariantWritesTheDefaultForABlankOrZeroYear) {
    testing::TestSchema schema;
    const Step step = DateAssembly(schema.Out(u"d", Content::kDate), schema.In(u"a"), schema.In(u"b"),
                                   schema.In(u"c"), DateVariant::kHeader);
    // The last row takes another way than the three before it: year 1 is neither blank nor zero,
    // so the date is assembled and merely equals the default, which this variant writes.
    const PartsCase cases[] = {
        {u"2009", u"03", u"18", u"<d>2009-03-18</d>"},
        {u"    ", u"13", u"99", u"<d>0001-01-01</d>"},  // month and day are not looked at
        {u"0000", u"03", u"18", u"<d>0001-01-01</d>"},
        {u"0", u"", u"", u"<d>0001-01-01</d>"},
        {u"0001", u"01", u"01", u"<d>0001-01-01</d>"},
    };
    for (const PartsCase& c : cases) EXPECT_EQ(RunParts(step, schema, c), c.expected);
}

TEST(DateAssembly, SuppressedVariantLeavesTheDefaultDateOut) {
    testing::TestSchema schema;
    const Step step = DateAssembly(schema.Out(u"d", Content::kDate), schema.In(u"a"), schema.In(u"b"),
                                   schema.In(u"c"), DateVariant::kSuppressed);
    // The fourth member is left empty here because the expected text is given beside the call.
    EXPECT_EQ(RunParts(step, schema, {u"2008", u"11", u"05", {}}), u"<d>2008-11-05</d>");
    EXPECT_EQ(RunParts(step, schema, {u"0000", u"11", u"05", {}}), u"");
    EXPECT_EQ(RunParts(step, schema, {u"", u"", u"", {}}), u"");
    // Suppression compares the finished date text with the default, so a real 0001-01-01 in the
    // input is left out just like a blank year.
    EXPECT_EQ(RunParts(step, schema, {u"0001", u"01", u"01", {}}), u"");
}

TEST(DateAssembly, NoYearFieldNoElement) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const Step step = DateAssembly(schema.Out(u"d", Content::kDate), schema.In(u"a"), schema.In(u"b"),
                                   schema.In(u"c"), DateVariant::kHeader);
    // A missing year differs from a blank one: the step returns before it considers a default, so
    // even the variant that writes defaults gives no element.
    EXPECT_EQ(testing::RunToText(step, tree.Record(tree.Top(), u"R", {{u"b", u"03"}, {u"c", u"18"}}), state),
              u"");
}

TEST(TimeAssembly, OnlyABlankHourGivesTheDefault) {
    testing::TestSchema schema;
    const Step step =
        TimeAssembly(schema.Out(u"t", Content::kTime), schema.In(u"a"), schema.In(u"b"), schema.In(u"c"));
    // Unlike a year, an hour is tested for blanks only, so "00" goes on to be joined with its
    // minutes and seconds. In the blank row the 99s never reach the time.
    const PartsCase cases[] = {
        {u"10", u"30", u"15", u"<t>10:30:15</t>"},
        {u"  ", u"99", u"99", u"<t>00:00:00</t>"},
        {u"00", u"30", u"00", u"<t>00:30:00</t>"},  // "00" is an hour, not a blank
    };
    for (const PartsCase& c : cases) EXPECT_EQ(RunParts(step, schema, c), c.expected);
}

}  // namespace
}  // namespace quorix::mapping
