/*
 * Checks how a guard chain decides whether to build its group. Each link turns one field into a
 * flag, the combine mode turns the flags into a decision, and a built group shows up as its
 * element in the output text. The tests cover the modes, a link whose field is missing, and the
 * children of a group that is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/mapping_test_support.h"

namespace quorix::mapping {
namespace {

// One row holds the three field texts and the expected outcome for each mode; true means that the
// group is built, also for the modes named after skipping.
struct GuardCase {
    std::u16string zero, blank, postal;  // fields of a zero link, a text-blank link and a default link
    bool skipWhenAll, buildWhenAll, skipWhenAny;  // whether the group is built in each mode
};

// The three link tests in one chain; each combine mode decides from the same flags.
TEST(GuardChain, CombinesTheLinkFlagsByItsMode) {
    // kBuildWhenAll is the opposite of kSkipWhenAll in every row. kSkipWhenAny agrees with
    // kSkipWhenAll when all flags or none are set and differs in the mixed rows: "00012" clears
    // the zero flag but leaves the other two set, so kSkipWhenAll builds and kSkipWhenAny does
    // not.
    const GuardCase cases[] = {
        {u"00000", u"000", u"     ", false, true, false},  // every flag set
        {u"", u"", u"00000", false, true, false},          // the pick equals the default
        {u"00012", u"", u"", true, false, false},
        {u"0.5", u"", u"", true, false, false},  // ceiling 1: not zero
        {u"", u"CL", u"", true, false, false},
        {u"", u"", u"28001", true, false, false},
        {u"1", u"A", u"28001", true, false, true},  // no flag set
    };
    testing::TestSchema schema;
    // The default link puts "00000" in place of a blank text before comparing, so five blanks and
    // "00000" both set its flag, while "28001" does not.
    const std::vector<GuardLink> links = {ZeroLink(schema.In(u"z")), TextBlankLink(schema.In(u"b")),
                                          DefaultLink(schema.In(u"p"), u"00000")};
    for (const GuardCase& c : cases) {
        const std::pair<GuardCombine, bool> modes[] = {{GuardCombine::kSkipWhenAll, c.skipWhenAll},
                                                       {GuardCombine::kBuildWhenAll, c.buildWhenAll},
                                                       {GuardCombine::kSkipWhenAny, c.skipWhenAny}};
        for (const auto& [combine, built] : modes) {
            // A new tree and state for each mode keep one run's output and flags out of the next.
            testing::TestTree tree;
            testing::TestState state;
            text::CTextNode* record =
                tree.Record(tree.Top(), u"R", {{u"z", c.zero}, {u"b", c.blank}, {u"p", c.postal}});
            const Step step = GuardChain(links, ElementBuilder(schema.Group(u"g"), {}), combine);
            EXPECT_EQ(testing::RunToText(step, record, state), built ? u"<g/>" : u"")
                << std::string(c.zero.begin(), c.zero.end()) << "|"
                << std::string(c.blank.begin(), c.blank.end()) << "|"
                << std::string(c.postal.begin(), c.postal.end()) << " mode " << static_cast<int>(combine);
        }
    }
}

// The first link finds its field and yields a false flag; the second finds none and ends the chain
// before the flags are combined. Were the missing link merely passed over, kSkipWhenAll and
// kSkipWhenAny would both build the group.
TEST(GuardChain, AMissingLinkFieldEndsTheChainInEveryMode) {
    testing::TestSchema schema;
    for (GuardCombine combine :
         {GuardCombine::kSkipWhenAll, GuardCombine::kBuildWhenAll, GuardCombine::kSkipWhenAny}) {
        testing::TestTree tree;
        testing::TestState state;
        text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"a", u"X"}});
        const Step step = GuardChain({TextBlankLink(schema.In(u"a")), TextBlankLink(schema.In(u"missing"))},
                                     ElementBuilder(schema.Group(u"g"), {}), combine);
        EXPECT_EQ(testing::RunToText(step, record, state), u"");
    }
}

// The flags are true, false, true, as "000" counts as text-blank. The chain names no mode, and the
// group is built, which of the three modes only kSkipWhenAll does. Inside it each reader tests its
// own field again, so only es is written.
TEST(GuardChain, GroupChildrenStillTestTheirOwnFields) {
    testing::TestSchema schema;
    testing::TestTree tree;
    testing::TestState state;
    text::CTextNode* record = tree.Record(tree.Top(), u"R", {{u"bq", u""}, {u"es", u"01"}, {u"pla", u"000"}});
    const Step step = GuardChain(
        {TextBlankLink(schema.In(u"bq")), TextBlankLink(schema.In(u"es")), TextBlankLink(schema.In(u"pla"))},
        ElementBuilder(schema.Group(u"loint"), {TextFieldReader(schema.Out(u"bq"), schema.In(u"bq")),
                                                TextFieldReader(schema.Out(u"es"), schema.In(u"es")),
                                                TextFieldReader(schema.Out(u"pt"), schema.In(u"pla"))}));
    EXPECT_EQ(testing::RunToText(step, record, state), u"<loint><es>01</es></loint>");
}

}  // namespace
}  // namespace quorix::mapping
