// The REPARTO list of an `elemsf`: the choice made by `cc`, the share joins of `lerep` (two passes,
// by the second character of `cmr`) and `lcrep` (one pass) with the group's CONSTRUCCION records,
// several REPARTO records and FINCA groups, short values, and failures under the share label.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "platform/testing/files/test_files.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::Values;

// The share joins read two fields of this record: `noec`, which must equal that of the REPARTO
// record, and `cmr`, whose second character decides between `irepc` and `irepl`.
std::u16string Construccion(Values values) {
    return testing::Rec(FINRETORNO4::kConstruccion, u"14", values);
}
// A REPARTO record as the group file holds it: its first 54 columns; its pieces on lines of their own.
std::u16string Reparto(Values values = {}) {
    return testing::Rec(FINRETORNO4::kReparto, u"16", values, 54);
}
// A piece takes no type code, unlike the records around it, which is why Group() adds it to the
// body itself instead of passing it through Tagged(). Fields left out stay blank, so Piece() gives
// a share with a blank `car`.
std::u16string Piece(Values values = {}) {
    return quorix::layout::RecordText(FINRETORNO4::kPorcentajesReparto, values, 59);
}
std::u16string Cultivo() {
    return testing::Rec(FINRETORNO4::kCultivo, u"17", {});
}

// A record together with the pieces that must follow it. The constructor is not explicit, so the
// tests can write `{FincaRecord()}` for a line without pieces and `{Reparto(...), {Piece(...),
// Piece(...)}}` for one with two.
struct Line {
    Line(std::u16string line, std::vector<std::u16string> shares = {})
        : record(std::move(line)), pieces(std::move(shares)) {}
    std::u16string record;
    std::vector<std::u16string> pieces;
};
// A group file of one "F" expediente; each line's pieces follow its tagged line.
std::u16string Group(const std::vector<Line>& lines) {
    // The records are tagged together, without their pieces, and the pieces are put back
    // afterwards. Tagging needs the whole sequence, and a piece must not be tagged as a record.
    std::vector<std::u16string> records;
    for (const Line& line : lines) records.push_back(line.record);
    std::vector<std::u16string> body = {testing::Expediente({{u"tinter", u"F"}})};
    size_t next = 0;
    for (const std::u16string& tagged : testing::Tagged(records)) {
        body.push_back(tagged);
        // `next` is the first line not yet met, so pairing goes by order and not by content alone:
        // two equal records, such as two plain FINCA ones, still get their own pieces. A tagged
        // line that does not end with the awaited record is passed on without pieces, and the size
        // check stops the lookup once every record has been met.
        if (next < lines.size() && tagged.ends_with(lines[next].record)) {
            body.insert(body.end(), lines[next].pieces.begin(), lines[next].pieces.end());
            ++next;
        }
    }
    return testing::GroupFile(body);
}
// The caller owns `mo` so that it can still read `recordLabel` after the mapping has thrown.
std::u16string Map(const std::vector<Line>& lines, MappingObject& mo) {
    return testing::MapGroupText(Group(lines), mo);
}
// For tests that compare output only: the label is lost with the local `mo`, and the result is cut
// down to the one named element.
std::u16string Element(const std::vector<Line>& lines, std::u16string_view name) {
    MappingObject mo;
    return testing::ElementText(Map(lines, mo), name);
}
using qx_testing::Count;

// The default for a missing `noec`, filled with blanks to the width of the field: "NC" and two
// blanks. The seven-character form below serves `pc1` and `pc2` in the same way.
const std::u16string kNC4 = quorix::mapping::PaddedNC(4);
const std::u16string kNC7 = quorix::mapping::PaddedNC(7);

