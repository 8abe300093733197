#include "runtime/values/string_functions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "runtime/values/row_names_for_tests.h"

namespace quorix {
namespace {

using row_names::PrintNumber;
using row_names::PrintQuoted;

TEST(ConcatTest, JoinsInOrder) {
    EXPECT_EQ(Concat(u"", u""), u"");
    EXPECT_EQ(Concat(NullableString::Null().value, u"abc"), u"abc");
    EXPECT_EQ(Concat(u"ab", u"cd"), u"abcd");
    EXPECT_EQ(JoinStrings(u"x", u""), u"x");
}

struct SubstringRow {
    std::u16string value;
    double start;
    double length;
    std::u16string result;
};

void PrintTo(const SubstringRow& r, std::ostream* out) {
    PrintQuoted(r.value, out);
    *out << ", ";
    PrintNumber(r.start, out);
    *out << ", ";
    PrintNumber(r.length, out);
}

class SubstringXPathTest : public ::testing::TestWithParam<SubstringRow> {};

TEST_P(SubstringXPathTest, Table) {
    const SubstringRow& r = GetParam();
    EXPECT_EQ(SubstringXPath(r.value, r.start, r.length), r.result)
        << "start " << r.start << ", length " << r.length;
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, SubstringXPathTest,
    ::testing::Values(SubstringRow{u"12345", 2, 3, u"234"}, SubstringRow{u"12345", 4, 10, u"45"},
                      SubstringRow{u"12345", 1, 5, u"12345"}, SubstringRow{u"abc", 4, 2, u""},
                      SubstringRow{u"abc", 11, 2, u""}, SubstringRow{u"", 1, 10, u""},
                      SubstringRow{u"abcdef", 0, 3, u"abc"}, SubstringRow{u"abcdef", 1.5, 2, u"ab"},
                      SubstringRow{u"abcdef", 2.7, 1.6, u"bc"}, SubstringRow{u"abc", 3, 1, u"c"},
                      SubstringRow{u"abc", 1, 0, u""}));

// Arguments the mapping never passes still give a text inside the value, never an error. A start
// below 1 takes the first character; the count stays the length.
INSTANTIATE_TEST_SUITE_P(
    OddArguments, SubstringXPathTest,
    ::testing::Values(SubstringRow{u"abcdef", -2, 5, u"abcde"}, SubstringRow{u"abcdef", 2, -1, u""},
                      SubstringRow{u"abcdef", kNaN, 2, u""}, SubstringRow{u"abcdef", 2, kNaN, u""},
                      SubstringRow{u"abcdef", 2, kInf, u"bcdef"}, SubstringRow{u"abcdef", kInf, 2, u""},
                      SubstringRow{u"abcdef", -kInf, kInf, u""}, SubstringRow{u"abcdef", 1e300, 1e300, u""},
                      SubstringRow{u"abcdef", -1e300, 1e300, u"abcdef"}));

TEST(SubstringXPathTest, CountsUtf16Units) {
    // U+1D11E is two units: the substring counts them one by one.
    const std::u16string clef = u"a\U0001D11Eb";
    ASSERT_EQ(clef.size(), 4u);
    EXPECT_EQ(SubstringXPath(clef, 2, 2), clef.substr(1, 2));
    EXPECT_EQ(SubstringXPath(clef, 4, 1), u"b");
}

TEST(SubstringAtTest, PositionUpToTheEndAndClippedCount) {
    EXPECT_EQ(SubstringAt(u"abc", 1, 10), u"bc");
    EXPECT_EQ(SubstringAt(u"abc", 3, 1), u"");
    EXPECT_THROW(SubstringAt(u"abc", 4, 1), std::out_of_range);
}

struct CollapseRow {
    std::u16string value;
    std::u16string result;
};

void PrintTo(const CollapseRow& r, std::ostream* out) {
    PrintQuoted(r.value, out);
}

class CollapseWhitespaceTest : public ::testing::TestWithParam<CollapseRow> {};

TEST_P(CollapseWhitespaceTest, Table) {
    EXPECT_EQ(CollapseWhitespace(GetParam().value), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Table, CollapseWhitespaceTest,
                         ::testing::Values(CollapseRow{u"", u""}, CollapseRow{u"    ", u""},
                                           CollapseRow{u"\tA \r\n B  ", u"A B"}, CollapseRow{u"A", u"A"},
                                           CollapseRow{u"  NC   NC ", u"NC NC"},
                                           // only space, TAB, LF and CR count as whitespace
                                           CollapseRow{u"A\u00A0B", u"A\u00A0B"},
                                           CollapseRow{u"A\fB\vC", u"A\fB\vC"}, CollapseRow{u"\fA", u"\fA"}));

struct ReplaceRow {
    std::u16string source;
    std::u16string search;
    std::u16string replacement;
    std::u16string result;
};

void PrintTo(const ReplaceRow& r, std::ostream* out) {
    PrintQuoted(r.source, out);
    *out << ", ";
    PrintQuoted(r.search, out);
    *out << ", ";
    PrintQuoted(r.replacement, out);
}

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceRow> {};

TEST_P(ReplaceAllTest, Table) {
    const ReplaceRow& r = GetParam();
    const NullableString result = ReplaceAll(r.source, r.search, r.replacement);
    EXPECT_EQ(result.value, r.result);
    EXPECT_FALSE(result.isNull);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceAllTest,
    ::testing::Values(ReplaceRow{u"", u"0", u" ", u""}, ReplaceRow{u"000", u"0", u" ", u"   "},
                      ReplaceRow{u"0100", u"0", u" ", u" 1  "}, ReplaceRow{u"abcab", u"ab", u"X", u"XcX"},
                      ReplaceRow{u"aaa", u"aa", u"b", u"ba"}, ReplaceRow{u"xab", u"ab", u"Y", u"xY"},
                      ReplaceRow{u"a", u"ab", u"Y", u"a"},
                      // a replacement is never scanned again
                      ReplaceRow{u"aa", u"a", u"aa", u"aaaa"},
                      // an empty search text leaves the source as it is
                      ReplaceRow{u"abc", u"", u"X", u"abc"}, ReplaceRow{u"", u"", u"X", u""}));

}  // namespace
}  // namespace quorix
