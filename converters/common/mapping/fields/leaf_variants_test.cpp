// The leaf variants of the field readers: the empty-text default, the filled text, the uncollapsed
// implied decimal, and the substring test.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converters/common/mapping/conditions/substring_condition.h"
#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/mapping/fields/empty_text_field_reader.h"
#include "converters/common/mapping/fields/filled_field_reader.h"
#include "converters/common/mapping/values/uncollapsed_decimal.h"

namespace quorix::mapping {
namespace {

// Steps may keep pointers to the schema's members, as the filled reader does, so a test declares
// its fixture before its steps and the schema is destroyed after them.
struct Fixture {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;

    // Keeps a missing field apart from an empty one: nullopt adds no f at all, while u"" adds an f
    // whose text is empty. Each call adds a further R under the same top node, and the step is run
    // on the one returned.
    text::CTextNode* Record(const std::optional<std::u16string>& value) {
        text::CTextNode* record = tree.Add(tree.Top(), u"R");
        if (value) tree.Add(record, u"f")->SetValue(*value);
        return record;
    }
};

struct Case {
    std::optional<std::u16string> value;  // nullopt: the record has no such field
    std::u16string expected;
};

// Runs one step over all the cases with a shared state. The text is narrowed character by
// character for the failure message, which suits the plain ASCII used here.
void Check(Fixture& f, const Step& step, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const std::u16string shown = c.value ? *c.value : u"<none>";
        EXPECT_EQ(testing::RunToText(step, f.Record(c.value), f.state), c.expected)
            << std::string(shown.begin(), shown.end());
    }
}

// Only a text of length zero takes the default: five blanks are content and are written as they
// stand, and a missing field gives no element.
TEST(EmptyTextFieldReader, TheDefaultOnlyForAnEmptyText) {
    Fixture f;
    Check(f, EmptyTextFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"), u"0"),
          {{u"", u"<e>0</e>"},
           {u"     ", u"<e>     </e>"},
           {u"000", u"<e>000</e>"},
           {u"12", u"<e>12</e>"},
           {std::nullopt, u""}});
}

TEST(FilledFieldReader, BringsTheTextBackToTheFillsWidth) {
    Fixture f;
    Check(f, FilledFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"), u"000000", FillSide::kLeft),
          {{u"123", u"<e>000123</e>"},
           {u"123456", u"<e>123456</e>"},
           {u"0", u"<e>000000</e>"},
           {u"      ", u""},
           {u"", u""},
           {std::nullopt, u""}});
    // " A" lacks 4 of the 6 characters and gets 4 blanks behind it, its leading blank kept. Six
    // blanks already have the full width but are trim-blank, so nothing is written.
    Check(f, FilledFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"), u"      ", FillSide::kRight),
          {{u"AB", u"<e>AB    </e>"}, {u" A", u"<e> A    </e>"}, {u"      ", u""}});
}

TEST(UncollapsedImpliedDecimalConversion, OnlyAnEmptyFieldIsBlank) {
    Fixture f;
    // Cuts 3 integer and 2 fraction digits: "01250" becomes "012" + "," + "50". "00000" becomes
    // "000,00", which equals the default and is left out under kNotDefault; an empty field takes
    // the default and is left out for the same reason.
    const Step omitting = UncollapsedImpliedDecimalConversion(f.schema.Out(u"e"), f.schema.In(u"f"), 3, 2,
                                                              u"000,00", DecimalVariant::kNotDefault);
    Check(f, omitting,
          {{u"01250", u"<e>012,50</e>"},
           {u"00000", u""},
           {u"     ", u"<e>   ,  </e>"},  // blanks are not collapsed away
           {u"12", u"<e>12,</e>"},
           {u"", u""},
           {std::nullopt, u""}});
    // With 1 and 2 digits, "00" has a single character left for the fraction and becomes "0,0".
    // kAlways writes the default as well, so the empty field gives an element here.
    const Step always = UncollapsedImpliedDecimalConversion(f.schema.Out(u"e"), f.schema.In(u"f"), 1, 2,
                                                            u"0,0", DecimalVariant::kAlways);
    Check(f, always,
          {{u"123", u"<e>1,23</e>"}, {u"   ", u"<e> ,  </e>"}, {u"", u"<e>0,0</e>"}, {u"00", u"<e>0,0</e>"}});
    // The condition compares the converted text with the default, not the number: an empty field
    // counts as the default, three blanks give " ,  " and do not, and a missing field is kAbsent,
    // not kFalse.
    const Cond atDefault = UncollapsedDecimalAtDefault(f.schema.In(u"f"), 1, 2, u"0,0");
    EXPECT_EQ(atDefault.Evaluate(f.Record(u"00"), f.state), Truth::kTrue);
    EXPECT_EQ(atDefault.Evaluate(f.Record(u""), f.state), Truth::kTrue);
    EXPECT_EQ(atDefault.Evaluate(f.Record(u"000"), f.state), Truth::kFalse);  // "0,00" is no "0,0"
    EXPECT_EQ(atDefault.Evaluate(f.Record(u"   "), f.state), Truth::kFalse);
    EXPECT_EQ(atDefault.Evaluate(f.Record(std::nullopt), f.state), Truth::kAbsent);
}

TEST(SubstringEquals, ComparesAPieceOfTheText) {
    Fixture f;
    // Position 2, length 1: "ALX" matches on its second character whatever follows, "Al" fails on
    // case, and "L" has no second character, so its piece is empty and differs from "L".
    const Cond secondIsL = SubstringEquals(f.schema.In(u"f"), 2, 1, u"L");
    const struct {
        std::optional<std::u16string> value;
        Truth truth;
    } cases[] = {{u"EL", Truth::kTrue}, {u"ALX", Truth::kTrue}, {u"Al", Truth::kFalse},
                 {u"L", Truth::kFalse}, {u"", Truth::kFalse},   {std::nullopt, Truth::kAbsent}};
    for (const auto& c : cases) EXPECT_EQ(secondIsL.Evaluate(f.Record(c.value), f.state), c.truth);
    // A piece past the end is the empty text.
    EXPECT_EQ(SubstringEquals(f.schema.In(u"f"), 2, 1, u"").Evaluate(f.Record(u"L"), f.state), Truth::kTrue);
}

}  // namespace
}  // namespace quorix::mapping
