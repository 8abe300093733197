/*
 * Builds small tagged FINCA groups in memory, maps them and compares the resulting list elements
 * of `elemv` character by character with hand-written XML. `MapFinca` supplies the leading
 * expediente and FINCA lines for the tests that expect output, while the failure test assembles
 * the same body itself so that it can capture the error. The markers passed to each record builder
 * depend on the record before it, so inserting, removing or reordering records means adjusting the
 * markers too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finentrada/mapping/v_branch_test_support.h"

namespace finentrada {
namespace {

using namespace testing;

// Maps the given records behind a "V" expediente and a FINCA, and returns the whole output. The
// records follow the FINCA line directly, so the first one has to open the levels between FINCA
// and itself: a construction, for instance, starts with "@13#@14#".
std::u16string MapFinca(const std::vector<std::u16string>& records) {
    std::vector<std::u16string> body{Expediente(u"V"), Finca({{u"tmov", u"X"}})};
    body.insert(body.end(), records.begin(), records.end());
    return MapGroup(body);
}

// Identification expected when a construction record sets none of these fields. The text fields
// keep their full width as blanks, whereas `cd` and `cmc` go through a number conversion that
// turns blanks into 0.
const std::u16string kBlankIdconscat = u"<idconscat><rcons><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
                                       u"</pc2><noec>" + Blanks(4) +
                                       u"</noec></rcons><locat><cd>0</cd><cmc>0</cmc></locat></idconscat>";

// One list for the FINCA group's CONSTRUCCION records, one entry each, by movement; `cmr` chooses between
// `car` and `modl`.
TEST(FinentradaVLists, ConstructionList) {
    // The four records cover "A", "B", "M" and an unlisted movement "x". With `cmr` "000" the
    // entry shows `car`; with "012" it shows `modl`, even though `cargo` is filled in the "M"
    // record. The "B" record also fills both, to show that its entry carries nothing beyond the
    // identification.
    const std::u16string out = MapFinca({
        Construccion(u"@13#@14#", {{u"tmov", u"A"},
                                   {u"cd", u"09"},
                                   {u"cmc", u"003"},
                                   {u"noec", u"0001"},
                                   {u"cargo", u"CARG"},
                                   {u"cmr", u"000"},
                                   {u"itr", u"1"},
                                   {u"ar", u"1990"},
                                   {u"pu", u"001"},
                                   {u"spt", u"0000150"},
                                   {u"sop", u"0000000"},
                                   {u"ili", u"0"},
                                   {u"vccad", u"125"}}),
        Construccion(u"", {{u"tmov", u"B"}, {u"cmr", u"012"}, {u"cargo", u"CARG"}}),
        Construccion(u"", {{u"tmov", u"M"}, {u"cmr", u"012"}, {u"vccad", u" 25"}}),
        Construccion(u"", {{u"tmov", u"x"}}),
    });
    // Stops just inside `vccad`, because both full entries share this blank beginning and differ
    // only in the amount appended to it.
    const std::u16string dvconsBlank =
        u"<dvcons><tip>" + Blanks(5) + u"</tip><usop> </usop><cat> </cat><ctv> </ctv><ccvscc><vccad>";
    // The amount gets a decimal comma before its last two digits as plain text: "125" becomes
    // "1,25", and " 25" becomes " ,25" with its leading blank kept. `cd` "09" and `cmc` "003" lose
    // their zeros, but `spt` stays "0000150". The all-zero `sop` and the `ili` "0" yield no
    // element, and "x" still leaves an empty `consce`.
    const std::u16string expected =
        u"<lconsv>"
        u"<consce><conseam><idconscat><rcons><pc1>" +
        Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
        u"</pc2><noec>0001</noec></rcons><locat><cd>9</cd><cmc>3</cmc></locat></idconscat>"
        u"<dt><lourb><loint><pu>001</pu></loint></lourb></dt>"
        u"<dfcons><cuc>" +
        Blanks(4) +
        u"</cuc><car>CARG</car><cdes>   </cdes><refor><tr>1</tr><ar>1990</ar></refor>"
        u"<stl>" +
        Blanks(7) + u"</stl><spt>0000150</spt></dfcons>" + dvconsBlank +
        u"1,25</vccad><iacli> </iacli></ccvscc></dvcons></conseam>"
        u"<movam><tmov>A</tmov></movam></consce>"
        u"<consce><conseb>" +
        kBlankIdconscat +
        u"</conseb><movb><tmov>B</tmov></movb></consce>"
        u"<consce><conseam>" +
        kBlankIdconscat + u"<dfcons><cuc>" + Blanks(4) +
        u"</cuc><modl>012</modl><cdes>   </cdes>"
        u"<stl>" +
        Blanks(7) + u"</stl></dfcons>" + dvconsBlank +
        u" ,25</vccad><iacli> </iacli></ccvscc></dvcons>"
        u"</conseam><movam><tmov>M</tmov></movam></consce>"
        u"<consce/>"
        u"</lconsv>";
    EXPECT_EQ(Element(out, u"lconsv"), expected) << Narrow(out);
    // Without constructions the expected text is empty, not an empty `lconsv` element.
    EXPECT_EQ(Element(MapFinca({}), u"lconsv"), u"");
}

// The CULTIVO records of every property block of the FINCA group land in one list, in order.
TEST(FinentradaVLists, CropList) {
    // The second property block carries only "@15#" because it follows a crop, and the last crop
    // needs no marker because it follows another crop. `cmr` "0 0" checks that a blank among zeros
    // still selects `car`.
    const std::u16string out = MapFinca({
        BienInmueble(u"@13#@14#@1515#@15#", {{u"tm", u"X"}}),
        Cultivo(u"@16#@17#", {{u"tmov", u"A"},
                              {u"cd", u"28"},
                              {u"nat", u"UR"},
                              {u"cargo", u"CARG"},
                              {u"cmr", u"012"},
                              {u"ip", u"05"},
                              {u"sup", u"0000000100"},
                              {u"cbon", u"1"},
                              {u"efbon", u"1995"}}),
        BienInmueble(u"@15#", {{u"tm", u"X"}}),
        Cultivo(u"@16#@17#", {{u"tmov", u"B"}, {u"cbon", u"1"}}),
        Cultivo(u"", {{u"tmov", u"M"}, {u"cbon", u"0"}, {u"cmr", u"0 0"}, {u"cargo", u"C2"}}),
    });
    const std::u16string idspr = u"<pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2>";
    // Used for the "B" and "M" entries, whose records set none of the identification fields.
    const std::u16string blankIdspr = u"<idspr>" + idspr + u"<cn>  </cn><cspr>" + Blanks(4) +
                                      u"</cspr><ccc>  </ccc>"
                                      u"<locat><cd>0</cd><cmc>0</cmc></locat></idspr>";
    // `cbon` "1" brings in `bspr` with its year, and "0" leaves it out. The "B" entry has no
    // `dspr` at all, so its `cbon` "1" has no effect. A blank `ip` becomes 0, while a blank `sup`
    // stays as ten blanks.
    const std::u16string expected =
        u"<lsprv>"
        u"<sprce><spream><idspr>" +
        idspr + u"<cn>UR</cn><cspr>" + Blanks(4) +
        u"</cspr><ccc>  </ccc>"
        u"<locat><cd>28</cd><cmc>0</cmc></locat></idspr>"
        u"<dspr><modl>012</modl><tspr> "
        u"</tspr><ip>5</ip><ssp>0000000100</ssp><bspr><cbspr>1</cbspr><efb>1995</efb>"
        u"</bspr></dspr></spream><movam><tmov>A</tmov></movam></sprce>"
        u"<sprce><spreb>" +
        blankIdspr +
        u"</spreb><movb><tmov>B</tmov></movb></sprce>"
        u"<sprce><spream>" +
        blankIdspr + u"<dspr><car>C2</car><tspr> </tspr><ip>0</ip><ssp>" + Blanks(10) +
        u"</ssp></dspr></spream><movam><tmov>M</tmov></movam></sprce>"
        u"</lsprv>";
    EXPECT_EQ(Element(out, u"lsprv"), expected) << Narrow(out);
    EXPECT_EQ(Element(MapFinca({BienInmueble(u"@13#@14#@1515#@15#", {{u"tm", u"X"}})}), u"lsprv"), u"");
}

// The shares of each REPARTO record joined with the FINCA group's constructions by `noec`: with a blank
// `cc` the constructions without "L" second in `cmr` first, then those with it; with a `cc` all of them.
TEST(FinentradaVLists, ApportionmentListJoinsSharesWithConstructions) {
    // The 10-character lines are shares belonging to the REPARTO head above them: four characters
    // of code, then six of percentage. The "0L1" construction comes before the "012" one on
    // purpose, so the expected order can't come from input order alone.
    const std::u16string out = MapFinca({
        Construccion(u"@13#@14#", {{u"noec", u"0001"}, {u"cmr", u"0L1"}}),
        Construccion(u"", {{u"noec", u"0001"}, {u"cmr", u"012"}}),
        Construccion(u"", {{u"noec", u"0002"}, {u"cmr", u"0L1"}}),
        BienInmueble(u"@1515#@15#", {{u"tm", u"X"}}),
        Reparto(u"@47#@48#@49#@16#",
                {{u"tmov", u"A"}, {u"noec", u"0001"}, {u"pc1", u"1234567"}, {u"cd", u"09"}}),
        u"0100125500",
        u"0200000000",
        Reparto(u"@16#", {{u"tmov", u"B"}, {u"noec", u"0001"}, {u"cc", u"01"}}),
        u"0300050000",
        Reparto(u"@16#", {{u"tmov", u"A"}, {u"noec", u"0009"}}),
        u"0400050000",
        Reparto(u"@16#", {{u"tmov", u"a"}}),
    });
    const std::u16string blankPc = u"<pc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2></pc>";
    const std::u16string locat0 = u"<locat><cd>0</cd><cmc>0</cmc></locat>";
    // For the first REPARTO, construction "012" gives both shares as `irepc`, then "0L1" gives
    // both as `irepl`; "0002" doesn't match. Share 0100125500 splits into 0100 and "125,500", and
    // a zero percentage drops `pctrep`. With `cc` "01" the single share 0300 appears twice, once
    // per matching construction, without its percentage. `noec` "0009" matches nothing and leaves
    // an empty `lerep`.
    const std::u16string expected =
        u"<lreparv>"
        u"<reparce><repaream><idrepcat><pc><pc1>1234567</pc1><pc2>" +
        Blanks(7) +
        u"</pc2></pc>"
        u"<ner><noec>0001</noec><lerep>"
        u"<irepc><car>0100</car><pctrep>125,500</pctrep></irepc><irepc><car>0200</car></irepc>"
        u"<irepl><noec>0100</noec><pctrep>125,500</pctrep></irepl><irepl><noec>0200</noec></irepl>"
        u"</lerep></ner><locat><cd>9</cd><cmc>0</cmc></locat></idrepcat></repaream>"
        u"<movam><tmov>A</tmov></movam></reparce>"
        u"<reparce><repareb><idrepcat>" +
        blankPc +
        u"<ner><cspr>0001</cspr><ccc>01</ccc><lcrep>"
        u"<irepc><car>0300</car></irepc><irepc><car>0300</car></irepc></lcrep></ner>" +
        locat0 +
        u"</idrepcat></repareb><movb><tmov>B</tmov></movb></reparce>"
        u"<reparce><repaream><idrepcat>" +
        blankPc + u"<ner><noec>0009</noec><lerep/></ner>" + locat0 +
        u"</idrepcat></repaream><movam><tmov>A</tmov></movam></reparce>"
        u"<reparce/>"
        u"</lreparv>";
    EXPECT_EQ(Element(out, u"lreparv"), expected) << Narrow(out);
    EXPECT_EQ(Element(MapFinca({BienInmueble(u"@13#@14#@1515#@15#", {{u"tm", u"X"}})}), u"lreparv"), u"");
}

// The lists of `elemv` in schema order, each after the ones before it.
TEST(FinentradaVLists, ElemvHoldsItsListsInSchemaOrder) {
    const std::u16string out = MapFinca({
        Suelo(),
        Unidad(u"@13#"),
        Construccion(u"@14#"),
        BienInmueble(u"@1515#@15#", {{u"tm", u"A"}}),
        Reparto(u"@47#@48#@49#@16#", {{u"tmov", u"A"}}),
        Cultivo(u"@17#", {{u"tmov", u"A"}}),
    });
    size_t at = 0;
    // `fincacev` is searched without its closing bracket, so the match doesn't depend on what
    // follows the name.
    for (std::u16string_view list :
         {u"<fincacev", u"<lsuelov>", u"<lucv>", u"<lbicenv>", u"<lconsv>", u"<lsprv>", u"<lreparv>"}) {
        const size_t found = out.find(list, at);
        EXPECT_NE(found, std::u16string::npos) << Narrow(list) << "\n" << Narrow(out);
        // The position moves only on a hit, so one absent list is reported once and the later ones
        // are still checked from the last place found.
        if (found != std::u16string::npos) at = found;
    }
}

// Each case breaks one field and expects the exact text of the conversion error, including the
// quoted input. In the second, `itr` "1" asks for the year while `ar` is blank, so four blanks are
// quoted. The fourth shows that a "B" crop still converts its `cd`.
TEST(FinentradaVLists, FailuresCarryTheRuntimeMessage) {
    struct Case {
        std::vector<std::u16string> records;
        std::u16string message;
    } cases[] = {
        {{Construccion(u"@13#@14#", {{u"tmov", u"A"}, {u"spt", u"15X"}})},
         u"'15X' could not be parsed as double"},
        {{Construccion(u"@13#@14#", {{u"tmov", u"A"}, {u"itr", u"1"}})},
         u"'    ' could not be parsed as dateTime"},
        {{BienInmueble(u"@13#@14#@1515#@15#", {{u"tm", u"X"}}),
          Cultivo(u"@16#@17#", {{u"tmov", u"A"}, {u"cbon", u"1"}, {u"efbon", u"19X5"}})},
         u"'19X5' could not be parsed as double"},
        {{BienInmueble(u"@13#@14#@1515#@15#", {{u"tm", u"X"}}),
          Cultivo(u"@16#@17#", {{u"tmov", u"B"}, {u"cd", u"0X"}})},
         u"'0X' could not be parsed as long"},
        {{BienInmueble(u"@13#@14#@1515#@15#", {{u"tm", u"X"}}),
          Reparto(u"@47#@48#@49#@16#", {{u"tmov", u"A"}, {u"cd", u"X"}})},
         u"'X' could not be parsed as long"},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> body{Expediente(u"V"), Finca({{u"tmov", u"X"}})};
        body.insert(body.end(), c.records.begin(), c.records.end());
        // Calls `MapBodyGroup` through `FailureOf`, since `MapFinca` returns only output and would
        // not give the message to compare.
        EXPECT_EQ(FailureOf(GroupFile(body), MapBodyGroup), c.message) << Narrow(c.message);
    }
}

}  // namespace
}  // namespace finentrada
