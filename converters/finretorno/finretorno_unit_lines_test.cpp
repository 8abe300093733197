// The FIN return unit on the road: the partner line, the REPARTO cut and its key, adjacent expedientes
// and a group's first line copied from its marker.

#include "converters/finretorno/finretorno_unit_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/road/source/group_extraction.h"
#include "converters/common/testing/group_files_for_tests.h"
#include "converters/finretorno/finretorno_converter.h"
#include "platform/testing/files/test_files.h"

namespace finretorno {
namespace {

using qx_testing::Lines;

// A REPARTO record after `markers`: `noec` at columns 45-48, `nrep` at 51-54, then the shares.
std::string Reparto(const std::string& markers, const std::string& key,
                    const std::vector<std::string>& shares, std::size_t length = 1000) {
    // Type 2 + filler 42 puts the key at offset 44, and 4 + 2 + 4 more characters end the head at
    // 54. Counted from a marker "@16#" of 4 characters these are the 48 and 58 of `kRepartoCut`.
    std::string record = "16" + std::string(42, 'r') + key + "xx" + "NREP";
    for (const std::string& share : shares) record += share;
    // Pads with blanks or cuts: a length of 54 leaves the bare head, which the tests use as the
    // expected head line.
    record.resize(length, ' ');
    return markers + record;
}
// One share piece of 59 columns, the `pieceWidth` of the cut; `Share(' ')` is a blank one.
std::string Share(char c) {
    return std::string(59, c);
}

struct Extraction {
    std::string group;
    int64_t units;
};

// Takes the next group of at most `size` units. The old file is removed first, so the text
// returned comes from this call. A second call with the same `extraction` goes on after the units
// already taken.
Extraction Extract(GroupExtraction& extraction, int32_t size) {
    std::remove("group");
    const ExtractedGroup group = ExtractUnits(extraction, "group", size);
    return {ScratchDirectory::Read("group"), group.units};
}

// `lines_` is handed to the extraction by address. It lives in the fixture and so outlasts the
// extraction, which is a local of the test body.
class FinRetornoUnits : public ::testing::Test {
  protected:
    GroupExtraction Make() {
        // Marker and start rule come from the converter itself, so the tests run with the settings
        // of the real road and follow a change to them.
        const UnitRule& unit = FinRetornoConverter().unit;
        return GroupExtraction("body", unit.marker, unit.copyGroupStartFromMarker, &lines_);
    }
    ScratchDirectory dir_;
    RepartoUnitLines lines_{kUnitRule};
};

TEST_F(FinRetornoUnits, ARepartoLineIsCutIntoItsHeadAndItsShares) {
    const std::string reparto = Reparto("@1515#@16#", "0001", {Share('a'), Share('b'), Share('c')});
    ScratchDirectory::Write("body", Lines({"01H", "@41#41E", "@11#11F", reparto, "90T"}));
    GroupExtraction extraction = Make();
    // The head is measured from "@16#", not from the start of the line: the 6 characters of
    // "@1515#" before it are kept on top of the 58.
    const std::string head = reparto.substr(0, 6 + 58);
    EXPECT_EQ(Extract(extraction, 100).group,
              Lines({"@41#41E", "@11#11F", head, Share('a'), Share('b'), Share('c')}));
    EXPECT_EQ(head.size(), 6u + 4u + 54u);
}

TEST_F(FinRetornoUnits, TheSameKeyInOneSegmentAddsItsSharesToTheRecordBefore) {
    const std::string first = Reparto("@16#", "0001", {Share('a')});
    const std::string same = Reparto("@16#", "0001", {Share('b')});
    const std::string other = Reparto("@16#", "0002", {Share('c')});
    // Key 0001 comes three times: the second time right after its like, where just the share is
    // written, and the third time behind a new FINCA line, where the head is written again
    // although the key is an old one.
    ScratchDirectory::Write("body",
                            Lines({"01H", "@41#41E", "@11#11F", first, same, other, "@11#11G", same, "90T"}));
    GroupExtraction extraction = Make();
    EXPECT_EQ(Extract(extraction, 100).group,
              Lines({"@41#41E", "@11#11F", first.substr(0, 58), Share('a'), Share('b'), other.substr(0, 58),
                     Share('c'), "@11#11G", same.substr(0, 58), Share('b')}));
}

TEST_F(FinRetornoUnits, ShortRepartoLinesCountTheirMissingColumnsAsBlanks) {
    // The columns in numbers: "@16#16short" has 11 characters and is filled with 47 blanks to the
    // head's 58. A record of 54 + 59 + 3 columns holds one whole share and 3 columns of the next,
    // which gets 56 blanks. In the last case the share 'c' is lost, as the blank one before it
    // ends the list.
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> written;
    } cases[] = {
        {"no key", "@16#16short", {"@16#16short" + std::string(58 - 11, ' ')}},
        {"a share cut by the line's end",
         Reparto("@16#", "0001", {Share('a'), "bbb"}, 54 + 59 + 3),
         {Reparto("@16#", "0001", {}, 54), Share('a'), "bbb" + std::string(56, ' ')}},
        {"a blank share ends the shares",
         Reparto("@16#", "0001", {Share('a'), Share(' '), Share('c')}),
         {Reparto("@16#", "0001", {}, 54), Share('a')}},
    };
    for (const auto& c : cases) {
        // The same `lines_` serves all the cases. Key 0001 is in two cases running, yet the head
        // is expected both times, because a new expediente and FINCA line lie between.
        ScratchDirectory::Write("body", Lines({"01H", "@41#41E", "@11#11F", c.line, "90T"}));
        GroupExtraction extraction = Make();
        std::vector<std::string> expected = {"@41#41E", "@11#11F"};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        EXPECT_EQ(Extract(extraction, 100).group, Lines(expected)) << c.name;
    }
}

// The line after the expediente line goes with it whole, and a line that opens and closes an empty
// REPARTO part (a CULTIVO record) is no REPARTO line.
TEST_F(FinRetornoUnits, PartnerAndCultivoLinesAreCopiedWhole) {
    // In the partner's place this record stays one line with its padding; anywhere later in the
    // unit it would be cut into a head and one share.
    const std::string reparto = Reparto("@16#", "0001", {Share('a')});
    // Holds "@16#" as a REPARTO line does; the "@17#" behind it is what keeps it from being cut.
    const std::string cultivo = "@16#@17#17" + std::string(200, 'c');
    ScratchDirectory::Write("body", Lines({"01H", "@41#41E", reparto, cultivo, "90T"}));
    GroupExtraction extraction = Make();
    EXPECT_EQ(Extract(extraction, 100).group, Lines({"@41#41E", reparto, cultivo}));
}

// Each expediente line is its own unit, also right after another; a group of 2 holds 2.
TEST_F(FinRetornoUnits, AdjacentExpedientesAreUnitsOfTheirOwn) {
    // The last expediente line carries closing markers before its "@41#". They must show up in
    // neither group: the second one starts at "@41#41C".
    ScratchDirectory::Write(
        "body", Lines({"01H", "@41#41A", "@41#41B", "@11#11B", "@47#@48#@16#@17#@41#41C", "90T"}));
    GroupExtraction extraction = Make();
    // The line after expediente A is an expediente line itself, so it is not taken as A's partner
    // but counts as the second unit.
    const Extraction first = Extract(extraction, 2);
    EXPECT_EQ(first.group, Lines({"@41#41A", "@41#41B", "@11#11B"}));
    EXPECT_EQ(first.units, 2);
    // Goes on with the same extraction: one expediente is left before the 90, so the group is
    // smaller than the size asked for.
    const Extraction second = Extract(extraction, 2);
    EXPECT_EQ(second.group, Lines({"@41#41C"}));
    EXPECT_EQ(second.units, 1);
}

}  // namespace
}  // namespace finretorno