TEST(FinretornoReparto, BlankAndPopulatedRecords) {
    // With no construction and no piece the `lerep` element is still written, but empty. The blank
    // `cd` and `cmc` become "0", whereas the reference parts and `noec` take their padded NC
    // default.
    EXPECT_EQ(Element({{FincaRecord()}, {BienInmueble()}, {Reparto()}}, u"lreparcs"),
              u"<lreparcs><reparcs><repars><idrepcat><pc><pc1>" + kNC7 + u"</pc1><pc2>" + kNC7 +
                  u"</pc2></pc><ner><noec>" + kNC4 +
                  u"</noec><lerep/></ner><locat><cd>0</cd><cmc>0</cmc></locat></idrepcat></repars></reparcs>"
                  u"</lreparcs>");
    // A blank `cc`: one construction of each kind, two pieces; the shares of the "L" construction after
    // the others.
    const std::u16string lerep =
        Element({{FincaRecord()},
                 {Construccion({{u"noec", u"0001"}, {u"cmr", u"1L2"}})},
                 {Construccion({{u"noec", u"0001"}, {u"cmr", u"123"}})},
                 {Construccion({{u"noec", u"0002"}, {u"cmr", u"123"}})},
                 {BienInmueble()},
                 {Reparto({{u"pc1", u"1234567"},
                           {u"pc2", u"AB12345"},
                           {u"noec", u"0001"},
                           {u"cd", u"00"},
                           {u"cmc", u"079"}}),
                  {Piece({{u"car", u"0001"},
                          {u"pct", u"050000"},
                          {u"tipex", u"00"},
                          {u"faca", u"2007"},
                          {u"facam", u"03"},
                          {u"facd", u"15"},
                          {u"eeg", u"2007"},
                          {u"reg", u"12345678"},
                          {u"ero", u"901"}}),
                   Piece({{u"car", u"0002"}, {u"pct", u"123456"}, {u"tipex", u"0000"}})}}},
                u"reparcs");
    // The six digits of `pct` split three and three, so "050000" reads 050,000 with its zeros
    // kept. `faca`, `facam` and `facd` join into one date, 2007-03-15.
    const std::u16string share1 =
        u"<pctrep>050,000</pctrep><exp><texp>00</texp><fac>2007-03-15</fac><expg><aexpg>2007</aexpg>"
        u"<rexpg>12345678</rexpg><ero>901</ero></expg></exp>";
    // A `tipex` of "0000" counts as no type, so nothing is left to write inside `exp`, yet the
    // empty element stays.
    const std::u16string share2 = u"<pctrep>123,456</pctrep><exp/>";
    // Construction 0001/"123" gives the two `irepc` entries and 0001/"1L2" the two `irepl` ones,
    // although the "L" record stands first in the file. The `noec` inside an `irepl` is the `car`
    // of the piece, so its 0002 does not come from construction 0002, which fails to match and
    // adds nothing.
    EXPECT_EQ(
        lerep,
        u"<reparcs><repars><idrepcat><pc><pc1>1234567</pc1><pc2>AB12345</pc2></pc><ner><noec>0001</noec>"
        u"<lerep><irepc><car>0001</car>" +
            share1 + u"</irepc><irepc><car>0002</car>" + share2 + u"</irepc><irepl><noec>0001</noec>" +
            share1 + u"</irepl><irepl><noec>0002</noec>" + share2 +
            u"</irepl></lerep></ner><locat><cd>00</cd><cmc>079</cmc></locat></idrepcat></repars>"
            u"</reparcs>");
    // A `cc` that is not blank: every matching construction, an "L" one included, as `irepc`.
    EXPECT_EQ(
        Element({{FincaRecord()},
                 {Construccion({{u"noec", u"0001"}, {u"cmr", u"1L2"}})},
                 {BienInmueble()},
                 {Reparto({{u"noec", u"0001"}, {u"cc", u"A1"}}), {Piece({{u"car", u"0001"}}), Piece()}}},
                u"ner"),
        u"<ner><cspr>0001</cspr><ccc>A1</ccc><lcrep><irepc><car>0001</car><exp/></irepc><irepc><car>    "
        u"</car>"
        u"<exp/></irepc></lcrep></ner>");
}

// These groups hold neither constructions nor pieces, so both lists come out empty and only the
// choice of elements is under test. Zeros, blanks and a mix of both in `cc` select the shares; one
// other character, as in "10", is enough to select `cspr`, `ccc` and `lcrep`.
TEST(FinretornoReparto, TheChoiceByCc) {
    const struct {
        std::u16string cc;
        std::u16string noec;
        bool shares;  // `noec` and `lerep`, else `cspr`, `ccc` and `lcrep`
    } cases[] = {
        {u"00", u"0001", true},  {u"0 ", u"0001", true},  {u"  ", u"0000", true},
        {u"A1", u"0001", false}, {u"10", u"    ", false},
    };
    for (const auto& c : cases) {
        const std::u16string ner = Element(
            {{FincaRecord()}, {BienInmueble()}, {Reparto({{u"noec", c.noec}, {u"cc", c.cc}})}}, u"ner");
        // Zeros and blanks both fall back to the NC default, on either side of the choice: `noec`
        // in the first group of rows, `cspr` in the row with `cc` "10".
        const std::u16string noec = c.noec == u"0000" || c.noec == u"    " ? kNC4 : c.noec;
        if (c.shares) {
            EXPECT_EQ(ner, u"<ner><noec>" + noec + u"</noec><lerep/></ner>") << testing::Narrow(c.cc);
        } else {
            EXPECT_EQ(ner, u"<ner><cspr>" + noec + u"</cspr><ccc>" + c.cc + u"</ccc><lcrep/></ner>")
                << testing::Narrow(c.cc);
        }
    }
}

