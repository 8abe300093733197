#include "converters/common/files/split_multiline.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/files/line_reader.h"
#include "platform/testing/files/test_files.h"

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
        SourceFile source("source");
        SplitMultiline(source);
        EXPECT_TRUE(source.Copied()) << t.name;
        EXPECT_EQ(ScratchDirectory::Read("temp_multilinea"), t.expected) << t.name;
        // The run reads the copy through the descriptor it wrote it through.
        LineReader tagged;
        ASSERT_TRUE(source.ReadTagged(tagged));
        std::string copy;
        std::string line;
        while (tagged.ReadLine(line)) copy += line + "\r\n";
        EXPECT_EQ(copy, t.expected) << t.name;
        EXPECT_EQ(ScratchDirectory::Read("source"), t.source) << t.name;
    }
}

TEST(SplitMultilineTest, LeavesShortFirstLinesAndMissingSourcesAlone) {
    ScratchDirectory dir;
    ScratchDirectory::Write("source", Line(1000, 'a') + "\r\n" + Line(3000, 'b') + "\r\n");
    SourceFile source("source");
    SplitMultiline(source);
    EXPECT_FALSE(source.Copied());
    SourceFile missing("missing");
    SplitMultiline(missing);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Copied());
    EXPECT_FALSE(ScratchDirectory::Exists("temp_multilinea"));
}

// A line of the fix-up's copy names the source line it was cut from, and which of its pieces it is.
TEST(SplitMultilineTest, FindsTheSourcePieceOfACopiedLine) {
    ScratchDirectory dir;
    // Line 1: two pieces; line 2: empty; line 3: exactly 1000, one piece; line 4: three pieces, no break.
    ScratchDirectory::Write("source",
                            Line(1001, 'a') + "\r\n\r\n" + Line(1000, 'b') + "\r\n" + Line(2500, 'c'));
    const struct {
        int64_t copyLine;
        SourcePiece expected;
    } cases[] = {
        {1, {1, 1, 2}}, {2, {1, 2, 2}}, {3, {2, 1, 1}}, {4, {3, 1, 1}},
        {5, {4, 1, 3}}, {6, {4, 2, 3}}, {7, {4, 3, 3}}, {9, {4, 3, 3}},  // past the end: the last piece
    };
    const auto find = [](const char* path, int64_t copyLine) {
        LineReader source;
        EXPECT_TRUE(source.Open(path));
        return FindSourcePiece(source, copyLine);
    };
    for (const auto& c : cases) {
        const SourcePiece found = find("source", c.copyLine);
        EXPECT_EQ(found.line, c.expected.line) << c.copyLine;
        EXPECT_EQ(found.piece, c.expected.piece) << c.copyLine;
        EXPECT_EQ(found.pieces, c.expected.pieces) << c.copyLine;
    }
    // A last line of whole pieces without a break has no empty piece after them.
    ScratchDirectory::Write("exact", Line(2000, 'd'));
    EXPECT_EQ(find("exact", 2).pieces, 2);
}

// The copy stops the run where the source it copies changes under it.
TEST(SplitMultilineTest, ASourceChangedBetweenTheLookAndTheCopyStopsTheRun) {
    ScratchDirectory dir;
    ScratchDirectory::Write("source", Line(3000, 'a'));
    SourceFile source("source");  // the state the first open found
    ScratchDirectory::Write("source", Line(2000, 'a'));
    try {
        SplitMultiline(source);
        FAIL() << "no failure";
    } catch (const SourceFileError& e) {
        EXPECT_STREQ(e.what(), "source: the source changed during the conversion");
    }
}
