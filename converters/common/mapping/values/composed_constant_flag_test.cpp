/*
 * Runs the composed constant with flag slot 0 and the constant in front, over groups of zero to
 * three records. Each case gets its own schema, tree and state, so neither a flag nor a record
 * carries over to the next.
 */
#include "converters/common/mapping/core/mapping_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// The identifier comes first; the chosen text fills the rest of the width and is cut there.
TEST(ComposedConstant, InFrontWithItsExistenceFlag) {
    // 19 characters long, which leaves 20 of the width of 39 for the text; the case of 39 blanks
    // therefore expects 20 of them.
    const std::u16string id = u"{ZEM_FINE_06112008}";
    struct Case {
        const char* what;
        std::vector<std::u16string> values;  // one record per value; "-" for a record without the field
        std::u16string expected;
    } cases[] = {
        {"no record", {}, id + u" "},
        {"a record without the field", {u"-"}, id + u" "},
        {"a blank field keeps its blanks", {std::u16string(39, u' ')}, id + std::u16string(20, u' ')},
        {"a short field", {u"ABC"}, id + u"ABC"},
        {"a full field is cut", {u"D23456789012345678901234567890123456789"}, id + u"D2345678901234567890"},
        {"the last record that has the field", {u"FIRST", u"SECOND", u"-"}, id + u"SECOND"},
    };
    for (const Case& c : cases) {
        testing::TestSchema schema;
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* group = tree.Add(tree.Top(), u"G");
        for (const std::u16string& value : c.values) {
            // The record is still added, with another field, so the walk visits it but finds no
            // "dcf". As the last record it must not bring the default back.
            if (value == u"-") {
                tree.Record(group, u"CAB", {{u"other", u"x"}});
            } else {
                tree.Record(group, u"CAB", {{u"dcf", value}});
            }
        }
        // Kept in a variable because the step stores its address and reads it when it runs.
        const Walk walk{{{&schema.In(u"G")}, {&schema.In(u"CAB")}}};
        const Step step = ComposedConstant(schema.Out(u"dfi"), walk, schema.In(u"dcf"), 0, u" ", id, 39,
                                           ConstantPlace::kBefore);
        EXPECT_EQ(testing::RunToText(step, tree.Top(), state), u"<dfi>" + c.expected + u"</dfi>") << c.what;
    }
}

}  // namespace
}  // namespace quorix::mapping
