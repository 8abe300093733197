// The FIN output finca on the road: a group's first finca copied from its marker, fincas of one line,
// the REPARTO cut with its `noec` key and short lines, and the identifier the failure report prints.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "converters/common/road/source/group_extraction.h"
#include "converters/common/tagging/line_markers.h"
#include "converters/common/testing/group_files_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

using qx_testing::Lines;

// A REPARTO record after `markers`: `noec` at columns 45-48, `nrep` at 51-54, then the shares.
std::string Reparto(const std::string& markers, const std::string& key,
                    const std::vector<std::string>& shares, std::size_t length = 1000) {
    std::string record = "16" + std::string(42, 'r') + key + "xx" + "NREP";
    for (const std::string& share : shares) record += share;
    record.resize(length, ' ');
    return markers + record;
}
std::string Share(char c) {
    return std::string(59, c);
}
// The head of a REPARTO line: its markers and record columns 1 to 54.
std::string Head(const std::string& line) {
    return line.substr(0, FindLineMarker(line, "@16#") + 58);
}

struct Extraction {
    std::string group;
    int64_t units;
    bool reachedEnd;
};

class FinSalidaGroups : public ::testing::Test {
  protected:
    FinSalidaGroups()
        : lines_(FinSalidaConverter().newUnitLines()),
          extraction_("body", FinSalidaConverter().unit.marker,
                      FinSalidaConverter().unit.copyGroupStartFromMarker, lines_.get()) {}

    Extraction Extract(int32_t size) {
        std::remove("group");
        const ExtractedGroup group = ExtractUnits(extraction_, "group", size);
        return {ScratchDirectory::Read("group"), group.units, group.reachedEnd};
    }

    ScratchDirectory dir_;
    std::unique_ptr<UnitLines> lines_;
    GroupExtraction extraction_;
};

// The markers in front of a group's first "@11#" close the finca of the group before; inside a group
// they stay with the finca line. A finca of one line, also the last of a group, is copied once.
TEST_F(FinSalidaGroups, GroupsCopyEveryFincaOnceAndAGroupStartsAtItsMarker) {
    ScratchDirectory::Write("body", Lines({"01H", "@11#11A", "@11#11B", "@13#@14#@1515#@15#15B", "47B",
                                           "@48#@16#@17#@11#11C", "@11#11D", "90T"}));
    Extraction first = Extract(2);
    EXPECT_EQ(first.group, Lines({"@11#11A", "@11#11B", "@13#@14#@1515#@15#15B", "47B"}));
    EXPECT_EQ(first.units, 2);
    EXPECT_FALSE(first.reachedEnd);
    const Extraction second = Extract(2);
    EXPECT_EQ(second.group, Lines({"@11#11C", "@11#11D"}));
    EXPECT_EQ(second.units, 2);
    // The failing-finca search extracts one at a time: each starts a group of its own.
    extraction_.RestartGroup();
    EXPECT_EQ(Extract(1).group, Lines({"@11#11C"}));
    EXPECT_EQ(Extract(1).group, Lines({"@11#11D"}));
    const Extraction last = Extract(2);
    EXPECT_EQ(last.group, "");
    EXPECT_EQ(last.units, 0);
    EXPECT_TRUE(last.reachedEnd);
}

TEST_F(FinSalidaGroups, ARepartoLineIsCutIntoItsHeadAndItsShares) {
    const std::string reparto = Reparto("@1515#@16#", "0001", {Share('a'), Share('b'), Share('c')});
    ScratchDirectory::Write("body", Lines({"01H", "@11#11F", reparto, "90T"}));
    EXPECT_EQ(Extract(100).group, Lines({"@11#11F", Head(reparto), Share('a'), Share('b'), Share('c')}));
    EXPECT_EQ(Head(reparto).size(), 6u + 4u + 54u);
}

// Fifteen shares at most: the fifteenth reaches 3 columns into the field after the share list.
TEST_F(FinSalidaGroups, AtMostFifteenSharesAreCut) {
    std::vector<std::string> shares;
    for (char c = 'a'; c < 'a' + 16; ++c) shares.push_back(Share(c));
    const std::string reparto = Reparto("@16#", "0001", shares);
    ScratchDirectory::Write("body", Lines({"01H", "@11#11F", reparto, "90T"}));
    std::vector<std::string> expected = {"@11#11F", Head(reparto)};
    expected.insert(expected.end(), shares.begin(), shares.begin() + 15);
    EXPECT_EQ(Extract(100).group, Lines(expected));
}

// The key is compared with the finca's last REPARTO line, however far before; a new finca forgets it.
TEST_F(FinSalidaGroups, TheSameKeyInOneFincaAddsItsSharesToTheRecordBefore) {
    const std::string first = Reparto("@16#", "0001", {Share('a')});
    const std::string same = Reparto("@16#", "0001", {Share('b')});
    const std::string other = Reparto("@16#", "0002", {Share('c')});
    const std::string cultivo = "@17#17" + std::string(200, 'k');
    ScratchDirectory::Write(
        "body", Lines({"01H", "@11#11F", first, same, cultivo, same, other, first, "@11#11G", same, "90T"}));
    EXPECT_EQ(Extract(100).group,
              Lines({"@11#11F", Head(first), Share('a'), Share('b'), cultivo, Share('b'), Head(other),
                     Share('c'), Head(first), Share('a'), "@11#11G", Head(same), Share('b')}));
}

TEST_F(FinSalidaGroups, ShortRepartoLinesCountTheirMissingColumnsAsBlanks) {
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> written;
    } cases[] = {
        {"no key", "@16#16short", {"@16#16short" + std::string(58 - 11, ' ')}},
        {"a share cut by the line's end",
         Reparto("@16#", "0001", {Share('a'), "bbb"}, 54 + 59 + 3),
         {Reparto("@16#", "0001", {}, 54), Share('a'), "bbb" + std::string(56, ' ')}},
        {"a blank first share gives the head alone",
         Reparto("@16#", "0001", {Share(' '), Share('c')}),
         {Reparto("@16#", "0001", {}, 54)}},
    };
    for (const auto& c : cases) {
        ScratchDirectory::Write("body", Lines({"01H", "@11#11F", c.line, "90T"}));
        extraction_.RestartGroup();
        std::vector<std::string> expected = {"@11#11F"};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        EXPECT_EQ(Extract(100).group, Lines(expected)) << c.name;
    }
}

// A CULTIVO record right after a REPARTO-free property part carries "@16#" and "@17#": no REPARTO line.
TEST_F(FinSalidaGroups, ACultivoLineWithTheRepartoMarkerIsCopiedWhole) {
    const std::string cultivo = "@16#@17#17" + std::string(200, 'c');
    ScratchDirectory::Write("body", Lines({"01H", "@11#11F", cultivo, "90T"}));
    EXPECT_EQ(Extract(100).group, Lines({"@11#11F", cultivo}));
}

TEST(FinSalidaFincaId, TheIdentifierIsWhatTheLineHoldsOfTheFincaColumns24To44) {
    const auto identifier = FinSalidaConverter().unit.identifier;
    const std::string id =
        "28"
        "079"
        "AB"
        "1234567"
        "7654321";
    const std::string record = "11" + std::string(21, 'x') + id + "REST";
    EXPECT_EQ(identifier("@11#" + record), id);
    EXPECT_EQ(identifier("@48#@16#@17#@11#" + record), id);
    EXPECT_EQ(identifier("@11#" + record.substr(0, 30)), id.substr(0, 7));
    EXPECT_EQ(identifier("@11#11"), "");
    EXPECT_EQ(identifier(record), "");  // no marker: no identifier
}

}  // namespace
