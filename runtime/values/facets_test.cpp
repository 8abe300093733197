/*
 * Runs the facet checks and the two whitespace helpers over tables of cases. The first table calls
 * Check through the base class, so it also exercises the virtual dispatch. The second calls
 * WhitespaceEquals directly, where the difference between replacing and collapsing shows most
 * clearly. Many rows repeat a value under another mode to show that the mode alone changes the
 * result.
 */
#include "runtime/values/facets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorix {
namespace {

struct CheckCase {
    const char* name;
    // Points at one of the shared constants, since the checks cannot be copied and the base class
    // is abstract.
    const FacetCheck* check;
    std::u16string value;
    FacetInfo facet;
    int32_t mode;
    // An integer and not a bool, because the enumeration check answers 3 or 2 where the others
    // answer 1 or 0.
    int32_t expected;
};

TEST(FacetsTest, ChecksCompareUnderTheWhitespaceMode) {
    const FacetCheck* success = &kFacetCheckSuccess;
    const FacetCheck* length = &kFacetCheckStringLength;
    const FacetCheck* minLength = &kFacetCheckStringMinLength;
    const FacetCheck* maxLength = &kFacetCheckStringMaxLength;
    const FacetCheck* enumeration = &kFacetCheckStringEnumeration;
    const FacetInfo len3{length, u"length", u"3", 3};
    const FacetInfo min2{minLength, u"minLength", u"2", 2};
    const FacetInfo max3{maxLength, u"maxLength", u"3", 3};
    // The enumeration check compares the text alone, so the number 0 has no effect.
    const FacetInfo enumAB{enumeration, u"enumeration", u"A B", 0};

    // The text "  a \t b  " is 9 units long and collapses to "a b", which is 3, so it meets len3
    // only when collapsing. In the same way " a " has 3 units as it stands but 1 when collapsed,
    // and falls below min2. "A  B" stays 4 units long under replace and cannot equal the 3 units
    // of "A B". The success rows show that neither the value nor the facet matters to that check.
    const std::vector<CheckCase> cases = {
        {"success ignores everything", success, u"", {}, kWhitespaceNotGiven, 1},
        {"success on a failing length", success, u"abcdef", max3, kWhitespacePreserve, 1},

        {"length equal", length, u"abc", len3, kWhitespacePreserve, 1},
        {"length shorter", length, u"ab", len3, kWhitespacePreserve, 0},
        {"length longer", length, u"abcd", len3, kWhitespaceNotGiven, 0},
        {"length counts the collapsed text", length, u"  a \t b  ", len3, kWhitespaceCollapse, 1},
        {"length counts blanks unless collapsing", length, u"  a \t b  ", len3, kWhitespacePreserve, 0},
        {"replace keeps the length", length, u"a\tb", len3, kWhitespaceReplace, 1},
        {"non-ASCII is one unit", length, u"\u00D3\u00D1a", len3, kWhitespacePreserve, 1},

        {"minLength met", minLength, u"ab", min2, kWhitespacePreserve, 1},
        {"minLength missed", minLength, u"a", min2, kWhitespacePreserve, 0},
        {"minLength missed after collapsing", minLength, u" a ", min2, kWhitespaceCollapse, 0},
        {"minLength met before collapsing", minLength, u" a ", min2, kWhitespaceNotGiven, 1},

        {"maxLength met", maxLength, u"abc", max3, kWhitespacePreserve, 1},
        {"maxLength exceeded", maxLength, u"abcd", max3, kWhitespacePreserve, 0},
        {"maxLength met after collapsing", maxLength, u"  abc  ", max3, kWhitespaceCollapse, 1},
        {"maxLength exceeded before collapsing", maxLength, u"  abc  ", max3, kWhitespaceReplace, 0},
        {"maxLength 0 takes the empty text", maxLength, u"", {maxLength, u"maxLength", u"0", 0}, 1, 1},
        // A negative number must not wrap into a huge length limit.
        {"maxLength -1 takes nothing", maxLength, u"", {maxLength, u"maxLength", u"-1", -1}, 1, 0},
        {"minLength -1 takes everything", minLength, u"", {minLength, u"minLength", u"-1", -1}, 1, 1},

        {"enumeration equal", enumeration, u"A B", enumAB, kWhitespacePreserve, 3},
        {"enumeration differs", enumeration, u"A C", enumAB, kWhitespacePreserve, 2},
        {"enumeration is case-sensitive", enumeration, u"a b", enumAB, kWhitespaceCollapse, 2},
        {"enumeration with blanks around", enumeration, u" A B ", enumAB, kWhitespacePreserve, 2},
        {"enumeration after collapsing", enumeration, u" A \r\n B ", enumAB, kWhitespaceCollapse, 3},
        {"enumeration after replacing", enumeration, u"A\tB", enumAB, kWhitespaceReplace, 3},
        {"replace does not collapse", enumeration, u"A  B", enumAB, kWhitespaceReplace, 2},
        {"TAB stands for nothing when preserving", enumeration, u"A\tB", enumAB, kWhitespacePreserve, 2},
    };
    for (const CheckCase& c : cases) {
        // The name is printed on failure, as the compared integers would not tell which row went
        // wrong.
        EXPECT_EQ(c.check->Check(c.value, c.facet, c.mode), c.expected) << c.name;
    }
}

TEST(FacetsTest, WhitespaceEqualsByMode) {
    struct Case {
        int32_t mode;
        std::u16string value;
        std::u16string text;
        bool equal;
    };
    // Under replace, "\r\n" is two characters and needs two spaces in the text. "x\ty" fails
    // against both "x y " and "xy" on size alone. Under collapse the text is not touched, so " x
    // y" with its leading space can never be matched, while a value of blanks alone collapses to
    // the empty text.
    const std::vector<Case> cases = {
        {kWhitespaceNotGiven, u"x y", u"x y", true},
        {kWhitespaceNotGiven, u"x\ty", u"x y", false},
        {kWhitespacePreserve, u"x y ", u"x y", false},
        // Replace: each whitespace character of the value against a space of the text.
        {kWhitespaceReplace, u"x\r\ny", u"x  y", true},
        {kWhitespaceReplace, u" x\t", u" x ", true},
        {kWhitespaceReplace, u"x y", u"x\ty", false},
        {kWhitespaceReplace, u"x\ty", u"x y ", false},
        {kWhitespaceReplace, u"x\ty", u"xy", false},
        {kWhitespaceReplace, u"", u"", true},
        // Collapse: the collapsed value against the text as it stands.
        {kWhitespaceCollapse, u"\t x \n\n y \r", u"x y", true},
        {kWhitespaceCollapse, u"x y", u" x y", false},
        {kWhitespaceCollapse, u"   ", u"", true},
    };
    for (const Case& c : cases) {
        // The comparison itself would print only true or false, so mode and length are added to
        // help find the row.
        EXPECT_EQ(WhitespaceEquals(c.mode, c.value, c.text), c.equal)
            << "mode " << c.mode << " value length " << c.value.size();
    }
    // Collapsing drops the outer spaces and reduces the inner pair to one, leaving "a b". Replace
    // keeps all 6 units.
    EXPECT_EQ(WhitespaceLength(u" a  b ", kWhitespaceCollapse), 3u);
    EXPECT_EQ(WhitespaceLength(u" a  b ", kWhitespaceReplace), 6u);
}

}  // namespace
}  // namespace quorix
