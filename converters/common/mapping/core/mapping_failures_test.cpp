// A bad value in each family that converts: the runtime's failure leaves the step unchanged.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "runtime/values/exception.h"

namespace quorix::mapping {
namespace {

using testing::Content;

// The exception type a case must end with. kAnyRuntime accepts any exception derived from the
// runtime's Exception, so it pins down less than the others.
enum class Expect { kParse, kRange, kAnyRuntime, kNotRepresentable };

// One row of the failure table. `step` is a function because the step needs member rows of a
// schema that is made only when the case runs.
struct FailureCase {
    const char* what;
    std::function<Step(testing::TestSchema&)> step;
    // Values a step does not use are left empty, but the record still gets all three fields.
    std::u16string a, b, c;  // values of fields a, b, c of the record
    Expect expect;
};

// Serves as the `toLong` of CountSum and throws the type that the kRange case for the sum expects.
int64_t LongOrThrow(double value) {
    // The limit is 2^63, one more than the largest int64_t. The negated comparison also catches
    // NaN, for which a plain `>=` would be false.
    if (!(value < 9223372036854775808.0)) throw OutOfRangeException(u"double", u"long", u"big");
    return static_cast<int64_t>(value);
}

// The case's step run on a record of its values fails with the runtime's exception it expects.
void ExpectTheFailure(const FailureCase& c) {
    // Made anew for each case, so nothing a failed step leaves behind reaches the next one.
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"a", c.a}, {u"b", c.b}, {u"c", c.c}});
    // Built outside EXPECT_THROW, so an exception thrown while making the step is not taken for
    // the expected one.
    const Step step = c.step(schema);
    switch (c.expect) {
        case Expect::kParse:
            EXPECT_THROW(testing::RunToText(step, record, state), StringParseException);
            break;
        case Expect::kRange:
            EXPECT_THROW(testing::RunToText(step, record, state), OutOfRangeException);
            break;
        case Expect::kAnyRuntime:
            EXPECT_THROW(testing::RunToText(step, record, state), Exception);
            break;
        case Expect::kNotRepresentable:
            EXPECT_THROW(testing::RunToText(step, record, state), ValueNotRepresentableException);
            break;
    }
}

TEST(MappingFailures, EachConvertingFamilyPassesTheRuntimeFailureOn) {
    using S = testing::TestSchema;
    const FailureCase cases[] = {
        {"zero test of a numeric reader", [](S& s) { return NumericFieldReader(s.Out(u"e"), s.In(u"a")); },
         u"12,5", u"", u"", Expect::kParse},
        {"zero link of a guard", [](S& s) { return Guard(Not(All({Zero(s.In(u"a"))})), Sequence({})); },
         u"ABCDE", u"", u"", Expect::kParse},
        {"date year that is no number",
         [](S& s) {
             // Month and day are good values, so only the year can cause the failure.
             return DateAssembly(s.Out(u"d", Content::kDate), s.In(u"a"), s.In(u"b"), s.In(u"c"),
                                 DateVariant::kHeader);
         },
         u"20A9", u"03", u"18", Expect::kParse},
        {"assembled date out of range",
         [](S& s) {
             // Each part is a plain number here; 13 fails only as a month.
             return DateAssembly(s.Out(u"d", Content::kDate), s.In(u"a"), s.In(u"b"), s.In(u"c"),
                                 DateVariant::kSuppressed);
         },
         u"2009", u"13", u"01", Expect::kAnyRuntime},
        {"assembled time that does not read",
         [](S& s) { return TimeAssembly(s.Out(u"t", Content::kTime), s.In(u"a"), s.In(u"b"), s.In(u"c")); },
         u"1X", u"00", u"00", Expect::kAnyRuntime},
        {"year that is no year",
         [](S& s) { return YearFieldReader(s.Out(u"y", Content::kGYear), s.In(u"a")); }, u"20A9", u"", u"",
         Expect::kAnyRuntime},
        {"count that is no number",
         [](S& s) {
             // The first count reads as 12 and the blank third counts as 0, which leaves the X in
             // the second as the sole cause.
             return CountSum(s.Out(u"n", Content::kInteger), s.In(u"a"), s.In(u"b"), s.In(u"c"), LongOrThrow);
         },
         u"0000012", u"00000X3", u"", Expect::kParse},
        {"count sum beyond 64 bits",
         [](S& s) {
             // 1e19 reads as a double, and the sum 1e19 + 0 + 0 is beyond 2^63 (about 9.22e18), so
             // LongOrThrow throws.
             return CountSum(s.Out(u"n", Content::kInteger), s.In(u"a"), s.In(u"b"), s.In(u"c"), LongOrThrow);
         },
         u"1e19", u"0", u"0", Expect::kRange},
        {"integer form of the chooser",
         [](S& s) { return TrimFieldReader(s.Out(u"i", Content::kInt), s.In(u"a"), u"0", Writer::kInt); },
         u"9A", u"", u"", Expect::kParse},
        {"integer form beyond 32 bits",
         [](S& s) { return TrimFieldReader(s.Out(u"i", Content::kInt), s.In(u"a"), u"0", Writer::kInt); },
         u"99999999999", u"", u"", Expect::kRange},
        {"long read of a field",
         [](S& s) { return LeafWriter(s.Out(u"l", Content::kInteger), s.In(u"a"), Writer::kLong); }, u"12A",
         u"", u"", Expect::kParse},
        {"text the document cannot carry", [](S& s) { return TextFieldReader(s.Out(u"e"), s.In(u"a")); },
         u"A\u0001B", u"", u"", Expect::kNotRepresentable},
    };
    // All cases share the same few EXPECT_THROW lines, so the trace is what names the failing
    // case.
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTheFailure(c);
    }
}

}  // namespace
}  // namespace quorix::mapping
