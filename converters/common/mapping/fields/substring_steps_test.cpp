/*
 * Covers the two users of a fixed piece of a field: the step that writes the piece and the
 * condition that compares it. Both are run on small records, with texts that are long enough, too
 * short or empty, and with the field missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/conditions/substring_condition.h"
#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/fields/substring_field.h"

namespace quorix::mapping {
namespace {

// The parts of a 20-character reference, cut as they stand: blanks kept, short texts clipped, and a
// piece that starts past the end of the text empty.
TEST(SubstringField, CutsThePieceWithoutTestOrDefault) {
    // Start and length are 1-based and inclusive, so 19 with 1 is the last but one of the 20
    // characters. Blanks from 15 to 18 stay four blanks, and a piece past the end gives an empty
    // element.
    struct Case {
        std::u16string text;
        int32_t start;
        int32_t length;
        std::u16string expected;
    } cases[] = {
        {u"1234567AB1234C0001DE", 1, 7, u"<e>1234567</e>"},
        {u"1234567AB1234C0001DE", 8, 7, u"<e>AB1234C</e>"},
        {u"1234567AB1234C0001DE", 19, 1, u"<e>D</e>"},
        {u"1234567AB1234C0001DE", 20, 1, u"<e>E</e>"},
        {std::u16string(20, u' '), 15, 4, u"<e>    </e>"},
        {u"12345", 1, 7, u"<e>12345</e>"},
        {u"12345", 8, 7, u"<e/>"},
        {u"", 1, 7, u"<e/>"},
    };
    for (const Case& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"rc", c.text}});
        const Step step = SubstringField(schema.Out(u"e"), schema.In(u"rc"), c.start, c.length);
        EXPECT_EQ(testing::RunToText(step, record, state), c.expected);
        // The same record has no field of this name, so the result is no element at all, unlike
        // the empty element that an empty text gives.
        EXPECT_EQ(
            testing::RunToText(SubstringField(schema.Out(u"e"), schema.In(u"none"), 1, 1), record, state),
            u"");
    }
}

TEST(SubstringEquals, ComparesOnePieceExactly) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const struct {
        std::u16string cmr;
        Truth second;
    } cases[] = {
        {u"0L1", Truth::kTrue}, {u"0l1", Truth::kFalse}, {u"L", Truth::kFalse},
        {u"", Truth::kFalse},   {u" L ", Truth::kTrue},  {u"LL", Truth::kTrue},
    };
    // Looks at the second character alone and respects case: " L " and "LL" match, "0l1" does not,
    // and "L" is too short to have one.
    const Cond second = SubstringEquals(schema.In(u"cmr"), 2, 1, u"L");
    for (const auto& c : cases) {
        text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"cmr", c.cmr}});
        EXPECT_EQ(second.Evaluate(record, state), c.second) << std::string(c.cmr.begin(), c.cmr.end());
    }
    // A record without the field gives kAbsent, which stays distinct from the kFalse of an empty
    // text.
    EXPECT_EQ(second.Evaluate(tree.Record(tree.Top(), u"R", {}), state), Truth::kAbsent);
}

}  // namespace
}  // namespace quorix::mapping
