// A group extracted in parts: the parts' units, one after the other, are the units the group extracted
// whole holds, each part framed by the header and trailer lines, and the extraction ends where the
// whole one ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/road/source/group_extraction.h"
#include "platform/testing/files/test_files.h"

namespace {

const HeaderAndTrailer kLines{"01HEAD", "90TAIL"};

struct Outcome {
    std::vector<std::string> texts;  // one a part; a whole group is one
    int64_t units = 0;
    bool reachedEnd = false;
    int64_t groupStart = 0;
    int64_t nextGroup = 0;
};

// The next group, in parts of `bytes` (0: whole).
Outcome Extract(GroupExtraction& extraction, int32_t groupSize, int64_t bytes) {
    Outcome o;
    GroupPart part{bytes, false};
    for (;;) {
        std::string text;
        const ExtractedGroup g =
            extraction.ExtractGroup(text, kLines, groupSize - static_cast<int32_t>(o.units), part);
        o.texts.push_back(text);
        o.units += g.units;
        o.reachedEnd = g.reachedEnd;
        if (!g.cut) break;
        EXPECT_GT(g.units, 0);
        part.continuing = true;
    }
    o.groupStart = extraction.GroupStart();
    o.nextGroup = extraction.Where().nextGroup;
    return o;
}

// The units of a part's text, without its header and trailer lines.
std::string Units(const std::string& text) {
    const std::string head = kLines.header + "\r\n";
    const std::string tail = kLines.trailer + "\r\n";
    EXPECT_TRUE(text.starts_with(head) && text.ends_with(tail)) << text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}

// A unit whose first line holds `before` in front of its marker, as a line that closes the unit before.
std::string Unit(const std::string& id, size_t subLines, size_t width, const std::string& before = "") {
    std::string text = before + "@#" + id + std::string(width, '.') + "\r\n";
    for (size_t i = 0; i < subLines; ++i) text += "SB" + id + std::to_string(i) + "\r\n";
    return text;
}

TEST(GroupPartsTest, PartsHoldTheUnitsOfTheWholeGroupAndEndWhereItEnds) {
    // Units of varied sizes; one opens with a line that begins as the header does, one is followed
    // by an empty line, the body has no trailer line or has one.
    std::string units;
    const size_t widths[] = {10, 300, 5, 900, 40, 40, 2000, 3, 700, 60};
    for (size_t i = 0; i < std::size(widths); ++i)
        units += Unit("u" + std::to_string(i), i % 3, widths[i], i % 4 == 1 ? "xx" : "");
    units += "01@#header-like unit\r\nSB1\r\n\r\n";
    units += Unit("last", 2, 100);
    for (const bool marked : {false, true}) {
        for (const std::string& end : {std::string("90TRAILER\r\n"), std::string()}) {
            ScratchDirectory dir;
            ScratchDirectory::Write("body", "01HEADER\r\n" + units + end);
            for (const int32_t groupSize : {1, 4, 5, 100}) {
                for (const int64_t bytes : {int64_t{1}, int64_t{64}, int64_t{1000}, int64_t{2500}}) {
                    SCOPED_TRACE(testing::Message()
                                 << marked << " " << end.size() << " " << groupSize << " " << bytes);
                    GroupExtraction whole("body", "@#", marked);
                    GroupExtraction parted("body", "@#", marked);
                    bool more = true;
                    while (more) {
                        const Outcome w = Extract(whole, groupSize, 0);
                        const Outcome p = Extract(parted, groupSize, bytes);
                        ASSERT_EQ(w.texts.size(), 1u);
                        // The parts cut the group's text between units, each where the next unit's line
                        // begins with its marker.
                        std::string partUnits;
                        for (size_t i = 0; i < p.texts.size(); ++i) {
                            if (i > 0) {
                                EXPECT_TRUE(Units(p.texts[i]).starts_with("@#")) << p.texts[i];
                            }
                            partUnits += Units(p.texts[i]);
                        }
                        EXPECT_EQ(partUnits, Units(w.texts[0]));
                        EXPECT_EQ(p.units, w.units);
                        EXPECT_EQ(p.reachedEnd, w.reachedEnd);
                        EXPECT_EQ(p.groupStart, w.groupStart);
                        EXPECT_EQ(p.nextGroup, w.nextGroup);
                        more = !w.reachedEnd && w.units > 0;
                        if (testing::Test::HasFailure()) return;
                    }
                }
            }
        }
    }
}

TEST(GroupPartsTest, APartEndsAfterTheUnitThatFillsIt) {
    ScratchDirectory dir;
    ScratchDirectory::Write(
        "body", "01HEADER\r\n" + Unit("a", 1, 100) + Unit("b", 0, 100) + Unit("c", 0, 100) + "90TRAILER\r\n");
    GroupExtraction extraction("body", "@#");
    const Outcome o = Extract(extraction, 100, 150);
    ASSERT_EQ(o.texts.size(), 2u);
    EXPECT_EQ(Units(o.texts[0]), Unit("a", 1, 100) + Unit("b", 0, 100));
    EXPECT_EQ(Units(o.texts[1]), Unit("c", 0, 100));
    EXPECT_TRUE(o.reachedEnd);
    // The last unit fills its part but the trailer ends the group: no part follows.
    GroupExtraction again("body", "@#");
    EXPECT_EQ(Extract(again, 100, 100).texts.size(), 3u);
}

// A unit whose line holds text before its marker is not the start of a part: that text closes the unit
// before, and is parsed with it. The part goes on to the next unit whose line begins with its marker.
TEST(GroupPartsTest, APartDoesNotEndBeforeALineThatClosesTheUnitBefore) {
    ScratchDirectory dir;
    ScratchDirectory::Write("body", "01HEADER\r\n" + Unit("a", 1, 100) + Unit("b", 0, 100, "@17#") +
                                        Unit("c", 0, 100) + "90TRAILER\r\n");
    GroupExtraction extraction("body", "@#", true);
    const Outcome o = Extract(extraction, 100, 1);
    ASSERT_EQ(o.texts.size(), 2u);
    EXPECT_EQ(Units(o.texts[0]), Unit("a", 1, 100) + Unit("b", 0, 100, "@17#"));
    EXPECT_EQ(Units(o.texts[1]), Unit("c", 0, 100));
}

}  // namespace
