/*
 * Runs one composer step of width 8 over records whose field is too long, short, blank, empty or
 * missing, and compares the XML text of each run.
 */
#include "converters/common/mapping/values/file_identifier_composer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

TEST(FileIdentifierComposer, TheConstantThenTheStartOfTheField) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const Step step = FileIdentifierComposer(schema.Out(u"e"), schema.In(u"f"), u"{K}", 8);
    const struct {
        std::optional<std::u16string> value;
        std::u16string expected;
    } cases[] = {
        {u"ABCDEFGHIJ", u"<e>{K}ABCDE</e>"},  // cut to 8 - 3 characters
        {u"AB", u"<e>{K}AB</e>"},
        {u"     ", u"<e>{K}     </e>"},  // a blank field keeps its blanks
        {u"", u"<e>{K}</e>"},
        {std::nullopt, u"<e>{K} </e>"},  // the record lacks the field: the stand-in text
    };
    for (const auto& c : cases) {
        // Every record hangs under the same top node, but the step is handed its own record and
        // looks for the field there, so earlier cases do not affect later ones.
        text::CTextNode* record = tree.Add(tree.Top(), u"R");
        // For nullopt no node is added at all, which keeps a missing field apart from an empty
        // one.
        if (c.value) tree.Add(record, u"f")->SetValue(*c.value);
        EXPECT_EQ(testing::RunToText(step, record, state), c.expected);
    }
}

}  // namespace
}  // namespace quorix::mapping
