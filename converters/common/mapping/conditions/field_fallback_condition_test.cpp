/*
 * Checks OnFieldOr with one trim-blank test and two fallbacks, a blank and a letter, over the same
 * four records. Both conditions must agree wherever the record has the field and differ only on
 * the record without it, which shows that the fallback is used there and nowhere else.
 */
#include "converters/common/mapping/conditions/field_fallback_condition.h"

#include <gtest/gtest.h>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// A field the record lacks reads as the fallback text, so the condition is true or false, never absent.
TEST(OnFieldOr, AMissingFieldReadsAsTheFallback) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const Cond blank = OnFieldOr(schema.In(u"cc"), TrimBlankTest(), u" ");
    // A fallback that is not blank turns a missing field into kFalse; the blank one above gives
    // kTrue.
    const Cond letterFallback = OnFieldOr(schema.In(u"cc"), TrimBlankTest(), u"X");
    const struct {
        const char* what;
        text::CTextNode* record;
        Truth blank;
        Truth letterFallback;
    } cases[] = {
        {"blanks", tree.Record(tree.Top(), u"R", {{u"cc", u"  "}}), Truth::kTrue, Truth::kTrue},
        {"empty", tree.Record(tree.Top(), u"R", {{u"cc", u""}}), Truth::kTrue, Truth::kTrue},
        {"zeros count as content", tree.Record(tree.Top(), u"R", {{u"cc", u"00"}}), Truth::kFalse,
         Truth::kFalse},
        {"missing", tree.Record(tree.Top(), u"R", {}), Truth::kTrue, Truth::kFalse},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(blank.Evaluate(c.record, state), c.blank) << c.what;
        EXPECT_EQ(letterFallback.Evaluate(c.record, state), c.letterFallback) << c.what;
    }
}

}  // namespace
}  // namespace quorix::mapping
