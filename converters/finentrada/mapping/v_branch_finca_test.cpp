/*
 * Checks the "V" branch from the choice of branch down to the FINCA record and its lists of SUELO
 * and UNIDAD CONSTRUCTIVA records. Each test builds a group that starts with an EXPEDIENTE, maps
 * it with `MapGroup` and compares either the number of certain elements or the exact text of one
 * element. Blank records fix what is written without any data, populated ones fix the order and
 * the conversions, and a table varies a few fields at a time. The last test feeds values that
 * cannot be converted and compares the message of the failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finentrada/mapping/v_branch_test_support.h"
#include "platform/testing/files/test_files.h"

namespace finentrada {
namespace {

using namespace testing;

using qx_testing::Count;

// `tinter` chooses the branch, compared exactly; every expediente gets its `lelem`.
TEST(FinentradaVBranch, TinterChoosesTheBranchOfEveryFincaGroup) {
    // Three FINCA groups show that the choice made from the EXPEDIENTE holds for every group below
    // it, not just for the first.
    const std::vector<std::u16string> fincas = {Finca({{u"tmov", u"X"}}), Finca({{u"tmov", u"X"}}),
                                                Finca({{u"tmov", u"X"}})};
    struct Case {
        std::u16string tinter;
        size_t elemv;
        size_t elemf;
    } cases[] = {{u"V", 3, 0}, {u"F", 0, 3}, {u"v", 0, 0}, {u" ", 0, 0}, {u"R", 0, 0}};
    // The counted texts leave out the closing `>`, so an element counts whether it has content or
    // is self-closed. For "v", " " and "R" both branch counts are 0 while `lelem` is still there
    // once: an unknown `tinter` drops the groups but not their container.
    for (const Case& c : cases) {
        std::vector<std::u16string> body{Expediente(c.tinter)};
        body.insert(body.end(), fincas.begin(), fincas.end());
        const std::u16string out = MapGroup(body);
        EXPECT_EQ(Count(out, u"<elemv"), c.elemv) << Narrow(out);
        EXPECT_EQ(Count(out, u"<elemf"), c.elemf) << Narrow(out);
        EXPECT_EQ(Count(out, u"<lelem"), 1u);
    }
    // An expediente without FINCA groups has an empty `lelem`; the second expediente of a group keeps its
    // own branch.
    const std::u16string two = MapGroup({Expediente(u"V"), Expediente(u"F"), Finca({{u"tmov", u"F"}})});
    // The FINCA follows the second EXPEDIENTE and belongs to that one. The searched text pins the
    // first `uden` down: its `lelem` is empty and it closes before the next one opens. With "F" on
    // the second, a branch taken from the first EXPEDIENTE would give one `elemv` and no `elemf`,
    // the reverse of what is expected.
    EXPECT_NE(two.find(u"</exp><lelem/></uden><uden>"), std::u16string::npos) << Narrow(two);
    EXPECT_EQ(Count(two, u"<elemv"), 0u);
    EXPECT_EQ(Count(two, u"<elemf"), 1u);
}

// A FINCA record of blanks with movement "A": the fixed groups and the location's rural form.
TEST(FinentradaVBranch, BlankFincaOfMovementA) {
    const std::u16string out = MapGroup({Expediente(u"V"), Finca({{u"tmov", u"A"}})});
    // `pc1` and `pc2` are written with their blanks, but a blank `bice` leaves `cn` out
    // altogether. `rbice`, `dff` and `dval` are absent as well, since none of their fields has
    // content. The codes `cd` and `cmc` become 0 through the number conversion, while `cp` and
    // `cm` under `loine` stay blank text.
    const std::u16string expected =
        u"<elemv><fincacev><fincaeam>"
        u"<idfcat><pc><pc1>" +
        Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
        u"</pc2></pc>"
        u"<locat><cd>0</cd><cmc>0</cmc></locat></idfcat>"
        u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" +
        Blanks(25) + u"</np><nm>" + Blanks(40) + u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>" +
        Blanks(5) + u"</cpa></cpp><npa>" + Blanks(30) + u"</npa><cpaj>" + Blanks(5) +
        u"</cpaj></lorus></lors></locs></dt>"
        u"</fincaeam><movam><tmov>A</tmov></movam></fincacev></elemv>";
    EXPECT_EQ(Element(out, u"elemv"), expected) << Narrow(out);
}

// Every part of `fincaeam` with content: the reference cut from `rcbice`, the urban location, surfaces,
// coordinates and valuation data.
TEST(FinentradaVBranch, PopulatedFincaOfMovementM) {
    // Several zeros are here to separate the rules. `bq` "0" and `imr` "0" count as content and
    // are written, while `nem` "000", `pl` "0", `dm` "00", `czc` "00" and `iipvc` "0" are left
    // out. `rcbice` has 20 characters and is cut by position into 7, 7, 4, 1 and 1: 1234567,
    // AB1234C, 0001, D and E.
    const std::u16string out = MapGroup({Expediente(u"V"), Finca({{u"tmov", u"M"},
                                                                  {u"cd", u"05"},
                                                                  {u"cm", u"045"},
                                                                  {u"bice", u"01"},
                                                                  {u"pcat1", u"1234567"},
                                                                  {u"pcat2", u"AB1234C"},
                                                                  {u"cpine", u"28"},
                                                                  {u"np", u"MADRID"},
                                                                  {u"cmc", u"079"},
                                                                  {u"cmine", u"079"},
                                                                  {u"nm", u"MADRID"},
                                                                  {u"nem", u"000"},
                                                                  {u"cvp", u"00012"},
                                                                  {u"pnp", u"0012"},
                                                                  {u"pl", u"0"},
                                                                  {u"km", u"01250"},
                                                                  {u"bq", u"0"},
                                                                  {u"dne", u"DNE"},
                                                                  {u"cp", u"28001"},
                                                                  {u"dm", u"00"},
                                                                  {u"cmoa", u"003"},
                                                                  {u"czc", u"00"},
                                                                  {u"cpol", u"001"},
                                                                  {u"cpar", u"00002"},
                                                                  {u"npar", u"PARAJE"},
                                                                  {u"sup", u"0000000100"},
                                                                  {u"coorx", u"123456789"},
                                                                  {u"coory", u"0123456789"},
                                                                  {u"srs", u"EPSG"},
                                                                  {u"apv", u"1998"},
                                                                  {u"cfcvc", u"05"},
                                                                  {u"polcat", u"001"},
                                                                  {u"imr", u"0"},
                                                                  {u"iipvc", u"0"},
                                                                  {u"rcbice", u"1234567AB1234C0001DE"},
                                                                  {u"denbice", u"DESCRIPCION"}})});
    // `cvp` "00012" alone selects the urban form `lous`, with `tv` and `nvp` blank, and `cpol`
    // "001" adds the `lorus` inside it. The coordinates differ in width: `coorx` has seven integer
    // digits and gives 1234567,89, `coory` has eight and gives 01234567,89. Surfaces that were not
    // supplied appear as blanks because `sup` opens the whole `ssf`.
    const std::u16string expected =
        u"<fincacev><fincaeam>"
        u"<idfcat><cn>01</cn><pc><pc1>1234567</pc1><pc2>AB1234C</pc2></pc><locat><cd>5</cd><cmc>45</cmc></"
        u"locat>"
        u"</idfcat>"
        u"<rbice><rc><pc1>1234567</pc1><pc2>AB1234C</pc2><car>0001</car><cc1>D</cc1><cc2>E</cc2></rc>"
        u"<desb>DESCRIPCION</desb></rbice>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>79</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<locs><lous><lourb><dir><cv>00012</cv><tv>" +
        Blanks(5) + u"</tv><nv>" + Blanks(25) +
        u"</nv><pnp>0012</pnp><km>012,50</km><td>DNE</td></dir><bl>0</bl><dp>28001</dp></lourb>"
        u"<lorus><cma>003</cma><cpp><cpo>001</cpo><cpa>00002</cpa></cpp><npa>PARAJE</npa></lorus></lous></"
        u"locs></dt>"
        u"<dff><ssf><ss>0000000100</ss><sct>" +
        Blanks(7) + u"</sct><ssr>" + Blanks(7) + u"</ssr><sbr>" + Blanks(7) + u"</sbr><sc>" + Blanks(7) +
        u"</sc></ssf>"
        u"<cen><coordx>1234567,89</coordx><coordy>01234567,89</coordy><srs>EPSG</srs></cen></dff>"
        u"<dval><aapv>1998</aapv><cfcvc>05</cfcvc><cpo>001</cpo><mr>0</mr></dval>"
        u"</fincaeam><movam><tmov>M</tmov></movam></fincacev>";
    EXPECT_EQ(Element(out, u"fincacev"), expected) << Narrow(out);
}

// Some groups hang on one field and others on a set. `dval` needs an `apv` that is not zero,
// whatever `cfcvc` holds; `cen` needs both coordinates and `srs` together; `rbice` opens with
// `rcbice` or `denbice`, and then writes the reference even when it is blank. For surfaces a value
// of zeros is content, so `sct` "0000000" alone writes all five leaves of `ssf`.
TEST(FinentradaVBranch, FincaRulesOneAtATime) {
    // `values` are the fields set on the one FINCA record of the row; the others stay blank. An
    // empty `expected` stands for an absent element, and an element without content has to be
    // written as `<fincacev/>`.
    struct Case {
        const char* what;
        Values values;
        std::u16string element;
        std::u16string expected;  // "" when left out
    } cases[] = {
        {"B: the identification only",
         {{u"tmov", u"B"}, {u"bice", u"00"}, {u"apv", u"1998"}},
         u"fincacev",
         u"<fincacev><fincaeb><idfcat><pc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
             u"</pc2></pc><locat><cd>0</cd><cmc>0</cmc></locat></idfcat></fincaeb><movb><tmov>B</tmov></movb>"
             u"</fincacev>"},
        {"I is full data", {{u"tmov", u"I"}}, u"movam", u"<movam><tmov>I</tmov></movam>"},
        {"a lower-case letter is no movement", {{u"tmov", u"a"}}, u"fincacev", u"<fincacev/>"},
        {"rcbice blank, denbice with text: the reference carries the blanks",
         {{u"tmov", u"A"}, {u"denbice", u"D"}},
         u"rbice",
         u"<rbice><rc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2><car>" + Blanks(4) +
             u"</car><cc1> </cc1><cc2> </cc2></rc><desb>D</desb></rbice>"},
        {"rcbice and denbice of zeros",
         {{u"tmov", u"A"}, {u"rcbice", u"00000"}, {u"denbice", u"0"}},
         u"rbice",
         u""},
        {"surfaces of zeros count as content",
         {{u"tmov", u"A"}, {u"sct", u"0000000"}},
         u"dff",
         u"<dff><ssf><ss>" + Blanks(10) + u"</ss><sct>0000000</sct><ssr>" + Blanks(7) + u"</ssr><sbr>" +
             Blanks(7) + u"</sbr><sc>" + Blanks(7) + u"</sc></ssf></dff>"},
        {"coordinates without srs", {{u"tmov", u"A"}, {u"coorx", u"1"}, {u"coory", u"1"}}, u"dff", u""},
        {"coorx of zeros",
         {{u"tmov", u"A"}, {u"coorx", u"000000000"}, {u"coory", u"1"}, {u"srs", u"S"}},
         u"dff",
         u""},
        {"apv of zeros leaves dval out",
         {{u"tmov", u"A"}, {u"apv", u"0000"}, {u"cfcvc", u"05"}},
         u"dval",
         u""},
        {"cfcvc of zeros",
         {{u"tmov", u"A"}, {u"apv", u"2001"}, {u"cfcvc", u"00"}, {u"iipvc", u"S"}},
         u"dval",
         u"<dval><aapv>2001</aapv><iipvc>S</iipvc></dval>"},
        {"cvp of zeros, tv and nvp blank: the rural form",
         {{u"tmov", u"A"}, {u"cvp", u"00000"}},
         u"lous",
         u""},
        {"tv of a zero and nvp of zeros count as blank",
         {{u"tmov", u"A"}, {u"tv", u"0"}, {u"nvp", u"000"}, {u"npar", u"P"}},
         u"lors",
         u"<lors><lorus><cpp><cpo>   </cpo><cpa>" + Blanks(5) + u"</cpa></cpp><npa>P</npa><cpaj>" +
             Blanks(5) + u"</cpaj></lorus></lors>"},
        {"lors with pnp: its lourb with the street",
         {{u"tmov", u"A"}, {u"pnp", u"0012"}},
         u"lourb",
         u"<lourb><dir><cv>" + Blanks(5) + u"</cv><tv>" + Blanks(5) + u"</tv><nv>" + Blanks(25) +
             u"</nv><pnp>0012</pnp></dir></lourb>"},
        {"lous with czc and cpol zero: no lorus whatever the rest holds",
         {{u"tmov", u"A"}, {u"tv", u"CL"}, {u"cmoa", u"003"}, {u"npar", u"P"}},
         u"lorus",
         u""},
        {"lous with czc: lorus",
         {{u"tmov", u"A"}, {u"tv", u"CL"}, {u"czc", u"05"}},
         u"lorus",
         u"<lorus><czc>05</czc><cpp><cpo>   </cpo><cpa>" + Blanks(5) + u"</cpa></cpp></lorus>"},
        {"nem of zeros", {{u"tmov", u"A"}, {u"nem", u"000"}}, u"nem", u""},
        {"km of zeros", {{u"tmov", u"A"}, {u"tv", u"CL"}, {u"km", u"00000"}}, u"km", u""},
    };
    // The form of the location decides what its rows can show. `tv` "0" and `nvp` "000" count as
    // blank and lead to `lors`, where `lorus` is written even without data. `tv` "CL" leads to
    // `lous`, where `lorus` needs `czc` or `cpol`, so `cmoa` and `npar` alone do not bring it out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string out = MapGroup({Expediente(u"V"), Finca(c.values)});
        EXPECT_EQ(Element(out, c.element), c.expected) << Narrow(out);
    }
}

// Three SUELO records: one list, one entry per record, the movement choosing its content.
TEST(FinentradaVBranch, SueloListByMovement) {
    // `lf` "01250" becomes 012,50 and `fond` "012" becomes 12. `vade` "125" gives 1,25, but
    // `vfacs` "1" fills just the integer position and gives `1,`. `ctv` "000" is content and `zv`
    // "00000" is not, so `fpon` holds the first without the second. The "B" record carries an `lf`
    // as well, to show that it is dropped.
    const std::u16string out =
        MapGroup({Expediente(u"V"), Finca({{u"tmov", u"X"}}),
                  Suelo({{u"tmov", u"A"},
                         {u"cd", u"08"},
                         {u"pc1", u"1234567"},
                         {u"lf", u"01250"},
                         {u"tf", u"01"},
                         {u"sups", u"0000100"},
                         {u"fond", u"012"},
                         {u"cv", u"01250"},
                         {u"ctv", u"000"},
                         {u"zv", u"00000"},
                         {u"zur", u"ZU"},
                         {u"vade", u"125"},
                         {u"vfacs", u"1"},
                         {u"iccdf", u"S"}}),
                  Suelo({{u"tmov", u"B"}, {u"lf", u"01250"}}), Suelo({{u"tmov", u"a"}})});
    // The identification of a SUELO record without data. Only the "B" entry uses it, since the
    // first record sets `pc1` and `cd` and spells its identification out.
    const std::u16string idBlank = u"<rsu><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2><subp>" +
                                   Blanks(4) + u"</subp></rsu><locat><cd>0</cd><cmc>0</cmc></locat>";
    // The third record has the movement "a", which matches neither guard. Its entry stays as
    // `<sueloce/>`: the entry element is built for every record and the guards sit inside it, so
    // the number of entries equals the number of records.
    const std::u16string expected =
        u"<lsuelov>"
        u"<sueloce><sueloeam><idsucat><rsu><pc1>1234567</pc1><pc2>" +
        Blanks(7) + u"</pc2><subp>" + Blanks(4) +
        u"</subp></rsu><locat><cd>8</cd><cmc>0</cmc></locat></idsucat>"
        u"<dfsu><fach><long>012,50</long><tipof>01</tipof></fach><sup>0000100</sup><fondo>12</fondo></dfsu>"
        u"<dvs><fpon><cvpv>01250</cvpv><ctvpv>000</ctvpv></fpon><zu>ZU</zu><ctv> </ctv>"
        u"<ccvs><nfach> </nfach><ilf> </ilf><ifir> </ifir><ide> </ide><isdm> </isdm><iit> </iit><ivpp> "
        u"</ivpp></ccvs>"
        u"<cccsc><vccad>1,25</vccad><iadf>S</iadf><vcccs>1,</vcccs><icce> </icce><iccunl> "
        u"</iccunl></cccsc></dvs>"
        u"</sueloeam><movam><tmov>A</tmov></movam></sueloce>"
        u"<sueloce><sueloeb><idsucat>" +
        idBlank +
        u"</idsucat></sueloeb><movb><tmov>B</tmov></movb></sueloce>"
        u"<sueloce/>"
        u"</lsuelov>";
    EXPECT_EQ(Element(out, u"lsuelov"), expected) << Narrow(out);
    // No SUELO record: no list at all.
    EXPECT_EQ(Element(MapGroup({Expediente(u"V"), Finca({{u"tmov", u"X"}})}), u"lsuelov"), u"");
}

// A blank record of movement "M", and one with the guarded groups' fields filled.
TEST(FinentradaVBranch, UnidadConstructivaList) {
    // The first record shows the minimum of a full entry: no `dt`, no `fpon`, but `ac` as 0000 and
    // `vcccs` as 0,00. In the second, `cpine` opens `dt` although `cmc2` is zero, `suc` of zeros
    // is written because it is not blank, and `ieac` "0" and `lf` "00000" disappear.
    const std::u16string out =
        MapGroup({Expediente(u"V"), Finca({{u"tmov", u"X"}}), Unidad(u"@13#", {{u"tmov", u"M"}}),
                  Unidad(u"", {{u"tmov", u"A"},
                               {u"cpine", u"28"},
                               {u"cmc2", u"000"},
                               {u"acons", u"1985"},
                               {u"ieac", u"0"},
                               {u"suc", u"0000000"},
                               {u"cucm", u"0007"},
                               {u"ctv", u"000"},
                               {u"vcccs", u"125"},
                               {u"km", u"01250"},
                               {u"lf", u"00000"}}),
                  Unidad(u"", {{u"tmov", u"B"}})});
    // None of the three records sets a field of the identification, so one text serves the two
    // full entries and the "B" entry alike.
    const std::u16string iducat = u"<iducat><ruc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
                                  u"</pc2><cuc>" + Blanks(4) +
                                  u"</cuc></ruc><cn>  </cn><locat><cd>0</cd><cmc>0</cmc></locat></iducat>";
    // Ends inside `ccvscuc`, right after `iccdf`, because the next leaf `vcccs` differs between
    // the two records: 0,00 for the blank one and 1,25 for "125". The uses below add the rest and
    // the closing tags.
    const std::u16string dvucFixed =
        u"<ccvsuc><nf> </nf><ilf> </ilf></ccvsuc><ccvcuc><ccec> </ccec></ccvcuc><ccvscuc><iccdf> </iccdf>";
    const std::u16string expected =
        u"<lucv>"
        u"<ucce><uceam>" +
        iducat + u"<dfuc><ac>0000</ac></dfuc><dvuc>" + dvucFixed +
        u"<vcccs>0,00</vcccs><iccsce> </iccsce><iccunl> </iccunl></ccvscuc></dvuc></uceam>"
        u"<movam><tmov>M</tmov></movam></ucce>"
        u"<ucce><uceam>" +
        iducat + u"<dt><loine><cp>28</cp><cm>   </cm></loine><cmc>0</cmc><np>" + Blanks(25) + u"</np><nm>" +
        Blanks(40) + u"</nm><lourb><dir><cv>" + Blanks(5) + u"</cv><tv>" + Blanks(5) + u"</tv><nv>" +
        Blanks(25) +
        u"</nv><km>012,50</km></dir></lourb></dt>"
        u"<dfuc><ac>1985</ac><so>0000000</so><cucm>0007</cucm></dfuc>"
        u"<dvuc><fpon><ctvpv>000</ctvpv></fpon>" +
        dvucFixed +
        u"<vcccs>1,25</vcccs><iccsce> </iccsce><iccunl> </iccunl></ccvscuc></dvuc></uceam>"
        u"<movam><tmov>A</tmov></movam></ucce>"
        u"<ucce><uceb>" +
        iducat +
        u"</uceb><movb><tmov>B</tmov></movb></ucce>"
        u"</lucv>";
    EXPECT_EQ(Element(out, u"lucv"), expected) << Narrow(out);
    // SUELO records alone give no `lucv`.
    EXPECT_EQ(Element(MapGroup({Expediente(u"V"), Finca(), Suelo()}), u"lucv"), u"");
}

// In the SUELO row `fond` "1.5" comes before `cv` "X" in the mapping, yet the message is about
// 'X': a decimal point in `fond` does not fail, and the first value that cannot be converted ends
// the run. `apv` "998" has three digits and fails as a year, not as a number.
TEST(FinentradaVBranch, FincaFailuresCarryTheRuntimeMessage) {
    struct Case {
        std::vector<std::u16string> records;
        std::u16string message;
    } cases[] = {
        {{Finca({{u"tmov", u"A"}, {u"cd", u"0X"}})}, u"'0X' could not be parsed as long"},
        {{Finca({{u"tmov", u"A"}, {u"cvp", u"12A45"}})}, u"'12A45' could not be parsed as double"},
        {{Finca({{u"tmov", u"A"}, {u"apv", u"998"}})}, u"'998' could not be parsed as dateTime"},
        {{Finca(), Suelo({{u"tmov", u"A"}, {u"fond", u"1.5"}, {u"cv", u"X"}})},
         u"'X' could not be parsed as double"},
        {{Finca(), Unidad(u"@13#", {{u"tmov", u"A"}, {u"cpine", u"2A"}})},
         u"'2A' could not be parsed as double"},
        {{Finca(), Unidad(u"@13#", {{u"tmov", u"A"}, {u"acons", u"19A5"}})},
         u"'19A5' could not be parsed as dateTime"},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> body{Expediente(u"V")};
        // The records follow the EXPEDIENTE directly, so each row has to bring its own FINCA
        // first. Rows about SUELO or UNIDAD use a plain `Finca()` for that, which must not fail
        // before the value under test is reached.
        body.insert(body.end(), c.records.begin(), c.records.end());
        EXPECT_EQ(FailureOf(GroupFile(body), MapBodyGroup), c.message) << Narrow(c.message);
    }
}

}  // namespace
}  // namespace finentrada
