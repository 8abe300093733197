#include "converters/common/files/split_multiline.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/testing/scratch_directory_for_tests.h"

namespace {

std::string Line(std::size_t length, char fill) {
    return std::string(length, fill);
}

}  // namespace

TEST(SplitMultilineTest, DecidesOnPositions1000And1010) {
    const struct {
        std::string firstLine;
        bool split;
    } cases[] = {
        {Line(1000, 'a'), false},                        // the normal record length
        {Line(1000, 'a') + " ", true},                   // a blank is not a control character
        {Line(1000, 'a') + "\t", false},                 // a tab is
        {Line(1000, 'a') + "\t" + Line(20, 'b'), true},  // position 1010 decides then
        {Line(1000, 'a') + "\x7f" + Line(9, 'b') + "\x01", false},
        {Line(1000, 'a') + "\xd3", true},  // accented letters of code page 1252 are text
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NeedsMultilineSplit(c.firstLine), c.split) << c.firstLine.size();
}

TEST(SplitMultilineTest, RewritesLosslesslyIntoPiecesOf1000) {
    const std::string a = Line(1000, 'a');
    const std::string b = Line(1000, 'b');
    const std::string c = Line(500, 'c');
    const struct {
        const char* name;
        std::string source;
        std::string expected;
    } cases[] = {
        {"one line without break keeps its short tail", a + b + c, a + "\r\n" + b + "\r\n" + c + "\r\n"},
        {"one line with break", a + b + c + "\r\n", a + "\r\n" + b + "\r\n" + c + "\r\n"},
        {"exact multiple adds no empty line", a + b + "\n", a + "\r\n" + b + "\r\n"},
        {"later lines are kept, empty ones too", a + c + "\r\n\r\nxyz\r\n" + b,
         a + "\r\n" + c + "\r\n\r\nxyz\r\n" + b + "\r\n"},
    };
    for (const auto& t : cases) {
        ScratchDirectory dir;
        ScratchDirectory::Write("source", t.source);
        std::string path = "source";
        SplitMultiline(path);
        EXPECT_EQ(path, "temp_multilinea") << t.name;
        EXPECT_EQ(ScratchDirectory::Read("temp_multilinea"), t.expected) << t.name;
        EXPECT_EQ(ScratchDirectory::Read("source"), t.source) << t.name;
    }
}

TEST(SplitMultilineTest, LeavesShortFirstLinesAndMissingSourcesAlone) {
    ScratchDirectory dir;
    ScratchDirectory::Write("source", Line(1000, 'a') + "\r\n" + Line(3000, 'b') + "\r\n");
    std::string path = "source";
    SplitMultiline(path);
    EXPECT_EQ(path, "source");
    std::string missing = "missing";
    SplitMultiline(missing);
    EXPECT_EQ(missing, "missing");
    EXPECT_FALSE(ScratchDirectory::Exists("temp_multilinea"));
}