// Each REPARTO record here has two pieces and a blank `cc`, so an expected count is twice the
// number of matching constructions of that kind. Three constructions whose second `cmr` character
// is not a capital L give 3 x 2 = 6 `irepc`.
TEST(FinretornoReparto, TheJoinWithTheConstructions) {
    const struct {
        const char* what;
        // Compared as text and not as a number: "12" does not meet "0012", while two blank values
        // do meet.
        std::u16string repartoNoec;
        std::vector<std::u16string> cmrs;  // constructions of `noec` consNoec, in order
        std::u16string consNoec;
        size_t irepc;
        size_t irepl;
    } cases[] = {
        {"a noec with zeros in front", u"12", {u"123"}, u"0012", 0, 0},
        {"blank noec on both", u"    ", {u"123"}, u"    ", 2, 0},
        {"an L construction", u"0001", {u"1L2"}, u"0001", 0, 2},
        {"one of each kind", u"0001", {u"1L2", u"123"}, u"0001", 2, 2},
        {"a single character, a blank, a lower-case l", u"0001", {u"1", u"   ", u"1l2"}, u"0001", 6, 0},
        {"two of the same kind: identical shares", u"0001", {u"123", u"123"}, u"0001", 4, 0},
    };
    for (const auto& c : cases) {
        std::vector<Line> lines = {{FincaRecord()}};
        for (const std::u16string& cmr : c.cmrs)
            lines.push_back({Construccion({{u"noec", c.consNoec}, {u"cmr", cmr}})});
        lines.push_back({BienInmueble()});
        lines.push_back(
            {Reparto({{u"noec", c.repartoNoec}}), {Piece({{u"car", u"0001"}}), Piece({{u"car", u"0002"}})}});
        const std::u16string lerep = Element(lines, u"lerep");
        EXPECT_EQ(Count(lerep, u"<irepc>"), c.irepc) << c.what;
        EXPECT_EQ(Count(lerep, u"<irepl>"), c.irepl) << c.what;
        // Without shares both searches would return npos and the comparison would fail, so the
        // order is checked only when something was written. The needles leave out the opening tag,
        // so they find the piece number in `car` as well as in the `noec` of an `irepl`.
        if (c.irepc + c.irepl > 0) {
            EXPECT_LT(lerep.find(u"0001<"), lerep.find(u"0002<")) << c.what;
        }
    }
}

// One construction and one piece, so `lerep` holds exactly one entry and can be compared whole. A
// short `pct` keeps the digits it has and still gets its comma: "050" becomes "050,". Only a value
// that is all zeros or blank drops `pctrep`.
TEST(FinretornoReparto, ShortValuesOfAPiece) {
    const struct {
        std::u16string pct;
        // "0000" and " 0 0" leave `texp` out, but the single character "0" is written.
        std::u16string tipex;
        std::u16string entry;
    } cases[] = {
        {u"000000", u"0000", u"<irepc><car>0001</car><exp/></irepc>"},
        {u"", u"", u"<irepc><car>0001</car><exp/></irepc>"},
        {u"050", u"0", u"<irepc><car>0001</car><pctrep>050,</pctrep><exp><texp>0</texp></exp></irepc>"},
        {u"05", u" 0 0", u"<irepc><car>0001</car><pctrep>05,</pctrep><exp/></irepc>"},
    };
    for (const auto& c : cases) {
        const std::u16string lerep =
            Element({{FincaRecord()},
                     {Construccion({{u"noec", u"0001"}, {u"cmr", u"123"}})},
                     {BienInmueble()},
                     {Reparto({{u"noec", u"0001"}}),
                      {Piece({{u"car", u"0001"}, {u"pct", c.pct}, {u"tipex", c.tipex}})}}},
                    u"lerep");
        EXPECT_EQ(lerep, u"<lerep>" + c.entry + u"</lerep>") << testing::Narrow(c.pct);
    }
}

