/*
 * Builds groups of records, runs them through the "V" branch and compares the XML written for BIEN
 * INMUEBLE records with exact expected text. Most tests go through `MapProperties`, which puts the
 * records under test behind a fixed EXPEDIENTE and FINCA, and then cut one element out of the
 * result by name. The rule tables share `CheckRules`, where an empty expected text means that the
 * element is absent. The failure table assembles the same kind of group but compares the error
 * message, and one test runs `Lsf()` directly on a node tree built by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/slot_store.h"
#include "converters/finentrada/mapping/finentrada_tables.h"
#include "converters/finentrada/mapping/v_branch_test_support.h"
#include "platform/testing/files/test_files.h"

namespace finentrada {
namespace {

using namespace testing;

// The first BIEN INMUEBLE of a FINCA group follows its FINCA record; the others follow a BIEN INMUEBLE or
// one of its records.
constexpr std::u16string_view kFirst = u"@13#@14#@1515#@15#";
constexpr std::u16string_view kNext = u"@47#@48#@49#@15#";

// Returns the XML of one group made of a "V" EXPEDIENTE, one FINCA and then `records` in the order
// given. The movement of the FINCA matters to the callers: with "A" the FINCA would write its own
// `dt`, `lors` and `lorus` into the same output, and a lookup by element name could hit those
// instead of the ones of the BIEN INMUEBLE.
std::u16string MapProperties(const std::vector<std::u16string>& records) {
    std::vector<std::u16string> body{Expediente(u"V"), Finca({{u"tmov", u"X"}})};
    body.insert(body.end(), records.begin(), records.end());
    return MapGroup(body);
}

// The direct children of `lbicenv`, by name.
std::vector<std::u16string> EntryKinds(const std::u16string& xml) {
    // Steps from one direct child to the next by adding the length of the whole child element, so
    // elements nested inside an entry are not counted. The result is empty both when the list is
    // missing and when it is `<lbicenv/>`: in the second case `at` starts at 9, the index of the
    // final `>`, and the loop does not run.
    std::vector<std::u16string> kinds;
    const std::u16string list = Element(xml, u"lbicenv");
    size_t at = std::u16string(u"<lbicenv>").size();
    // The closing tag of the list also begins with `<`, so the character after it has to be
    // checked to stop there. Reading `list[at + 1]` is valid even when `at` is the last index,
    // because a string yields a null character at its size.
    while (at < list.size() && list[at] == u'<' && list[at + 1] != u'/') {
        // Searching for either character ends the name correctly for an opened child and for a
        // self-closed one such as `<bij/>`.
        const size_t end = list.find_first_of(u">/", at);
        const std::u16string name = list.substr(at + 1, end - at - 1);
        kinds.push_back(name);
        at += Element(list, name, at).size();
    }
    return kinds;
}

// The passes, not the input order, decide the order of the kinds; a type outside the six gives nothing.
TEST(FinentradaBienInmueble, ThreePassesOverTheRecords) {
    // "A" and "F" give `bicec`, "M" gives `bij` and "B" gives `biccb`. The input order 1 to 6 is
    // A, M, B, F, b, B, so a mapping that followed the input would put 2 before 4. The numbers in
    // `pc1` identify the records in the output.
    const std::u16string out = MapProperties({
        BienInmueble(kFirst, {{u"tm", u"A"}, {u"pc1", u"1"}}),
        BienInmueble(kNext, {{u"tm", u"M"}, {u"pc1", u"2"}}),
        SituacionFinal(),
        BienInmueble(kNext, {{u"tm", u"B"}, {u"pc1", u"3"}}),
        SituacionFinal(),
        BienInmueble(kNext, {{u"tm", u"F"}, {u"pc1", u"4"}}),
        BienInmueble(kNext, {{u"tm", u"b"}, {u"pc1", u"5"}}),
        BienInmueble(kNext, {{u"tm", u"B"}, {u"pc1", u"6"}}),
    });
    EXPECT_EQ(EntryKinds(out), (std::vector<std::u16string>{u"bicec", u"bicec", u"bij", u"biccb", u"biccb"}))
        << Narrow(out);
    // The kinds alone would not show which record became which entry, so the `pc1` values are
    // searched as well. Each search begins where the previous value was found, which makes a value
    // in the wrong place fail even though it exists somewhere in the output.
    const std::u16string order = u"<pc1>1</pc1>|<pc1>4</pc1>|<pc1>2</pc1>|<pc1>3</pc1>|<pc1>6</pc1>";
    size_t at = 0;
    for (size_t from = 0, to; from < order.size(); from = to + 1) {
        to = order.find(u'|', from);
        if (to == std::u16string::npos) to = order.size();
        const size_t found = out.find(order.substr(from, to - from), at);
        ASSERT_NE(found, std::u16string::npos) << Narrow(order.substr(from, to - from));
        at = found;
    }
    // Record 5 has the type "b" in lower case: the types are compared exactly, and this record
    // leaves no trace in any pass.
    EXPECT_EQ(out.find(u"<pc1>5</pc1>"), std::u16string::npos);

    // Only records of other types: an empty list; no BIEN INMUEBLE record: no list.
    EXPECT_EQ(Element(MapProperties({BienInmueble(kFirst, {{u"tm", u" "}})}), u"lbicenv"), u"<lbicenv/>");
    EXPECT_EQ(Element(MapProperties({}), u"lbicenv"), u"");
}

// A BIEN INMUEBLE record of blanks of type "A": its identification, the rural location and the movement.
TEST(FinentradaBienInmueble, BlankBicec) {
    const std::u16string out = MapProperties({BienInmueble(kFirst, {{u"tm", u"A"}})});
    // Blank text leaves keep the full width of their field, and the codes written as numbers
    // become 0. With no street data the location takes the `lors` form, and `idad`, `debi` and
    // `inft` are absent because nothing in them has content. The comparison covers the whole
    // element, so an extra or reordered child fails too.
    const std::u16string expected =
        u"<bicec><bi><idcat><cn>  </cn><rc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2><car>" +
        Blanks(4) +
        u"</car><cc1> </cc1><cc2> </cc2></rc><locat><cd>0</cd><cmc>0</cmc></locat></idcat>"
        u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" +
        Blanks(25) + u"</np><nm>" + Blanks(40) + u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>" +
        Blanks(5) + u"</cpa></cpp><npa>" + Blanks(30) + u"</npa><cpaj>" + Blanks(5) +
        u"</cpaj></lorus></lors></locs></dt></bi>"
        u"<mov><tmov>A</tmov></mov></bicec>";
    EXPECT_EQ(Element(out, u"bicec"), expected) << Narrow(out);
}

// A `bij` that reaches every part: registry number, urban location, economic data, a representative,
// the tax data, a holder with its date, a community of property and an initial situation.
TEST(FinentradaBienInmueble, PopulatedBij) {
    // The values are chosen so that each conversion shows. `cd` "08" becomes 8 and `od` "001"
    // becomes 1, while `car` "0001" stays as text. Implied decimals keep their leading zeros:
    // `pvc` "000000012345" has ten integer digits and two decimals and gives 0000000123,45, and
    // `cpt` "015500000" splits into three and six as 015,500000. The holder's `nif` of zeros and
    // `anif` "0" are expected to vanish.
    const std::u16string out = MapProperties({
        BienInmueble(kFirst, {{u"tm", u"R"},
                              {u"cd", u"08"},
                              {u"cmc", u"019"},
                              {u"cn", u"UR"},
                              {u"pc1", u"1234567"},
                              {u"pc2", u"AB1234C"},
                              {u"car", u"0001"},
                              {u"cc1", u"D"},
                              {u"cc2", u"E"},
                              {u"cp", u"07"},
                              {u"cpine", u"28"},
                              {u"cmine", u"079"},
                              {u"cmc2", u"045"},
                              {u"tvp", u"CL"},
                              {u"nvp", u"MAYOR"},
                              {u"cvp", u"00012"},
                              {u"pvc", u"000000012345"},
                              {u"cpt", u"015500000"},
                              {u"imp", u"000000012345"},
                              {u"pvb", u"0"}}),
        SituacionFinal({{u"cder", u"01"},
                        {u"pct", u"10000"},
                        {u"od", u"001"},
                        {u"nif", u"000000000"},
                        {u"anif", u"0"},
                        {u"nom", u"LUIS"},
                        {u"faja", u"2008"},
                        {u"fajm", u"11"},
                        {u"fajd", u"06"}}),
        Comunidad(u"@47#", {{u"nif", u"B12345678"}}),
        Representante(u"@48#", {{u"nom", u"ANA"}}),
        SituacionInicial(u"@49#", {{u"cder", u"02"}, {u"pct", u"100"}}),
    });
    // The start of a `df` without address data, shared by the representative, the holder and the
    // community. It leaves `df` open on purpose: the representative closes it at once, whereas the
    // other two add a `pos` first. A closing tag here would break those two.
    const std::u16string skeletonDf = u"<loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" + Blanks(25) +
                                      u"</np><nm>" + Blanks(40) + u"</nm><dir><tv>" + Blanks(5) +
                                      u"</tv><nv>" + Blanks(25) + u"</nv></dir>";
    // `pct` "100" in the initial situation gives `100,` because only the three integer positions
    // are filled, while the holder's "10000" gives 100,00. `cvb` is written as 0 although `pvb` is
    // "0", since `imp` has content and opens the group. The date is joined from `faja`, `fajm` and
    // `fajd`.
    const std::u16string expected =
        u"<bij><bi>"
        u"<idcat><cn>UR</cn><rc><pc1>1234567</pc1><pc2>AB1234C</pc2><car>0001</car><cc1>D</cc1><cc2>E</cc2></"
        u"rc>"
        u"<locat><cd>8</cd><cmc>19</cmc></locat></idcat>"
        u"<idad><nfr><rp><cp>07</cp><crp>   </crp></rp><sc>  </sc><fr>" +
        Blanks(6) +
        u"</fr></nfr></idad>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>45</cmc><np>" +
        Blanks(25) + u"</np><nm>" + Blanks(40) +
        u"</nm><locs><lous><lourb><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv></dir></lourb></lous></locs></"
        u"dt>"
        u"<debi><pvd>0000000123,45</pvd><cpt>015,500000</cpt></debi>"
        u"<rep><idr><nif>" +
        Blanks(9) + u"</nif><nom>ANA</nom></idr><df>" + skeletonDf +
        u"</df></rep>"
        u"</bi>"
        u"<inft><dcbl><vb>0000000123,45</vb><cvb>0</cvb></dcbl></inft>"
        u"<mov><tmov>R</tmov></mov>"
        u"<lsf><ltit><tit><der><cdr>01</cdr><pct>100,00</pct></der><ord>1</ord><idpa><nom>LUIS</nom></idpa>"
        u"<df>" +
        skeletonDf + u"<pos><dp>" + Blanks(5) +
        u"</dp></pos></df><faj>2008-11-06</faj></tit></ltit>"
        u"<lcbi><cbi><idcbf><nifcb>B12345678</nifcb><nomcb>" +
        Blanks(60) + u"</nomcb></idcbf><df>" + skeletonDf + u"<pos><dp>" + Blanks(5) +
        u"</dp></pos></df></cbi></lcbi></lsf>"
        u"<lsi><tit><der><cdr>02</cdr><pct>100,</pct></der><idpa><nom>" +
        Blanks(60) +
        u"</nom></idpa></tit></lsi>"
        u"</bij>";
    EXPECT_EQ(Element(out, u"bij"), expected) << Narrow(out);
}

// One row of a rule table: the records to map, the name of the element to cut from the output and
// its full expected text, tags included. An element that is present but empty has to be given as
// `<x/>`, since "" stands for absence.
struct RuleCase {
    const char* what;
    std::vector<std::u16string> records;
    std::u16string element;
    std::u16string expected;  // "" when left out
};

// Runs every row in a fresh group of its own, so rows cannot influence each other. A mismatch does
// not stop the loop, and the trace names the row that failed.
void CheckRules(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string out = MapProperties(c.records);
        EXPECT_EQ(Element(out, c.element), c.expected) << Narrow(out);
    }
}

TEST(FinentradaBienInmueble, IdentificationLocationAndEconomicRules) {
    const std::u16string a = u"A";
    // Zero and blank are not interchangeable here. `bq` "0" opens `loint`, but `cp` "00" opens
    // nothing by itself and is copied as it is once `secc` opens `nfr`. `imp` of zeros is written
    // when `pvb` is "1" and disappears with `inft` when `pvb` is "0". A left-aligned `imp` "12345"
    // fills only integer positions, so it gives `12345,` and not 123,45.
    CheckRules({
        {"idad from idayun alone",
         {BienInmueble(kFirst, {{u"tm", a}, {u"cp", u"00"}, {u"idayun", u"0001"}})},
         u"idad",
         u"<idad><iia>0001</iia></idad>"},
        {"cp, secc and idayun without content",
         {BienInmueble(kFirst, {{u"tm", a}, {u"secc", u"00"}})},
         u"idad",
         u""},
        {"secc alone makes nfr, cp written as it is",
         {BienInmueble(kFirst, {{u"tm", a}, {u"cp", u"00"}, {u"secc", u"05"}, {u"nsubf", u"000100"}})},
         u"nfr",
         u"<nfr><rp><cp>00</cp><crp>   </crp></rp><sc>05</sc><fr>" + Blanks(6) +
             u"</fr><sfr>000100</sfr></nfr>"},
        {"lors with only dm: lourb with dm alone",
         {BienInmueble(kFirst, {{u"tm", a}, {u"dm", u"05"}})},
         u"lors",
         u"<lors><lorus><cpp><cpo>   </cpo><cpa>" + Blanks(5) + u"</cpa></cpp><npa>" + Blanks(30) +
             u"</npa><cpaj>" + Blanks(5) + u"</cpaj></lorus><lourb><dm>05</dm></lourb></lors>"},
        {"a bq of one zero is content",
         {BienInmueble(kFirst, {{u"tm", a}, {u"bq", u"0"}})},
         u"lourb",
         u"<lourb><loint><bq>0</bq></loint></lourb>"},
        {"lous with cpol: lorus with its own tests",
         {BienInmueble(kFirst, {{u"tm", a}, {u"tvp", u"CL"}, {u"cpol", u"001"}, {u"cparaj", u"00000"}})},
         u"lorus",
         u"<lorus><cpp><cpo>001</cpo><cpa>" + Blanks(5) + u"</cpa></cpp></lorus>"},
        {"only opv",
         {BienInmueble(kFirst, {{u"tm", a}, {u"opv", u"1"}})},
         u"debi",
         u"<debi><opvd>1</opvd></debi>"},
        {"eight fields without content",
         {BienInmueble(kFirst, {{u"tm", a},
                                {u"pvc", u"000000000000"},
                                {u"afv", u"0000"},
                                {u"opv", u"0"},
                                {u"cpt", u"000000000"}})},
         u"debi",
         u""},
        {"pav and afv",
         {BienInmueble(kFirst,
                       {{u"tm", a}, {u"pav", u"000000000001"}, {u"afv", u"2001"}, {u"noedo", u"0012"}})},
         u"debi",
         u"<debi><pav>0000000000,01</pav><afv>2001</afv><noe>0012</noe></debi>"},
        {"imp blank, pvb a letter",
         {BienInmueble(kFirst, {{u"tm", a}, {u"pvb", u"M"}})},
         u"inft",
         u"<inft><dcbl><cvb>M</cvb></dcbl></inft>"},
        {"imp of twelve zeros with a pvb: vb all the same",
         {BienInmueble(kFirst, {{u"tm", a}, {u"imp", u"000000000000"}, {u"pvb", u"1"}})},
         u"vb",
         u"<vb>0000000000,00</vb>"},
        {"imp left-aligned",
         {BienInmueble(kFirst, {{u"tm", a}, {u"imp", u"12345"}})},
         u"vb",
         u"<vb>12345,</vb>"},
        {"imp zero and pvb a zero",
         {BienInmueble(kFirst, {{u"tm", a}, {u"imp", u"000000000000"}, {u"pvb", u"0"}})},
         u"inft",
         u""},
    });
}

TEST(FinentradaBienInmueble, RepresentativeRules) {
    const std::u16string bi = BienInmueble(kFirst, {{u"tm", u"A"}});
    // What a representative without data writes once something has opened its `rep`, up to the end
    // of `dir`. `df` stays open so that a row can append `loint` or `pos` before closing it.
    const std::u16string skeleton =
        u"<idr><nif>" + Blanks(9) + u"</nif><nom>" + Blanks(60) +
        u"</nom></idr><df><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" + Blanks(25) +
        u"</np><nm>" + Blanks(40) + u"</nm><dir><tv>" + Blanks(5) + u"</tv><nv>" + Blanks(25) +
        u"</nv></dir>";
    // The rows separate fields that open `rep` from fields that merely appear in it. `km` "00125"
    // does not open it in the first row; in the last row `cmc (1)` "028" does, and the same `km`
    // is then written as 001,25. A zero `ac` is left out even when `cpos` opens the `pos` group.
    CheckRules({
        {"data only outside the guard gives no rep",
         {bi, Representante(u"@47#@48#", {{u"np", u"MADRID"},
                                          {u"nm", u"MADRID"},
                                          {u"nem", u"X"},
                                          {u"km", u"00125"},
                                          {u"nif", u"000000000"},
                                          {u"cmc (1)", u"000"}})},
         u"rep",
         u""},
        {"pu alone",
         {bi, Representante(u"@47#@48#", {{u"pu", u"001"}})},
         u"rep",
         u"<rep>" + skeleton + u"<loint><pu>001</pu></loint></df></rep>"},
        {"cpos with a zero ac",
         {bi, Representante(u"@47#@48#", {{u"cpos", u"28001"}, {u"ac", u"00000"}})},
         u"rep",
         u"<rep>" + skeleton + u"<pos><dp>28001</dp></pos></df></rep>"},
        {"cmc (1) and km",
         {bi, Representante(u"@47#@48#", {{u"cmc (1)", u"028"}, {u"km", u"00125"}})},
         u"df",
         u"<df><loine><cp>  </cp><cm>   </cm></loine><cmc>28</cmc><np>" + Blanks(25) + u"</np><nm>" +
             Blanks(40) + u"</nm><dir><tv>" + Blanks(5) + u"</tv><nv>" + Blanks(25) +
             u"</nv><km>001,25</km></dir></df>"},
    });
    // Two representatives that pass, with one between them that does not.
    const std::u16string out =
        MapProperties({bi, Representante(u"@47#@48#", {{u"nom", u"UNO"}}), Representante(u"", {}),
                       Representante(u"", {{u"nom", u"DOS"}})});
    const size_t one = out.find(u"<nom>UNO</nom>");
    const size_t two = out.find(u"<nom>DOS</nom>");
    // Both positions must be checked before they are compared: a missing DOS would give `npos`,
    // the largest value, and the comparison below would still hold.
    ASSERT_NE(one, std::u16string::npos);
    ASSERT_NE(two, std::u16string::npos);
    EXPECT_LT(one, two);
    // Two and not three: the blank record in the middle writes no `rep`, and it does not end the
    // walk over the records behind it.
    EXPECT_EQ(qx_testing::Count(out, u"<rep>"), 2u);
}

// The holder's date leaves out the default, a real 0001-01-01 included.
TEST(FinentradaBienInmueble, HolderRules) {
    const std::u16string bi = BienInmueble(kFirst, {{u"tm", u"I"}});
    // In the first row the month "13" would not make a valid date; a year of zeros is enough to
    // leave `faj` out, with no failure. The percentage behaves differently from the date: a blank
    // or zero `pct` is written as its default 000,00. In the community row `cmc` "007" goes
    // through the number conversion and gives 7, while `ac` "00012" stays as it is.
    CheckRules({
        {"year of zeros", {bi, SituacionFinal({{u"faja", u"0000"}, {u"fajm", u"13"}})}, u"faj", u""},
        {"the first day of year one",
         {bi, SituacionFinal({{u"faja", u"0001"}, {u"fajm", u"01"}, {u"fajd", u"01"}})},
         u"faj",
         u""},
        {"a blank pct is the default",
         {bi, SituacionFinal()},
         u"der",
         u"<der><cdr>  </cdr><pct>000,00</pct></der>"},
        {"iatit with ct alone",
         {bi, SituacionFinal({{u"nifcy", u"000000000"}, {u"ct", u"X"}})},
         u"iatit",
         u"<iatit><ct>X</ct></iatit>"},
        {"loint of a holder: pt is the second pl, pu the pt",
         {bi, SituacionFinal({{u"pl (1)", u"002"}, {u"pt", u"A"}})},
         u"loint",
         u"<loint><pt>002</pt><pu>A</pu></loint>"},
        {"no community: no lcbi", {bi, SituacionFinal()}, u"lcbi", u""},
        {"no initial situation: no lsi", {bi, SituacionFinal()}, u"lsi", u""},
        {"the community's municipality and its code",
         {bi, SituacionFinal(),
          Comunidad(u"@47#", {{u"nmun", u"MADRID"}, {u"cmc", u"007"}, {u"ac", u"00012"}})},
         u"cbi",
         u"<cbi><idcbf><nifcb>" + Blanks(9) + u"</nifcb><nomcb>" + Blanks(60) +
             u"</nomcb></idcbf><df><loine><cp>  </cp><cm>   </cm></loine><cmc>7</cmc><np>" + Blanks(25) +
             u"</np><nm>MADRID</nm><dir><tv>" + Blanks(5) + u"</tv><nv>" + Blanks(25) +
             u"</nv></dir><pos><dp>" + Blanks(5) + u"</dp><ac>00012</ac></pos></df></cbi>"},
        {"an initial situation's nif of zeros",
         {bi, SituacionFinal(),
          SituacionInicial(u"@47#@48#@49#", {{u"nif", u"000000000"}, {u"anif", u"S"}, {u"pct", u"00000"}})},
         u"lsi",
         u"<lsi><tit><der><cdr>  </cdr><pct>000,00</pct></der><idpa><anif>S</anif><nom>" + Blanks(60) +
             u"</nom></idpa></tit></lsi>"},
    });
}

// A holder whose year is not zero but whose month node is missing (no syntax gives such a record) has no
// date: nothing is written, never a date of another record.
TEST(FinentradaBienInmueble, AHolderWithoutItsMonthHasNoDate) {
    // The tree is built by hand because a record read from text would have the `fajm` node, at
    // least with blanks in it. The complete holder comes first on purpose: if parts of its date
    // stayed in the slots of `state`, they would show up in the second `tit`. The node names have
    // to match those the walk of `Lsf()` looks for.
    quorix::mapping::testing::TestTree tree;
    quorix::text::CTextNode* group = tree.Add(tree.Top(), u"Split once (1)");
    quorix::text::CTextNode* level = tree.Add(group, u"Split once");
    tree.Record(level, u"SITUACI\u00D3N FINAL", {{u"faja", u"2008"}, {u"fajm", u"11"}, {u"fajd", u"06"}});
    tree.Record(level, u"SITUACI\u00D3N FINAL", {{u"faja", u"2009"}, {u"fajd", u"06"}});
    std::string label;
    quorix::mapping::SlotStore state(kSlotCounts, label);
    const std::u16string out = quorix::mapping::testing::RunToText(Lsf(), group, state);
    // A missing node differs from a blank one. `der`, `idpa` and the groups of `df` come out empty
    // here, whereas a holder record of blanks writes its leaves with blanks or defaults in them.
    EXPECT_EQ(out,
              u"<lsf><ltit><tit><der/><idpa/><df><loine/><dir/><pos/></df><faj>2008-11-06</faj></tit>"
              u"<tit><der/><idpa/><df><loine/><dir/><pos/></df></tit></ltit></lsf>")
        << Narrow(out);
}

// Movement "B": the identification and the movement alone, whatever else the record and its group hold.
TEST(FinentradaBienInmueble, MovementBGivesBiccb) {
    // `imp` "1" would open `inft` and the holder would open `lsf` under a type that gives the full
    // data. The whole list is compared, so either of them appearing beside the identification
    // would fail.
    const std::u16string out =
        MapProperties({BienInmueble(kFirst, {{u"tm", u"B"}, {u"cd", u"08"}, {u"imp", u"1"}}),
                       SituacionFinal({{u"nom", u"X"}})});
    const std::u16string expected =
        u"<lbicenv><biccb><bi><idcat><cn>  </cn><rc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
        u"</pc2><car>" + Blanks(4) +
        u"</car><cc1> </cc1><cc2> </cc2></rc><locat><cd>8</cd><cmc>0</cmc></locat></idcat></bi>"
        u"<mov><tmov>B</tmov></mov></biccb></lbicenv>";
    EXPECT_EQ(Element(out, u"lbicenv"), expected) << Narrow(out);
}

// The type named in the message tells which conversion met the bad value: `cp` fails in a numeric
// content test as double, `cmc` in the long writer, `afv` as a date. The holder's date is joined
// before it is parsed, so a blank month shows as '2008-  -06'. The last row shows that type "B"
// still converts the codes of its identification.
TEST(FinentradaBienInmueble, FailuresCarryTheRuntimeMessage) {
    const std::u16string bi = BienInmueble(kFirst, {{u"tm", u"A"}});
    struct Case {
        std::vector<std::u16string> records;
        std::u16string message;
    } cases[] = {
        {{BienInmueble(kFirst, {{u"tm", u"A"}, {u"imp", u"ABC"}})}, u"'ABC' could not be parsed as double"},
        {{BienInmueble(kFirst, {{u"tm", u"A"}, {u"cp", u"0X"}})}, u"'0X' could not be parsed as double"},
        {{BienInmueble(kFirst, {{u"tm", u"A"}, {u"cmc", u"0X9"}})}, u"'0X9' could not be parsed as long"},
        {{BienInmueble(kFirst, {{u"tm", u"A"}, {u"afv", u"208"}})}, u"'208' could not be parsed as dateTime"},
        {{BienInmueble(kFirst, {{u"tm", u"A"}, {u"tvp", u"CL"}, {u"pnp", u"X"}})},
         u"'X' could not be parsed as double"},
        {{bi, Representante(u"@47#@48#", {{u"cpos", u"2800X"}})}, u"'2800X' could not be parsed as double"},
        {{BienInmueble(kFirst, {{u"tm", u"A"}}), SituacionFinal({{u"faja", u"2008"}, {u"fajd", u"06"}})},
         u"'2008-  -06' could not be parsed as dateTime"},
        {{BienInmueble(kFirst, {{u"tm", u"A"}}), SituacionFinal({{u"od", u"0X1"}})},
         u"'0X1' could not be parsed as long"},
        {{BienInmueble(kFirst, {{u"tm", u"B"}, {u"cmc", u"ABC"}})}, u"'ABC' could not be parsed as long"},
    };
    for (const Case& c : cases) {
        // The group is put together here rather than in `MapProperties`, because the check needs
        // the input text itself: `FailureOf` runs `MapBodyGroup` on it and yields the message
        // instead of the XML.
        std::vector<std::u16string> body{Expediente(u"V"), Finca({{u"tmov", u"X"}})};
        body.insert(body.end(), c.records.begin(), c.records.end());
        EXPECT_EQ(FailureOf(GroupFile(body), MapBodyGroup), c.message) << Narrow(c.message);
    }
}

}  // namespace
}  // namespace finentrada
