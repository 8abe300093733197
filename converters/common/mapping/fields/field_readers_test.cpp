/*
 * Tests the field readers by running each step on small records and comparing the output as text.
 * The fixture builds a record for each value, Run applies a step to it, and Check goes through a
 * table of values and expected results. An absent field and an empty one are separate cases,
 * because the readers treat them differently.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"

namespace quorix::mapping {
namespace {

using testing::Content;

// One record with one field `f` (or none), and a step that reads it.
struct ReaderFixture {
    // The readers keep pointers to the member infos they are given, so each test declares the
    // fixture before its steps and the fixture is destroyed last.
    testing::TestSchema schema;
    testing::TestTree tree;
    // Shared by all runs of a fixture, so a stored text stays until a later run replaces it.
    testing::TestState state;

    text::CTextNode* Record(std::optional<std::u16string> value) {
        text::CTextNode* record = tree.Add(tree.Top(), u"R");
        // A second field is always there, so a record without f is not empty, and the group test
        // has something to write.
        tree.Add(record, u"other")->SetValue(u"x");
        // nullopt adds no node at all, while an empty string adds a node with empty text.
        if (value) tree.Add(record, u"f")->SetValue(*value);
        return record;
    }
    std::u16string Run(const Step& step, std::optional<std::u16string> value) {
        return testing::RunToText(step, Record(std::move(value)), state);
    }
};

struct ReaderCase {
    std::optional<std::u16string> value;  // nullopt: the record has no such field
    // An empty string means that the step wrote no element; an element with empty content shows as
    // <e/>.
    std::u16string expected;
};

void Check(ReaderFixture& f, const Step& step, std::initializer_list<ReaderCase> cases) {
    for (const ReaderCase& c : cases) {
        // Used only in the failure message, to tell which value went wrong; the narrowing there
        // suits the plain ASCII values of these tables.
        const std::u16string shown = c.value ? *c.value : u"<none>";
        EXPECT_EQ(f.Run(step, c.value), c.expected) << std::string(shown.begin(), shown.end());
    }
}

TEST(TextFieldReader, ZerosCountAsBlank) {
    ReaderFixture f;
    const Step withDefault = TextFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"), PaddedNC(6));
    Check(f, withDefault,
          {
              {std::nullopt, u""},
              {u"", u"<e>NC    </e>"},
              {u"0", u"<e>NC    </e>"},
              {u" 0 0", u"<e>NC    </e>"},
              {u"A0", u"<e>A0</e>"},
              {u"  10", u"<e>  10</e>"},  // leading blanks stay
          });
    const Step without = TextFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"));
    // 000 is blank as a whole, but 0A holds another character and is written with its zero.
    Check(f, without, {{std::nullopt, u""}, {u"000", u""}, {u"   ", u""}, {u"0A", u"<e>0A</e>"}});
}

TEST(TextFieldReader, GroupFormRunsOnTheRecordWhenNotBlank) {
    ReaderFixture f;
    // The group form is put together from a guard and an element builder. The inner leaf reads
    // other, which shows that the group runs on the record and not on f.
    const Step step =
        Guard(Not(TextBlank(f.schema.In(u"f"))),
              ElementBuilder(f.schema.Group(u"g"), {LeafWriter(f.schema.Out(u"o"), f.schema.In(u"other"))}));
    Check(f, step, {{u"0", u""}, {u"1", u"<g><o>x</o></g>"}, {std::nullopt, u""}});
}

TEST(TrimFieldReader, ZerosAreContent) {
    ReaderFixture f;
    const Step withDefault = TrimFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"), u"0");
    Check(f, withDefault,
          {{u"", u"<e>0</e>"}, {u"  ", u"<e>0</e>"}, {u"000", u"<e>000</e>"}, {u"028", u"<e>028</e>"}});
    const Step without = TrimFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"));
    Check(f, without, {{u"   ", u""}, {u"0", u"<e>0</e>"}});
    // The integer form of the chooser: the chosen text read as an int.
    const Step asInt =
        TrimFieldReader(f.schema.Out(u"e", Content::kInt), f.schema.In(u"f"), u"0", Writer::kInt);
    // The writer parses the chosen text, so 007 loses its zeros, and the default 0 is read as an
    // int too.
    Check(f, asInt, {{u"", u"<e>0</e>"}, {u"950", u"<e>950</e>"}, {u"007", u"<e>7</e>"}});
}

TEST(NumericFieldReader, WritesTheFieldTextWhenTheCeilingIsNotZero) {
    ReaderFixture f;
    const Step step = NumericFieldReader(f.schema.Out(u"e"), f.schema.In(u"f"));
    // The ceiling of -0.5 is zero, so nothing is written, while that of 0.3 is 1. The ceiling only
    // decides; the text written is still 0.3.
    Check(f, step,
          {
              {std::nullopt, u""},
              {u"", u""},
              {u"0000", u""},
              {u"-0.5", u""},
              {u"0.3", u"<e>0.3</e>"},
              {u"0012", u"<e>0012</e>"},
          });
    const Step asLong =
        NumericFieldReader(f.schema.Out(u"e", Content::kInteger), f.schema.In(u"f"), u"0", Writer::kLong);
    Check(f, asLong, {{u"05", u"<e>5</e>"}, {u"00", u""}});
    const Step asYear =
        NumericFieldReader(f.schema.Out(u"e", Content::kGYear), f.schema.In(u"f"), u"0000", Writer::kYear);
    // An empty year writes nothing here, whereas YearFieldReader gives 0000 for a blank one.
    Check(f, asYear, {{u"2008", u"<e>2008</e>"}, {u"0000", u""}, {u"", u""}});
}

TEST(NumericFieldReader, GroupFormBuildsOnlyForNonZero) {
    ReaderFixture f;
    const Step step =
        Guard(Not(Zero(f.schema.In(u"f"), u"0")),
              ElementBuilder(f.schema.Group(u"g"), {LeafWriter(f.schema.Out(u"v"), f.schema.In(u"f"))}));
    Check(f, step, {{u"000", u""}, {u"   ", u""}, {u"028", u"<g><v>028</v></g>"}});
}

TEST(LeafWriter, WritesTheFieldWithoutBlankTest) {
    ReaderFixture f;
    Check(f, LeafWriter(f.schema.Out(u"e"), f.schema.In(u"f")),
          {{std::nullopt, u""}, {u"         ", u"<e>         </e>"}, {u"", u"<e/>"}, {u"0A", u"<e>0A</e>"}});
    // With no blank test, a single blank reaches the number writer, which reads it as 0.
    Check(f, LeafWriter(f.schema.Out(u"e", Content::kInteger), f.schema.In(u"f"), Writer::kLong),
          {{u"0003", u"<e>3</e>"}, {u" ", u"<e>0</e>"}});
}

TEST(LeafWriter, StoringFormsHandTheWrittenTextOn) {
    ReaderFixture f;
    const Step step = TextFieldReaderStoring(f.schema.Out(u"e"), f.schema.In(u"f"), PaddedNC(4), 3);
    EXPECT_EQ(f.Run(step, u"CDOC"), u"<e>CDOC</e>");
    EXPECT_EQ(f.state.stored[3], u"CDOC");
    // Runs on the same state as before, so slot 3 must now hold the default in place of CDOC.
    EXPECT_EQ(f.Run(step, u"0000"), u"<e>NC  </e>");
    EXPECT_EQ(f.state.stored[3], u"NC  ");
}

TEST(YearFieldReader, BlankGivesYearZero) {
    ReaderFixture f;
    Check(f, YearFieldReader(f.schema.Out(u"e", Content::kGYear), f.schema.In(u"f")),
          {{std::nullopt, u""}, {u"    ", u"<e>0000</e>"}, {u"2009", u"<e>2009</e>"}});
}

TEST(ZeroBlankReader, ReplacesZerosAndWritesAlways) {
    ReaderFixture f;
    // Zeros on both sides of 123 become blanks, and a field of zeros only still gives an element.
    Check(f, ZeroBlankReader(f.schema.Out(u"e"), f.schema.In(u"f")),
          {{std::nullopt, u""}, {u"0012300", u"<e>  123  </e>"}, {u"000", u"<e>   </e>"}});
}

}  // namespace
}  // namespace quorix::mapping
