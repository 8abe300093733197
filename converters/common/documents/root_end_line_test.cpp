/*
 * Checks the whole-text and the prefix comparison with the root end tag, the first giving zero for
 * equal.
 */
#include "converters/common/documents/root_end_line.h"

#include <gtest/gtest.h>

TEST(RootEndLineTest, ComparesWholeTextAndLinePrefix) {
    EXPECT_EQ(IsRootEndLine("</padron>", "</padron>"), 0);
    EXPECT_NE(IsRootEndLine("</padron", "</padron>"), 0);
    EXPECT_NE(IsRootEndLine("</padron>x", "</padron>"), 0);
    EXPECT_NE(IsRootEndLine("", "</padron>"), 0);

    EXPECT_TRUE(BeginsWithRootEnd("</padron>", "</padron>"));
    EXPECT_TRUE(BeginsWithRootEnd("</padron>\t", "</padron>"));
    EXPECT_FALSE(BeginsWithRootEnd("\t</padron>", "</padron>"));  // indented: not the root's line
    EXPECT_FALSE(BeginsWithRootEnd("</padr", "</padron>"));       // short line: no read past it
    // Nine characters are compared, and the ninth here is x, not the closing bracket.
    EXPECT_FALSE(BeginsWithRootEnd("</padronx>", "</padron>"));
}
