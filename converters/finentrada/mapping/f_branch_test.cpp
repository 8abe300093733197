/*
 * Maps groups whose EXPEDIENTE is built with "F" and compares the `elemf` elements that come out.
 * Record lines go through `MapF`, which returns the whole output as one text, and `Element` cuts
 * out the part a test looks at. The first test pins a complete element, the second tries single
 * FINCA rules, and the third uses `FailureOf`, because it needs the exception's message and not
 * the output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finentrada/mapping/v_branch_test_support.h"

namespace finentrada {
namespace {

using namespace testing;

// The EXPEDIENTE line goes in before the records; `MapGroup` then puts the header and trailer
// lines around them.
std::u16string MapF(const std::vector<std::u16string>& records) {
    std::vector<std::u16string> body{Expediente(u"F")};
    body.insert(body.end(), records.begin(), records.end());
    return MapGroup(body);
}

// A FINCA of movement "F" with a SUELO and an UNIDAD CONSTRUCTIVA record: its own data with `dff` always
// there, then one list entry per record whatever its movement, each with `movf`, and an empty BIEN INMUEBLE
// list.
TEST(FinentradaFBranch, FincaOfMovementFWithLandAndConstructionUnit) {
    // `cvp` is zero but `nvp` has text, so the location takes the `lous` form, and `czc` 05 adds
    // its `lorus`. `bice` 00 gives no `cn`. `imr` and `iipvc` both hold 0, yet only `mr` appears:
    // its reader keeps a zero, the other does not.
    const std::u16string out = MapF({
        Finca({{u"tmov", u"F"},
               {u"cd", u"08"},
               {u"cm", u"054"},
               {u"bice", u"00"},
               {u"cvp", u"00000"},
               {u"nvp", u"AB"},
               {u"czc", u"05"},
               {u"coorx", u"123456789"},
               {u"coory", u"0123456789"},
               {u"srs", u"S"},
               {u"apv", u"2005"},
               {u"imr", u"0"},
               {u"iipvc", u"0"}}),
        Suelo({{u"tmov", u"B"}, {u"vade", u"000"}, {u"fond", u"015"}}),
        Unidad(u"@13#", {{u"tmov", u"Z"}, {u"cpine", u"28"}, {u"acons", u"1985"}}),
    });
    const std::u16string ccvs =
        u"<ccvs><nfach> </nfach><ilf> </ilf><ifir> </ifir><ide> </ide><isdm> </isdm>"
        u"<iit> </iit><ivpp> </ivpp></ccvs>";
    const std::u16string ids = u"<pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2>";
    // Unset fields still show where nothing guards them: texts as blanks of their column width,
    // `cmc` as 0. `coorx` 123456789 splits after seven digits into 1234567,89. `ssf` is there with
    // blank surfaces, which the "V" branch leaves out.
    const std::u16string expected =
        u"<elemf><fincacef><fincaf>"
        u"<idfcat><pc>" +
        ids +
        u"</pc><locat><cd>8</cd><cmc>54</cmc></locat></idfcat>"
        u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" +
        Blanks(25) + u"</np><nm>" + Blanks(40) + u"</nm><locs><lous><lourb><dir><cv>00000</cv><tv>" +
        Blanks(5) +
        u"</tv><nv>AB</nv></dir></lourb>"
        u"<lorus><czc>05</czc><cpp><cpo>   </cpo><cpa>" +
        Blanks(5) +
        u"</cpa></cpp></lorus></lous></locs></dt>"
        u"<dff><ssf><ss>" +
        Blanks(10) + u"</ss><sct>" + Blanks(7) + u"</sct><ssr>" + Blanks(7) + u"</ssr><sbr>" + Blanks(7) +
        u"</sbr><sc>" + Blanks(7) +
        u"</sc></ssf>"
        u"<cen><coordx>1234567,89</coordx><coordy>01234567,89</coordy><srs>S</srs></cen></dff>"
        u"<dval><aapv>2005</aapv><mr>0</mr></dval>"
        u"</fincaf><movf><tmov>F</tmov></movf></fincacef>"
        u"<lsuelof><suelocf><suelof><idsucat><rsu>" +
        ids + u"<subp>" + Blanks(4) +
        u"</subp></rsu><locat><cd>0</cd><cmc>0</cmc></locat></idsucat>"
        u"<dfsu><fach><tipof>  </tipof></fach><sup>" +
        Blanks(7) +
        u"</sup><fondo>15</fondo></dfsu>"
        u"<dvs><fpon/><zu>" +
        Blanks(10) + u"</zu><ctv> </ctv>" + ccvs +
        u"<cccsc><vccad>0,00</vccad><iadf> </iadf><vcccs>0,00</vcccs><icce> </icce><iccunl> "
        u"</iccunl></cccsc></dvs>"
        u"</suelof><movf><tmov>B</tmov></movf></suelocf></lsuelof>"
        u"<lucf><uccf><ucf><iducat><ruc>" +
        ids + u"<cuc>" + Blanks(4) +
        u"</cuc></ruc><cn>  </cn><locat><cd>0</cd><cmc>0</cmc></locat></iducat>"
        u"<dt><loine><cp>28</cp><cm>   </cm></loine><cmc>0</cmc><np>" +
        Blanks(25) + u"</np><nm>" + Blanks(40) + u"</nm><lourb><dir><cv>" + Blanks(5) + u"</cv><tv>" +
        Blanks(5) + u"</tv><nv>" + Blanks(25) +
        u"</nv></dir></lourb></dt>"
        u"<dfuc><ac>1985</ac></dfuc><dvuc><ccvsuc><nf> </nf><ilf> </ilf></ccvsuc><ccvcuc><ccec> "
        u"</ccec></ccvcuc>"
        u"<ccvscuc><iccdf> </iccdf><vcccs>0,00</vcccs><iccsce> </iccsce><iccunl> </iccunl></ccvscuc></dvuc>"
        u"</ucf><movf><tmov>Z</tmov></movf></uccf></lucf>"
        u"<lbicenf/>"
        u"</elemf>";
    EXPECT_EQ(Element(out, u"elemf"), expected) << Narrow(out);
}

// `cfcvc` 05 does not bring back `dval`, since `apv` alone guards it. In the `cpol` case `cvp`,
// `tv` and `nvp` are unset, which selects `lors`, and `lourb` stays out because `pnp` has no value
// either.
TEST(FinentradaFBranch, FincaRules) {
    struct Case {
        const char* what;
        // An initializer_list does not own its pairs. Brace-initializing the aggregate keeps them
        // alive as long as `cases`; a constructor on `Case` would end that.
        Values finca;
        std::u16string element;
        std::u16string expected;  // "" when left out
    } cases[] = {
        {"movement B: no fincacef", {{u"tmov", u"B"}}, u"fincacef", u""},
        {"a blank movement: no fincacef", {{u"tmov", u" "}}, u"elemf", u"<elemf><lbicenf/></elemf>"},
        {"srs of zeros: no cen",
         {{u"tmov", u"F"}, {u"coorx", u"1"}, {u"coory", u"1"}, {u"srs", u"000"}},
         u"cen",
         u""},
        {"apv blank: no dval", {{u"tmov", u"F"}, {u"cfcvc", u"05"}}, u"dval", u""},
        {"bice 01", {{u"tmov", u"F"}, {u"bice", u"01"}}, u"cn", u"<cn>01</cn>"},
        {"lors without pnp: no lourb",
         {{u"tmov", u"F"}, {u"cpol", u"001"}},
         u"lors",
         u"<lors><lorus><cpp><cpo>001</cpo><cpa>" + Blanks(5) + u"</cpa></cpp><npa>" + Blanks(30) +
             u"</npa><cpaj>" + Blanks(5) + u"</cpaj></lorus></lors>"},
        {"bq of zeros is bl",
         {{u"tmov", u"F"}, {u"tv", u"CL"}, {u"bq", u"0000"}, {u"dm", u"00"}},
         u"bl",
         u"<bl>0000</bl>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string out = MapF({Finca(c.finca)});
        // `Element` returns "" when the name is nowhere in the output, so an empty expectation
        // proves absence. It matches the whole tag, so `fincacefb` would not pass for `fincacef`.
        EXPECT_EQ(Element(out, c.element), c.expected) << Narrow(out);
    }
    // Two FINCA groups: two `elemf`, in order.
    const std::u16string two =
        MapF({Finca({{u"tmov", u"F"}, {u"pcat1", u"1"}}), Finca({{u"tmov", u"F"}, {u"pcat1", u"2"}})});
    const size_t first = two.find(u"<pc1>1</pc1>");
    const size_t second = two.find(u"<pc1>2</pc1>");
    // Both positions are asserted first: npos is the largest size_t, so a missing second value
    // would still pass `first < second`.
    ASSERT_NE(first, std::u16string::npos) << Narrow(two);
    ASSERT_NE(second, std::u16string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(two.find(u"<elemf>"), first);
    // Searching on from `first` finds the next opening tag, which proves that the second value has
    // an `elemf` of its own.
    EXPECT_LT(two.find(u"<elemf>", first), second);
}

// Each failing case holds one bad value, because mapping stops at the first exception. `cvp` is
// written as plain text, so its double message comes from the zero test that chooses between
// `lous` and `lors`. The SUELO cases show that land is mapped even under a FINCA of movement "B".
TEST(FinentradaFBranch, FailuresCarryTheRuntimeMessage) {
    struct Case {
        std::vector<std::u16string> records;
        std::u16string message;
    } cases[] = {
        {{Finca({{u"tmov", u"F"}, {u"cmc", u"0X1"}})}, u"'0X1' could not be parsed as long"},
        {{Finca({{u"tmov", u"F"}, {u"apv", u"1.5"}})}, u"'1.5' could not be parsed as dateTime"},
        {{Finca({{u"tmov", u"F"}, {u"cvp", u"X"}})}, u"'X' could not be parsed as double"},
        {{Finca({{u"tmov", u"B"}}), Suelo({{u"fond", u"1.5"}})}, u"none"},
        {{Finca({{u"tmov", u"B"}}), Suelo({{u"cm", u"A"}})}, u"'A' could not be parsed as long"},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> body{Expediente(u"F")};
        body.insert(body.end(), c.records.begin(), c.records.end());
        EXPECT_EQ(FailureOf(GroupFile(body), MapBodyGroup), c.message) << Narrow(c.message);
    }
}

}  // namespace
}  // namespace finentrada
