/*
 * Feeds tagged bodies line by line to a LargestUnit and compares its result with a sum written out
 * as line length plus 2 for CR LF, so "@41#41U" counts 7 + 2.
 */
#include "converters/common/tagging/largest_unit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// One source line as the tagging wrote it: its tagged lines, each ended by CR LF.
struct Tagged {
    std::vector<std::string> lines;
};

struct Case {
    const char* what;
    std::vector<Tagged> body;
    int64_t bytes;
};

// In the case of a line tagged into several, the first unit takes 9 + 9 = 18 bytes and the second
// 9 + 10 = 19, so the expected sum is met only if the unit changes in the middle of that source
// line.
TEST(LargestUnit, CountsAUnitFromItsMarkedLineToTheNextAsTheExtractionCopiesIt) {
    const std::vector<Case> cases = {
        {"no unit: the header alone", {{{"01H"}}, {{"90T"}}}, 0},
        {"the header and the trailer belong to none",
         {{{"01HEADER"}}, {{"@41#41U"}}, {{"@11#11X"}}, {{"90T"}}},
         (7 + 2) + (7 + 2)},
        {"the larger of two units, the second",
         {{{"01H"}}, {{"@41#41U"}}, {{"@41#41V"}}, {{"@12#12LONGER"}}, {{"90T"}}},
         (7 + 2) + (12 + 2)},
        {"the larger of two units, the first",
         {{{"01H"}}, {{"@41#41U"}}, {{"@12#12LONGER"}}, {{"@41#41V"}}, {{"90T"}}},
         (7 + 2) + (12 + 2)},
        {"a marker after another in the run opens a unit",
         {{{"01H"}}, {{"@7#@41#41U"}}, {{"@7#@41#41V"}}, {{"12LONGER"}}, {{"90T"}}},
         (10 + 2) + (8 + 2)},
        {"the marker's characters in a record's text are text",
         {{{"01H"}}, {{"@41#41U"}}, {{"12 @41# inside"}}, {{"90T"}}},
         (7 + 2) + (14 + 2)},
        {"a line tagged into several, the second of which opens a unit",
         {{{"01H"}}, {{"@41#41U"}}, {{"@12#12A", "@41#41B", "@12#12CC"}}, {{"90T"}}},
         (7 + 2) + (8 + 2)},
        {"empty lines belong to the unit before them, none before the first",
         {{{"01H"}}, {{""}}, {{"@41#41U"}}, {{""}}, {{""}}, {{"90T"}}},
         (7 + 2) + 2 + 2},
    };
    for (const Case& c : cases) {
        // Each case needs a tally of its own, since the object keeps its largest unit from line to
        // line.
        LargestUnit largest("@41#");
        for (const Tagged& line : c.body) {
            std::string text;
            for (const std::string& each : line.lines) text += each + "\r\n";
            // The count must match the breaks in the text: with 1, the text is taken whole,
            // without a search for its end.
            largest.Tagged(text, static_cast<int64_t>(line.lines.size()));
        }
        EXPECT_EQ(largest.Bytes(), c.bytes) << c.what;
    }
}

}  // namespace
