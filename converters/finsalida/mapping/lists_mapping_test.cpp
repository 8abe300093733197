// The construction, crop and distribution lists of a finca group, the distribution entries with their
// join, and the label each list leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finsalida/mapping/finsalida_mapping_test_support.h"
#include "runtime/values/exception.h"

namespace finsalida {
namespace {

using testing::Blanks;
using testing::Fields;
using testing::Line;

// Checks how the construction, crop and distribution records of a finca group become the
// `lconscs`, `lsprcs` and `lreparcs` lists. Small builders lay named fields into fixed-width
// lines; `MapList` puts a FINCA record in front, maps the group and cuts one element out of the
// resulting text, which the tests compare character by character. The `MappingObject` is passed in
// by the test because the mapping leaves its `recordLabel` there, readable afterwards even when
// the mapping threw. `NC` builds the padded default text and needs a width of at least 2, since
// the subtraction is unsigned.
std::u16string NC(size_t width) {
    return u"NC" + Blanks(width - 2);
}

std::u16string Finca() {
    return Line(FINSALIDA4::kFinca, {{u"tr", u"11"}});
}
std::u16string Construction(Fields fields) {
    return Line(FINSALIDA4::kConstruccion, fields);
}
std::u16string Crop(Fields fields) {
    return Line(FINSALIDA4::kCultivo, fields);
}
std::u16string Piece(Fields fields) {
    // The fixed length of 59 lets pieces be joined without a separator: the second piece starts
    // exactly 59 characters after the first. A field that is not given stays blank but keeps its
    // place.
    return Line(FINSALIDA4::kPorcentajesReparto, fields, 59);
}
// A REPARTO line whose percentage field holds the pieces, one after the other.
std::u16string Distribution(std::u16string_view noec, std::u16string_view ccat,
                            const std::vector<std::u16string>& pieces) {
    std::u16string percentages;
    for (const std::u16string& piece : pieces) percentages += piece;
    // `ccat` picks the form of `ner`: blanks or zeros lead to the join in `lerep`, other text to
    // the line's own pieces in `lcrep`. `noec` is what the join compares, or what `cspr` shows in
    // the other form.
    std::u16string line =
        Line(FINSALIDA4::kReparto,
             {{u"tr", u"16"}, {u"noec", noec}, {u"ccat", ccat}, {u"pc1", u"1234567"}, {u"cd", u"28"}});
    // Overwrites as many characters as the pieces hold, from offset 54 on, so the line keeps its
    // length while they fit: two pieces take 118 characters, offsets 54 to 171. An empty vector
    // replaces nothing and leaves the field blank.
    line.replace(54, percentages.size(), percentages);
    return line;
}

std::u16string MapList(const std::vector<std::u16string>& records, std::u16string_view list,
                       MappingObject& mo) {
    std::vector<std::u16string> source{Finca()};
    source.insert(source.end(), records.begin(), records.end());
    // An element that was not written comes back as empty text, so a case can expect u"" to state
    // that a field leaves nothing behind.
    return testing::Element(testing::MapGroup(source, mo), list);
}

TEST(ConstructionMapping, BlankRecordGivesTheDefaults) {
    MappingObject mo;
    // With `cmr` blank the `car` element is written, here as the four blanks of `cargo`, and
    // `modl` is not. `dt` and `refor` are missing altogether, while `exp` stays as an empty
    // element.
    EXPECT_EQ(MapList({Construction({{u"tr", u"14"}})}, u"lconscs", mo),
              u"<lconscs><conscs><conss>"
              u"<idconscat><rcons><pc1>NC     </pc1><pc2>NC     </pc2><noec>0</noec></rcons>"
              u"<locat><cd>0</cd><cmc>0</cmc></locat></idconscat>"
              u"<dfcons><car>    </car><cdes>NC </cdes><stl>0</stl></dfcons>"
              u"<dvcons><tip>NC</tip><usop>N</usop><cat>N</cat><ctv>N</ctv>"
              u"<ccvscc><vccad>0,0</vccad><iacli>N</iacli></ccvscc></dvcons>"
              u"</conss><exp/></conscs></lconscs>");
}

TEST(ConstructionMapping, PopulatedRecordInTableOrder) {
    MappingObject mo;
    // Several values change on the way. `vccad` 125 is cut after its first character and gives
    // 1,25; `reoec` A0B gives "A B", so a zero between letters turns into a blank too; `itr` R
    // without `ar` fills the year with 0000. The filled `cmr` yields `modl` and suppresses `car`,
    // although `cargo` holds 0012. A `sop` of zeros writes nothing, and `cva` 0 still gives `ctv`
    // N.
    EXPECT_EQ(
        MapList({Construction(
                    {{u"tr", u"14"},      {u"cd", u"28"},      {u"cmc", u"079"},     {u"pc1", u"0012345"},
                     {u"pc2", u"VK47"},   {u"noec", u"0000"},  {u"cargo", u"0012"},  {u"cuc", u"0000"},
                     {u"pt", u"2"},       {u"des", u"A"},      {u"itr", u"R"},       {u"aae", u"1975"},
                     {u"ili", u"S"},      {u"st", u"0000100"}, {u"spt", u"0000125"}, {u"sop", u"0000000"},
                     {u"tipol", u"0111"}, {u"cup", u"V"},      {u"ccp", u"4"},       {u"cmr", u"AL1"},
                     {u"cva", u"0"},      {u"vccad", u"125"},  {u"iccvli", u"S"},    {u"tipex", u"1000"},
                     {u"eeoec", u"2006"}, {u"reoec", u"A0B"},  {u"cecoe", u"9"}})},
                u"lconscs", mo),
        u"<lconscs><conscs><conss>"
        u"<idconscat><rcons><pc1>0012345</pc1><pc2>VK47</pc2><noec>0000</noec></rcons>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></idconscat>"
        u"<dt><lourb><loint><pt>2</pt></loint></lourb></dt>"
        u"<dfcons><cuc>0000</cuc><modl>AL1</modl><cdes>A</cdes><refor><tr>R</tr><ar>0000</ar></refor>"
        u"<aec>1975</aec><ili>S</ili><stl>0000100</stl><spt>0000125</spt></dfcons>"
        u"<dvcons><tip>0111</tip><usop>V</usop><cat>4</cat><ctv>N</ctv>"
        u"<ccvscc><vccad>1,25</vccad><iacli>S</iacli></ccvscc></dvcons>"
        u"</conss><exp><texp>1000</texp><expec><aexpec>2006</aexpec><rexpec>A B</rexpec><eoa>9</eoa></expec>"
        u"</exp></conscs></lconscs>");
}

TEST(ConstructionMapping, FieldRules) {
    // Each case pairs near neighbours of a blank field with the one element they affect. A lone
    // zero followed by blanks counts as blank for `cmr`, so `car` appears, but not for `bq`, which
    // is written. `vccad` 000 becomes 0,00 and not the 0,0 of a blank field, and a single 1 leaves
    // nothing behind the comma.
    const struct {
        const char* what;
        Fields fields;
        std::u16string element;
        std::u16string expected;
    } cases[] = {
        {"cmr of a zero and blanks is blank here",
         {{u"tr", u"14"}, {u"cmr", u"0"}, {u"cargo", u"0012"}},
         u"dfcons",
         u"<dfcons><car>0012</car><cdes>NC </cdes><stl>0</stl></dfcons>"},
        {"bq of a zero is not blank",
         {{u"tr", u"14"}, {u"bq", u"0"}},
         u"dt",
         u"<dt><lourb><loint><bq>0</bq></loint></lourb></dt>"},
        {"itr of a zero: no refor", {{u"tr", u"14"}, {u"itr", u"0"}, {u"ar", u"1990"}}, u"refor", u""},
        {"vccad of zeros has no zero test",
         {{u"tr", u"14"}, {u"vccad", u"000"}},
         u"vccad",
         u"<vccad>0,00</vccad>"},
        {"vccad of a one", {{u"tr", u"14"}, {u"vccad", u"1"}}, u"vccad", u"<vccad>1,</vccad>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MappingObject mo;
        // The inner call cuts out the list, the outer one the element under test, so a tag of the
        // same name elsewhere in the group's text cannot be picked up by mistake.
        EXPECT_EQ(testing::Element(MapList({Construction(c.fields)}, u"lconscs", mo), c.element), c.expected);
    }
}

TEST(CropMapping, BlankAndPopulatedRecords) {
    MappingObject mo;
    // Blank text fields come out at full width, "NC" padded to 40 for `dcc` and ten plain blanks
    // for `ssp`, so the padding is part of the expected text.
    EXPECT_EQ(MapList({Crop({{u"tr", u"17"}})}, u"lsprcs", mo),
              u"<lsprcs><sprcs><sprs>"
              u"<idspr><pc1>NC     </pc1><pc2>NC     </pc2><cn>NC</cn><cspr>NC  </cspr><ccc>NC</ccc>"
              u"<locat><cd>0</cd><cmc>0</cmc></locat></idspr>"
              u"<dspr><car>    </car><tspr> </tspr><dcc>" +
                  NC(40) + u"</dcc><ip>0</ip><ssp>" + Blanks(10) +
                  u"</ssp><vsp>0,0</vsp></dspr>"
                  u"</sprs><exp/></sprcs></lsprcs>");
    // Zeros are treated field by field. `cd` 00 is kept as it stands, `ip` 05 is read as a number
    // and gives 5, and twelve zeros in `vcatsp` give 0000000000,00 where a blank gives 0,0. Unlike
    // in a construction, `cmr` 0 counts as filled here: `modl` is written and `cargo` 0001 is
    // dropped. The field names "eeo (1)" and "reo(1)" differ in their space and must be given
    // exactly so.
    EXPECT_EQ(MapList({Crop({{u"tr", u"17"},
                             {u"nat", u"RU"},
                             {u"csub", u"A1"},
                             {u"calif", u"C-"},
                             {u"cd", u"00"},
                             {u"cmr", u"0"},
                             {u"cargo", u"0001"},
                             {u"tsub", u"T"},
                             {u"sup", u"0000001234"},
                             {u"denom", u"VINA"},
                             {u"ip", u"05"},
                             {u"cbon", u"A"},
                             {u"efbon", u"1998"},
                             {u"vcatsp", u"000000000000"},
                             {u"eeo (1)", u"2003"},
                             {u"reo(1)", u"R1"},
                             {u"ero", u"999"}})},
                      u"lsprcs", mo),
              u"<lsprcs><sprcs><sprs>"
              u"<idspr><pc1>NC     </pc1><pc2>NC     </pc2><cn>RU</cn><cspr>A1</cspr><ccc>C-</ccc>"
              u"<locat><cd>00</cd><cmc>0</cmc></locat></idspr>"
              u"<dspr><modl>0</modl><tspr>T</tspr><dcc>VINA</dcc><ip>5</ip><ssp>0000001234</ssp>"
              u"<bspr><cbspr>A</cbspr><efb>1998</efb></bspr><vsp>0000000000,00</vsp></dspr>"
              u"</sprs><exp><expg><aexpg>2003</aexpg><rexpg>R1</rexpg><ero>999</ero></expg></exp></sprcs></"
              u"lsprcs>");
}

TEST(DistributionMapping, BlankRecordGivesAnEmptyJoin) {
    MappingObject mo;
    // A blank `ccat` selects `noec` and `lerep`; the latter is written even though no construction
    // is there to join.
    EXPECT_EQ(MapList({Line(FINSALIDA4::kReparto, {{u"tr", u"16"}})}, u"lreparcs", mo),
              u"<lreparcs><reparcs><repars><idrepcat><pc><pc1>NC     </pc1><pc2>NC     </pc2></pc>"
              u"<ner><noec>NC  </noec><lerep/></ner><locat><cd>0</cd><cmc>0</cmc></locat>"
              u"</idrepcat></repars></reparcs></lreparcs>");
    EXPECT_EQ(mo.recordLabel, "16 - PORCENTAJES REPARTO");  // the join's first pass sets it, pieces or not
}

// Two constructions share the REPARTO record's `noec`: the one with "L" second in `cmr` gives the
// `irepl` entries, the other the `irepc` ones; a `noec` of other text (12 for 0012) joins nothing.
TEST(DistributionMapping, TheJoinPairsEveryPieceWithEachMatchingConstruction) {
    MappingObject mo;
    const std::u16string pieceA = Piece({{u"car", u"0001"}, {u"pct", u"050000"}, {u"tipex", u"A100"}});
    // Zeros in `pct` leave out `pctrep`, and `eeg` alone is enough for an `expg`, whose other two
    // values then default to 0.
    const std::u16string pieceB = Piece({{u"car", u"0002"}, {u"pct", u"000000"}, {u"eeg", u"2004"}});
    const std::u16string list = MapList({Construction({{u"tr", u"14"}, {u"noec", u"0012"}, {u"cmr", u"EL"}}),
                                         Construction({{u"tr", u"14"}, {u"noec", u"0012"}, {u"cmr", u"L"}}),
                                         Construction({{u"tr", u"14"}, {u"noec", u"12"}, {u"cmr", u"AB"}}),
                                         Distribution(u"0012", u"00", {pieceA, pieceB})},
                                        u"lreparcs", mo);
    const std::u16string a = u"<pctrep>050,000</pctrep><exp><texp>A100</texp></exp>";
    const std::u16string b = u"<exp><expg><aexpg>2004</aexpg><rexpg>0</rexpg><ero>0</ero></expg></exp>";
    // Entries are grouped by kind, not by source order: the construction with EL comes first in
    // the group, yet its `irepl` entries follow the `irepc` ones. Within a kind the pieces keep
    // their order. In `irepl` the piece's `car` is written under the name `noec`. Two matching
    // constructions times two pieces make four entries; the third construction adds none.
    EXPECT_EQ(testing::Element(list, u"ner"),
              u"<ner><noec>0012</noec><lerep>"
              u"<irepc><car>0001</car>" +
                  a + u"</irepc><irepc><car>0002</car>" + b +
                  u"</irepc>"
                  u"<irepl><noec>0001</noec>" +
                  a + u"</irepl><irepl><noec>0002</noec>" + b +
                  u"</irepl>"
                  u"</lerep></ner>");
    EXPECT_EQ(mo.recordLabel, "16 - PORCENTAJES REPARTO");
    // Two constructions without "L" give every piece twice.
    const std::u16string twice = MapList({Construction({{u"tr", u"14"}, {u"noec", u"0012"}, {u"cmr", u"AB"}}),
                                          Construction({{u"tr", u"14"}, {u"noec", u"0012"}, {u"cmr", u"al"}}),
                                          Distribution(u"0012", u"  ", {pieceA})},
                                         u"lerep", mo);
    // The lowercase "al" gives `irepc`, so the test for "L" is case-sensitive.
    EXPECT_EQ(twice, u"<lerep><irepc><car>0001</car>" + a + u"</irepc><irepc><car>0001</car>" + a +
                         u"</irepc></lerep>");
}

// A `ccat` that is not blank: `cspr` and `ccc`, and the line's own pieces in `lcrep`, whatever the
// constructions hold.
TEST(DistributionMapping, ANamedCropClassListsTheLinesOwnPieces) {
    MappingObject mo;
    // The construction shares `noec` 0000 with the first line and would join if `ccat` were blank;
    // 0A is not, because one character differs from zero.
    const std::u16string list = MapList({Construction({{u"tr", u"14"}, {u"noec", u"0000"}, {u"cmr", u"AB"}}),
                                         Distribution(u"0000", u"0A",
                                                      {Piece({{u"car", u"0003"}, {u"pct", u"12"}}),
                                                       Piece({{u"car", u"    "}, {u"pct", u"100000"}})}),
                                         Distribution(u"0007", u"AB", {})},
                                        u"lreparcs", mo);
    // `cspr` takes its value from `noec`: 0000 becomes the default "NC  ", 0007 is kept. A `car`
    // of blanks is still written, a `pct` of 12 ends at its comma, and a line without pieces gives
    // an empty `lcrep`.
    EXPECT_EQ(list,
              u"<lreparcs><reparcs><repars><idrepcat><pc><pc1>1234567</pc1><pc2>NC     </pc2></pc>"
              u"<ner><cspr>NC  </cspr><ccc>0A</ccc><lcrep>"
              u"<irepc><car>0003</car><pctrep>12,</pctrep><exp/></irepc>"
              u"<irepc><car>    </car><pctrep>100,000</pctrep><exp/></irepc></lcrep></ner>"
              u"<locat><cd>28</cd><cmc>0</cmc></locat></idrepcat></repars></reparcs>"
              u"<reparcs><repars><idrepcat><pc><pc1>1234567</pc1><pc2>NC     </pc2></pc>"
              u"<ner><cspr>0007</cspr><ccc>AB</ccc><lcrep/></ner>"
              u"<locat><cd>28</cd><cmc>0</cmc></locat></idrepcat></repars></reparcs></lreparcs>");
    // No `lerep` ran: the label is the list's own.
    EXPECT_EQ(mo.recordLabel, "16 - REPARTO");
}

// A finca group without any list record still passes every list's test: the last label stands.
TEST(DistributionMapping, EveryListTestSetsItsLabel) {
    MappingObject mo;
    const std::u16string text = testing::MapGroup({Finca()}, mo);
    EXPECT_EQ(text.find(u"<lconscs>"), std::u16string::npos);
    EXPECT_EQ(text.find(u"<lsprcs>"), std::u16string::npos);
    EXPECT_EQ(text.find(u"<lreparcs>"), std::u16string::npos);
    // The distribution list is tested last, so its label is the one that remains.
    EXPECT_EQ(mo.recordLabel, "16 - REPARTO");
}

TEST(ListsMapping, FailuresNameTheList) {
    // Each record holds one value its reader rejects, such as a two-digit year or a month 13. The
    // last two cases fail inside a piece, but on different paths: the blank `ccat` fails in the
    // join and leaves the join's label, while AB fails under the list's own.
    const struct {
        std::vector<std::u16string> records;
        std::string message;
        std::string label;
    } cases[] = {
        {{Construction({{u"tr", u"14"}, {u"spt", u"12A4567"}})},
         "'12A4567' could not be parsed as double",
         "14 - CONSTRUCCION"},
        {{Construction({{u"tr", u"14"}, {u"itr", u"R"}, {u"ar", u"85"}})},
         "'85' could not be parsed as dateTime",
         "14 - CONSTRUCCION"},
        {{Crop({{u"tr", u"17"}, {u"ip", u"5X"}})}, "'5X' could not be parsed as long", "17 - CULTIVO"},
        {{Crop({{u"tr", u"17"}, {u"efbon", u"98"}})}, "'98' could not be parsed as dateTime", "17 - CULTIVO"},
        {{Construction({{u"tr", u"14"}, {u"noec", u"0001"}}),
          Distribution(
              u"0001", u"  ",
              {Piece({{u"car", u"0001"}, {u"faca", u"2007"}, {u"facam", u"13"}, {u"facd", u"01"}})})},
         "month out of range",
         "16 - PORCENTAJES REPARTO"},
        {{Distribution(u"0001", u"AB", {Piece({{u"car", u"0001"}, {u"eeec", u"20X6"}})})},
         "'20X6' could not be parsed as double",
         "16 - REPARTO"},
    };
    for (const auto& c : cases) {
        // A fresh object per case keeps the label of an earlier failure from satisfying the check.
        MappingObject mo;
        try {
            MapList(c.records, u"udsa", mo);
            // Reached only if nothing was thrown. It records the failure without leaving the loop
            // body, so the label is still compared.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(testing::Narrow(e.message.value), c.message);
        }
        // Checked after the handler, because the label has to survive the exception: it is what
        // names the list in which the mapping stopped.
        EXPECT_EQ(mo.recordLabel, c.label);
    }
}

}  // namespace
}  // namespace finsalida
