/*
 * Runs the composed constant without a flag slot, so a single walk over the records chooses
 * between field text and default. The cases cover the cut, short and blank text, both ways to
 * reach the default, and which record wins.
 */
#include "converters/common/mapping/core/mapping_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// The constant "{P}" of 3 characters in a total length of 7: at most 4 characters of the field follow.
TEST(ComposedConstant, InFrontTheConstantThenTheLastRecordsTextCutToTheRest) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::u16string>> records;  // nullopt: a record without the field
        std::u16string expected;
    };
    // Seven blanks come out as four: the text is cut but not trimmed, and a blank field does not
    // fall back to the default. The default's single blank fits the room and is not padded.
    const Case cases[] = {
        {"cut to the length left", {u"ABCDEFGH"}, u"{P}ABCD"},
        {"shorter text kept whole", {u"AB"}, u"{P}AB"},
        {"blanks kept", {u"       "}, u"{P}    "},
        {"no record: the default", {}, u"{P} "},
        {"no record with the field: the default", {std::nullopt}, u"{P} "},
        {"the last record that has the field", {u"FIRST", u"LAST", std::nullopt}, u"{P}LAST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* group = tree.Add(tree.Top(), u"G");
        for (const auto& value : c.records) {
            // Each record carries an unrelated field, so one without "desc" is present in the walk
            // and not merely absent.
            text::CTextNode* record = tree.Record(group, u"R", {{u"other", u"x"}});
            // Tests whether the optional holds a value, not whether the text is empty.
            if (value) tree.Add(record, u"desc")->SetValue(*value);
        }
        const Walk walk{{{&schema.In(u"G")}, {&schema.In(u"R")}}};
        const Step step = ComposedConstant(schema.Out(u"dfi"), walk, schema.In(u"desc"), kNoSlot, u" ",
                                           u"{P}", 7, ConstantPlace::kBefore);
        EXPECT_EQ(testing::RunToText(step, tree.Top(), state), u"<dfi>" + c.expected + u"</dfi>");
    }
}

}  // namespace
}  // namespace quorix::mapping
