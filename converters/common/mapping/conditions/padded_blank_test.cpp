#include "converters/common/mapping/conditions/padded_blank.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// One record with one field `f` (or none).
struct Fixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;

    text::CTextNode* Record(const std::optional<std::u16string>& value) {
        text::CTextNode* record = tree.Add(tree.Top(), u"R");
        if (value) tree.Add(record, u"f")->SetValue(*value);
        return record;
    }
};

std::string Shown(const std::optional<std::u16string>& value) {
    return value ? std::string(value->begin(), value->end()) : "<none>";
}

// Only a text of the field's full width can be blank: the stored text of "0" and three blanks is "0".
TEST(PaddedBlank, ComparesTheZeroBlankedTextWithTheFullWidth) {
    Fixture f;
    const struct {
        std::optional<std::u16string> value;
        Truth truth;
    } cases[] = {
        {u"    ", Truth::kTrue},        {u"0000", Truth::kTrue},  {u" 0 0", Truth::kTrue},
        {u"0", Truth::kFalse},          {u"00", Truth::kFalse},   {u"", Truth::kFalse},
        {u"000\t", Truth::kFalse},      {u"0A00", Truth::kFalse}, {u"00000", Truth::kFalse},
        {std::nullopt, Truth::kAbsent},
    };
    const Cond blank = PaddedBlank(f.schema.In(u"f"), 4);
    for (const auto& c : cases)
        EXPECT_EQ(blank.Evaluate(f.Record(c.value), f.state), c.truth) << Shown(c.value);
}

TEST(LiteralMatch, ComparesTheZeroBlankedTextExactly) {
    Fixture f;
    const Cond bi = LiteralMatch(f.schema.In(u"f"), u"BI");
    EXPECT_EQ(bi.Evaluate(f.Record(u"BI"), f.state), Truth::kTrue);
    EXPECT_EQ(bi.Evaluate(f.Record(u"bi"), f.state), Truth::kFalse);
    EXPECT_EQ(bi.Evaluate(f.Record(u"BI "), f.state), Truth::kFalse);
    EXPECT_EQ(bi.Evaluate(f.Record(std::nullopt), f.state), Truth::kAbsent);
    // The literal is compared with the replaced text, so a zero in the field matches a blank in it.
    const Cond spaced = LiteralMatch(f.schema.In(u"f"), u"A B");
    EXPECT_EQ(spaced.Evaluate(f.Record(u"A0B"), f.state), Truth::kTrue);
    EXPECT_EQ(spaced.Evaluate(f.Record(u"A B"), f.state), Truth::kTrue);
}

TEST(TextFieldFilter, WritesTheTextUnlessPaddedBlank) {
    Fixture f;
    const Step step = TextFieldFilter(f.schema.Out(u"e"), f.schema.In(u"f"), 1);
    const struct {
        std::optional<std::u16string> value;
        std::u16string expected;
    } cases[] = {
        {u" ", u""}, {u"0", u""}, {u"A", u"<e>A</e>"}, {u"", u"<e/>"}, {std::nullopt, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing::RunToText(step, f.Record(c.value), f.state), c.expected) << Shown(c.value);
    // Wider: zeros and blanks of the full width are blank; the same shortened by the store is not.
    const Step wide = TextFieldFilter(f.schema.Out(u"e"), f.schema.In(u"f"), 4);
    EXPECT_EQ(testing::RunToText(wide, f.Record(u"0000"), f.state), u"");
    EXPECT_EQ(testing::RunToText(wide, f.Record(u"00"), f.state), u"<e>00</e>");
    EXPECT_EQ(testing::RunToText(wide, f.Record(u"A0B "), f.state), u"<e>A0B </e>");
}

}  // namespace
}  // namespace quorix::mapping