TEST(FinretornoReparto, SeveralRecordsAndGroups) {
    // Two REPARTO records of one piece and one in a later FINCA group, each with its own shares; the
    // fifteenth piece of a line is still a share.
    std::vector<std::u16string> fifteen;
    // Pieces 1 to 9 carry 0009 and pieces 10 to 15 carry 0015, which makes nine and six. The two
    // values let the checks below tell whether the end of the line was read.
    for (int32_t i = 1; i <= 15; ++i) fifteen.push_back(Piece({{u"car", i < 10 ? u"0009" : u"0015"}}));
    const std::u16string xml = [&] {
        MappingObject mo;
        return Map({{FincaRecord()},
                    {Construccion({{u"noec", u"0001"}, {u"cmr", u"123"}})},
                    {Construccion({{u"noec", u"0002"}, {u"cmr", u"123"}})},
                    {BienInmueble()},
                    {Reparto({{u"noec", u"0001"}}), {Piece({{u"car", u"0101"}})}},
                    {Reparto({{u"noec", u"0002"}}), fifteen},
                    {FincaRecord()},
                    {Construccion({{u"noec", u"0001"}, {u"cmr", u"123"}})},
                    {BienInmueble()},
                    {Reparto({{u"noec", u"0001"}}), {Piece({{u"car", u"0201"}})}}},
                   mo);
    }();
    // One list for each FINCA group, and in them three REPARTO entries: two in the first group,
    // one in the second.
    EXPECT_EQ(Count(xml, u"<lreparcs>"), 2u);
    EXPECT_EQ(Count(xml, u"<reparcs>"), 3u);
    // 1 + 15 + 1 shares. Both groups have a construction 0001, so a join that reached across
    // groups would double the single shares of the 0001 records and give 19.
    EXPECT_EQ(Count(xml, u"<irepc>"), 17u);
    EXPECT_LT(xml.find(u"<car>0101</car>"), xml.find(u"<car>0009</car>"));
    EXPECT_LT(xml.find(u"<car>0015</car>"), xml.find(u"<car>0201</car>"));
    // All of the pieces 10 to 15 arrive; a reader that stopped at fourteen would leave five.
    EXPECT_EQ(Count(xml, u"<car>0015</car>"), 6u);
}

// The label tells which record was being mapped when a failure occurred, so it must be right at
// the moment of the throw and not only after a complete run.
TEST(FinretornoReparto, Labels) {
    {
        // A piece that holds only crops: the test labels it all the same, and finds no list.
        MappingObject mo;
        const std::u16string xml = Map({{FincaRecord()}, {BienInmueble()}, {Cultivo()}}, mo);
        // The needle has no closing bracket, so an empty `<lreparcs/>` would be found too.
        EXPECT_EQ(xml.find(u"<lreparcs"), std::u16string::npos);
        EXPECT_EQ(mo.recordLabel, "16 - REPARTO");
    }
    {
        // The shares' label from the first `irepc` pass on; a failing share is reported under it.
        MappingObject mo;
        // The construction is needed for the failure: without a match no share would be built and
        // "20A7" would never be read as a year.
        EXPECT_THROW(Map({{FincaRecord()},
                          {Construccion({{u"noec", u"0001"}, {u"cmr", u"123"}})},
                          {BienInmueble()},
                          {Reparto({{u"noec", u"0001"}}), {Piece({{u"eeg", u"20A7"}})}}},
                         mo),
                     quorix::Exception);
        EXPECT_EQ(mo.recordLabel, "16 - PORCENTAJES REPARTO");
    }
    {
        // `lcrep` sets no label of its own.
        MappingObject mo;
        // The same kind of failure through the other choice: `cc` "A1" leads to `lcrep`, where
        // month 13 cannot form a date. The label is then still the one stored for the REPARTO
        // record.
        EXPECT_THROW(Map({{FincaRecord()},
                          {Construccion({{u"noec", u"0001"}, {u"cmr", u"123"}})},
                          {BienInmueble()},
                          {Reparto({{u"noec", u"0001"}, {u"cc", u"A1"}}),
                           {Piece({{u"faca", u"2007"}, {u"facam", u"13"}})}}},
                         mo),
                     quorix::Exception);
        EXPECT_EQ(mo.recordLabel, "16 - REPARTO");
    }
}

}  // namespace
}  // namespace finretorno
