#include "converters/common/mapping/values/file_identifier_composer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// The constant comes first, then as much of the field as the width leaves; the field's blanks are kept.
TEST(FileIdentifierComposer, PutsTheConstantFirstAndCutsTheFieldToTheWidth) {
    testing::TestSchema schema;
    const Step step = FileIdentifierComposer(schema.Out(u"dfi"), schema.In(u"dcf"), u"{K_1}", 12);
    const struct {
        std::optional<std::u16string> dcf;  // nullopt: the record has no such field
        std::u16string expected;
    } cases[] = {
        {u"ABCDEFGHIJ", u"<dfi>{K_1}ABCDEFG</dfi>"}, {u"ABC", u"<dfi>{K_1}ABC</dfi>"},
        {u"         ", u"<dfi>{K_1}       </dfi>"},  {u"", u"<dfi>{K_1}</dfi>"},
        {std::nullopt, u"<dfi>{K_1} </dfi>"},
    };
    for (const auto& c : cases) {
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* record = tree.Add(tree.Top(), u"R");
        tree.Add(record, u"other")->SetValue(u"x");
        if (c.dcf) tree.Add(record, u"dcf")->SetValue(*c.dcf);
        EXPECT_EQ(testing::RunToText(step, record, state), c.expected);
    }
}

}  // namespace
}  // namespace quorix::mapping
