/*
 * Runs the date assembly step in its written-always variant on single records and compares the
 * serialized element, or the exception, with what each combination of fields must give. The helper
 * builds schema, tree and state anew for every call, so no case can see another's nodes or state.
 */
#include "converters/common/mapping/core/mapping_steps.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "runtime/values/exception.h"

namespace quorix::mapping {
namespace {

using Fields = std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>;

// Gives the element's XML text, or an empty string when the step writes nothing. A field left out
// of the list is absent from the record, which the cases below treat differently from a field
// holding blanks.
std::u16string Assemble(Fields fields) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    const Step step = DateAssembly(schema.Out(u"d", testing::Content::kDate), schema.In(u"y"),
                                   schema.In(u"m"), schema.In(u"dd"), DateVariant::kWrittenAlways);
    return testing::RunToText(step, tree.Record(tree.Top(), u"R", fields), state);
}

// The default stands for every date the record's fields do not give, a missing month or day included.
TEST(DateAssemblyWrittenAlwaysForm, WritesTheDefaultForEveryDateTheFieldsDoNotGive) {
    // The zero year wins over month 13 and day 99, which could form no date. The last row marks
    // the limit of the default: with y absent nothing is written, while y present but blank still
    // gives 0001-01-01.
    const struct {
        const char* what;
        Fields fields;
        std::u16string expected;
    } cases[] = {
        {"a date", {{u"y", u"2007"}, {u"m", u"05"}, {u"dd", u"09"}}, u"<d>2007-05-09</d>"},
        {"a zero year", {{u"y", u"0000"}, {u"m", u"13"}, {u"dd", u"99"}}, u"<d>0001-01-01</d>"},
        {"a blank year", {{u"y", u"    "}, {u"m", u"05"}, {u"dd", u"09"}}, u"<d>0001-01-01</d>"},
        {"a year below one", {{u"y", u"-0.5"}, {u"m", u"05"}, {u"dd", u"09"}}, u"<d>0001-01-01</d>"},
        {"no month", {{u"y", u"2007"}, {u"dd", u"09"}}, u"<d>0001-01-01</d>"},
        {"no day", {{u"y", u"2007"}, {u"m", u"05"}}, u"<d>0001-01-01</d>"},
        {"no year", {{u"m", u"05"}, {u"dd", u"09"}}, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(Assemble(c.fields), c.expected) << c.what;
}

TEST(DateAssemblyWrittenAlwaysForm, AYearOrADateThatIsNoneFails) {
    try {
        // The record has no m or dd either, yet the bad year must fail and not fall back to the
        // default.
        Assemble({{u"y", u"20A7"}});
        // Without this line a call that throws nothing would let the test pass.
        ADD_FAILURE() << "no failure";
    } catch (const StringParseException& e) {
        EXPECT_EQ(e.message.value, u"'20A7' could not be parsed as double");
    }
    // Three readable numbers that form no date, since April has 30 days, fail with another
    // exception type than unreadable text.
    EXPECT_THROW(Assemble({{u"y", u"2007"}, {u"m", u"04"}, {u"dd", u"31"}}), InvalidArgumentException);
    // A month and day of blanks throw, whereas a missing one gives the default in the test above.
    EXPECT_THROW(Assemble({{u"y", u"2007"}, {u"m", u"  "}, {u"dd", u"  "}}), StringParseException);
}

}  // namespace
}  // namespace quorix::mapping
