// The REPARTO cut with a key of two parts and pieces written in part, and the unit lines around it:
// the partner line, the segments and the line that closes an empty REPARTO part.

#include "converters/common/tagging/reparto_unit_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/tagging/line_markers.h"
#include "platform/testing/files/test_files.h"

namespace {

// Records after "@8#": type "RR", key parts at record columns 3-4 and 5, the head up to column 6,
// then pieces of 4 characters, of which 2 are written.
constexpr RepartoCut kCut{.marker = "@8#",
                          .keyAt = 5,
                          .keyWidth = 2,
                          .headLength = 9,
                          .pieceWidth = 4,
                          .maxPieces = 3,
                          .lineLimit = 100,
                          .secondKeyAt = 7,
                          .secondKeyWidth = 1,
                          .writtenWidth = 2};

// One unit's lines after its first, as the group gets them.
std::string Copied(const RepartoCut& cut, const std::vector<std::string>& lines) {
    ScratchDirectory dir;
    {
        LineWriter out;
        EXPECT_TRUE(out.Open("group", LineWriter::Mode::Replace));
        const RepartoUnitRule rule{
            .cut = &cut, .closingMarker = "@7#", .segmentMarker = "@6#", .partnerLine = true};
        RepartoUnitLines unit(rule);
        unit.StartUnit();
        for (const std::string& line : lines) unit.Copy(line, out);
        EXPECT_TRUE(out.Close());
    }
    return ScratchDirectory::Read("group");
}

using qx_testing::Lines;

TEST(RepartoUnitLines, TheKeyHasTwoPartsAndPiecesAreWrittenInPart) {
    const struct {
        const char* name;
        std::vector<std::string> lines;  // after the partner line "P"
        std::vector<std::string> written;
    } cases[] = {
        {"both parts equal: the pieces join the record before",
         {"@8#RRk1aHaaaabbbb", "@8#RRk1aHcccc"},
         {"@8#RRk1aH", "aa", "bb", "cc"}},
        {"the second part differs",
         {"@8#RRk1aHaaaa", "@8#RRk1bHcccc"},
         {"@8#RRk1aH", "aa", "@8#RRk1bH", "cc"}},
        {"the first part differs",
         {"@8#RRk1aHaaaa", "@8#RRk2aHcccc"},
         {"@8#RRk1aH", "aa", "@8#RRk2aH", "cc"}},
        {"a FINCA line starts a segment with an empty memory",
         {"@8#RRk1aHaaaa", "@6#F", "@8#RRk1aHcccc"},
         {"@8#RRk1aH", "aa", "@6#F", "@8#RRk1aH", "cc"}},
        {"a piece is blank by all its width, not by what is written",
         {"@8#RRk1aH  x     dd"},
         {"@8#RRk1aH", "  "}},
        {"a piece cut by the line's end is padded, one past it ends the pieces",
         {"@8#RRk1aHaaaab"},
         {"@8#RRk1aH", "aa", "b "}},
        {"a line short of its key counts the missing columns as blanks",
         {"@8#RRk", "@8#RRk  Hdddd"},
         {"@8#RRk   ", "dd"}},
        {"at most maxPieces pieces", {"@8#RRk1aHaaaabbbbccccdddd"}, {"@8#RRk1aH", "aa", "bb", "cc"}},
        {"a line that closes an empty REPARTO part is copied whole", {"@8#@7#CC"}, {"@8#@7#CC"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines{"P"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        std::vector<std::string> written{"P"};
        written.insert(written.end(), c.written.begin(), c.written.end());
        EXPECT_EQ(Copied(kCut, lines), Lines(written)) << c.name;
    }
}

// A cut without a second key part or a written width keys on its one part and writes whole pieces.
TEST(RepartoUnitLines, OnePartKeysAndWholePiecesByDefault) {
    constexpr RepartoCut kWhole{.marker = "@8#",
                                .keyAt = 5,
                                .keyWidth = 2,
                                .headLength = 9,
                                .pieceWidth = 4,
                                .maxPieces = 3,
                                .lineLimit = 100};
    EXPECT_EQ(Copied(kWhole, {"P", "@8#RRk1aHaaaa", "@8#RRk1bHbbbb"}),
              Lines({"P", "@8#RRk1aH", "aaaa", "bbbb"}));
}

// The line after the unit's first goes whole, also a REPARTO line; each unit starts a segment.
TEST(RepartoUnitLines, ThePartnerLineIsCopiedWholeAndEachUnitStartsASegment) {
    ScratchDirectory dir;
    {
        LineWriter out;
        ASSERT_TRUE(out.Open("group", LineWriter::Mode::Replace));
        const RepartoUnitRule rule{
            .cut = &kCut, .closingMarker = "@7#", .segmentMarker = "@6#", .partnerLine = true};
        RepartoUnitLines unit(rule);
        unit.StartUnit();
        unit.Copy("@8#RRk1aHaaaa", out);
        unit.Copy("@8#RRk1aHbbbb", out);
        unit.StartUnit();
        unit.Copy("@6#F", out);
        unit.Copy("@8#RRk1aHcccc", out);
        ASSERT_TRUE(out.Close());
    }
    EXPECT_EQ(ScratchDirectory::Read("group"),
              Lines({"@8#RRk1aHaaaa", "@8#RRk1aH", "bb", "@6#F", "@8#RRk1aH", "cc"}));
}

// The cut reads its head and its pieces, RepartoCutWidth record columns after the marker, and nothing
// past them: a line cut there gives the same lines, its last piece whole.
TEST(RepartoUnitLines, TheCutReadsNoColumnPastItsWidth) {
    const std::string line = "@9#@8#RRk1aHaaaabbbbcccc";
    ASSERT_EQ(line.size(), 6 + static_cast<std::size_t>(RepartoCutWidth(kCut)));
    EXPECT_EQ(Copied(kCut, {"P", line}), Lines({"P", "@9#@8#RRk1aH", "aa", "bb", "cc"}));
    EXPECT_EQ(Copied(kCut, {"P", line + "dddd" + std::string(50, 'e')}), Copied(kCut, {"P", line}));
}

// What the scan is told of a line, without its lines written, is what the copy writes of it: whole, or
// its head where the key changed and one line for each piece, with the markers' text a piece begins with.
TEST(RepartoUnitLines, ThePlanTellsWhatTheCopyWrites) {
    const std::vector<std::string> lines = {
        "P",  // the partner, whole
        "@8#RRk1aHaaaabbbb",
        "@8#RRk1aHcccc",      // the same key: pieces only
        "@8#RRk2aH    dddd",  // a blank piece ends the pieces
        "@8#RRk3aH",          // no piece
        "@8#RRk3aHeeee",      // the same key again
        "@7#@8#RRk4aHffff",   // the closing marker: whole
        "@6#F",               // a segment: whole, and the next REPARTO line has its head
        "@8#RRk4aHgg@1#",
        "@8#RRk5aH@1#x",  // a piece that begins with a marker's text
        "@9#QQ",
    };
    const RepartoUnitRule rule{
        .cut = &kCut, .closingMarker = "@7#", .segmentMarker = "@6#", .partnerLine = true};
    RepartoUnitLines copied(rule);
    RepartoUnitLines planned(rule);
    copied.StartUnit();
    planned.StartUnit();
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::string written;
        LineWriter out;
        out.OpenText(written);
        copied.Copy(line, out);
        out.Close();
        std::vector<std::string> made;
        for (std::size_t at = 0; at < written.size();) {
            const std::size_t end = written.find("\r\n", at);
            made.push_back(written.substr(at, end - at));
            at = end + 2;
        }
        const UnitLines::Cut cut = planned.Plan(line);
        if (cut.made.empty()) {
            EXPECT_EQ(made, std::vector<std::string>{line});
            continue;
        }
        EXPECT_EQ(cut.made, kRepartoPieceRecord);
        ASSERT_EQ(made.size(), static_cast<std::size_t>(cut.withHead) + static_cast<std::size_t>(cut.pieces));
        if (cut.withHead) {
            EXPECT_EQ(line.substr(0, made[0].size()), made[0]);
        }
        std::string_view markers;
        for (std::size_t i = cut.withHead ? 1 : 0; i < made.size() && markers.empty(); ++i)
            markers = std::string_view(made[i]).substr(0, LineMarkers(made[i]).size());
        EXPECT_EQ(cut.pieceMarkers, markers);
    }
}

}  // namespace
