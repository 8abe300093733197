// The REPARTO cut of FIN input on the group extraction: the head up to `nrep`, 10 characters of each
// 59-character slice, the key of `noec` and `tmov`, the limits of the cut and the short lines.

#include "converters/finentrada/finentrada_unit_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "converters/common/road/source/group_extraction.h"
#include "converters/common/testing/group_files_for_tests.h"
#include "converters/finentrada/finentrada4_layouts.h"
#include "converters/finentrada/finentrada_converter.h"
#include "platform/testing/files/test_files.h"

namespace finentrada {
namespace {

using Lines = std::vector<std::string>;

// A slice of the share list: its `car` and `pct`, then 49 characters of filler.
std::string Slice(char c) {
    return std::string(10, c) + std::string(49, '.');
}

// A REPARTO record with its key, `nrep` and the share list, cut to `length`.
std::string Reparto(char tmov, const std::string& noec, const std::string& shares,
                    const std::string& nrep = "0001", std::size_t length = 1000) {
    return quorix::layout::RecordBytes(FINENTRADA4::kReparto,
                                       {{u"tr", "16"},
                                        {u"tmov", std::string(1, tmov)},
                                        {u"noec", noec},
                                        {u"nrep", nrep},
                                        {u"pctsrep", shares}},
                                       length);
}

// The group file of one extraction of everything between the header "01H" and the trailer "90T".
std::string Extracted(const Lines& body) {
    ScratchDirectory dir;
    Lines lines{"01H"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("90T");
    ScratchDirectory::Write("body", qx_testing::Lines(lines));
    const std::unique_ptr<UnitLines> unitLines = FinEntradaConverter().newUnitLines();
    const UnitRule& unit = FinEntradaConverter().unit;
    GroupExtraction extraction("body", unit.marker, unit.copyGroupStartFromMarker, unitLines.get());
    ExtractUnits(extraction, "group", 100);
    return ScratchDirectory::Read("group");
}

TEST(FinEntradaUnitLines, ARepartoLineGivesItsHeadAndTenCharactersOfEachSlice) {
    const std::string record = Reparto('A', "0001", Slice('a') + Slice('b') + Slice('c'));
    const std::string head = "@1515#@16#" + record.substr(0, 54);
    EXPECT_EQ(Extracted({"@41#41E", "@11#11F", "@1515#@16#" + record}),
              qx_testing::Lines({"@41#41E", "@11#11F", head, std::string(10, 'a'), std::string(10, 'b'),
                                 std::string(10, 'c')}));
}

// The share list holds 14 slices and 56 characters of a 15th; the 15th reaches 3 columns into `irult`,
// so a blank end of the list with a set `irult` still gives a 15th line.
TEST(FinEntradaUnitLines, TheFifteenthSliceReachesIntoIrult) {
    std::string shares;
    for (int k = 0; k < 15; ++k) shares += Slice(static_cast<char>('a' + k));
    std::string full = Reparto('A', "0001", shares);
    std::string intoIrult = Reparto('A', "0001", shares.substr(0, 14 * 59));
    intoIrult.replace(936, 3, "IRU");
    Lines slices;
    for (int k = 0; k < 15; ++k) slices.push_back(std::string(10, static_cast<char>('a' + k)));
    Lines expected{"@41#41E", "@11#11F", "@16#" + full.substr(0, 54)};
    expected.insert(expected.end(), slices.begin(), slices.end());
    EXPECT_EQ(Extracted({"@41#41E", "@11#11F", "@16#" + full}), qx_testing::Lines(expected));
    slices.back() = std::string(10, ' ');
    expected = {"@41#41E", "@11#11F", "@16#" + intoIrult.substr(0, 54)};
    expected.insert(expected.end(), slices.begin(), slices.end());
    EXPECT_EQ(Extracted({"@41#41E", "@11#11F", "@16#" + intoIrult}), qx_testing::Lines(expected));
}

// A REPARTO line whose `noec` and `tmov` both repeat those of the last REPARTO line of its segment gives
// only its slices, whatever its other columns and the records between; a FINCA line starts a segment.
TEST(FinEntradaUnitLines, TheHeadIsWrittenWhenNoecOrTmovChanges) {
    const std::string first = "@16#" + Reparto('A', "0001", Slice('a'));
    const std::string same = "@16#" + Reparto('A', "0001", Slice('b'), "0002");
    const std::string otherTmov = "@16#" + Reparto('B', "0001", Slice('c'));
    const std::string otherNoec = "@16#" + Reparto('B', "0002", Slice('d'));
    const std::string cultivo = "@17#" + std::string(1000, 'k');
    EXPECT_EQ(
        Extracted({"@41#41E", "@11#11F", first, same, otherTmov, otherNoec, cultivo, same, "@11#11G", same}),
        qx_testing::Lines({"@41#41E", "@11#11F", first.substr(0, 58), std::string(10, 'a'),
                           std::string(10, 'b'), otherTmov.substr(0, 58), std::string(10, 'c'),
                           otherNoec.substr(0, 58), std::string(10, 'd'), cultivo, same.substr(0, 58),
                           std::string(10, 'b'), "@11#11G", same.substr(0, 58), std::string(10, 'b')}));
}

TEST(FinEntradaUnitLines, TheCutEndsAtABlankSliceTheLineEndOrPosition1000) {
    const std::string full15 = [] {
        std::string shares;
        for (int k = 0; k < 15; ++k) shares += Slice('s');
        return Reparto('A', "0001", shares);
    }();
    const std::string s(10, 's');
    std::string kMarkers200;
    while (kMarkers200.size() < 200) kMarkers200 += "@47#";
    const struct {
        const char* name;
        std::string line;
        Lines written;
    } cases[] = {
        {"a blank slice ends the cut",
         "@16#" + Reparto('A', "0001", Slice('a') + std::string(59, ' ') + Slice('c')),
         {"@16#" + Reparto('A', "0001", "", "0001", 54), std::string(10, 'a')}},
        {"a blank first slice: the head alone",
         "@16#" + Reparto('A', "0001", ""),
         {"@16#" + Reparto('A', "0001", "", "0001", 54)}},
        {"a record that ends after nrep",
         "@16#" + Reparto('A', "0001", "", "0001", 54),
         {"@16#" + Reparto('A', "0001", "", "0001", 54)}},
        {"a slice cut short by the line's end is padded with blanks",
         "@16#" + Reparto('A', "0001", Slice('a') + "bbb", "0001", 54 + 59 + 3),
         {"@16#" + Reparto('A', "0001", "", "0001", 54), std::string(10, 'a'), "bbb" + std::string(7, ' ')}},
        {"a line short of its key counts the missing columns as blanks",
         "@16#16short",
         {"@16#16short" + std::string(58 - 11, ' ')}},
        {"markers of more than 115 characters leave fewer slices below position 1000",
         kMarkers200 + "@16#" + full15,
         {kMarkers200 + "@16#" + full15.substr(0, 54), s, s, s, s, s, s, s, s, s, s, s, s, s}},
    };
    for (const auto& c : cases) {
        Lines expected{"@41#41E", "@11#11F"};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        EXPECT_EQ(Extracted({"@41#41E", "@11#11F", c.line}), qx_testing::Lines(expected)) << c.name;
    }
}

}  // namespace
}  // namespace finentrada
