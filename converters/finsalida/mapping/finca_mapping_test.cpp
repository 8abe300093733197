// The finca's own data: the body frame, `idfcat`, the address `dt`, `dff`, `dval` and the finca's
// `exp`, from FINCA records alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finsalida/mapping/finsalida_mapping_test_support.h"
#include "platform/testing/files/test_files.h"
#include "runtime/values/exception.h"

namespace finsalida {
namespace {

using testing::Blanks;
using testing::Fields;
using testing::Line;

// The default text of a blank field, filled up to the field's width: `NC(7)` is "NC" and five
// blanks. The width must be at least 2, since the unsigned subtraction would otherwise wrap to a
// huge count.
std::u16string NC(size_t width) {
    return u"NC" + Blanks(width - 2);
}

// A FINCA line of full length, with blanks in the fields not named. Tests that need a line that
// ends early call `Line` themselves with a length.
std::u16string Finca(Fields fields) {
    return Line(FINSALIDA4::kFinca, fields);
}

// The caller owns `mo`, so that it can still read the record label after a mapping that threw.
std::u16string MapFincas(const std::vector<std::u16string>& records, MappingObject& mo) {
    return testing::MapGroup(records, mo);
}

// A FINCA record with nothing but its type: every always-present element with its default, the
// rural address form, the property list that every finca has, and nothing else.
TEST(FincaMapping, BlankRecordGivesTheDefaults) {
    MappingObject mo;
    // The whole text is compared, so an extra element or a changed order fails too. `dff` and
    // `dval` are missing because their guards find only blanks, and `exp` is empty because its
    // `movr2` form drops a blank type and the default date. Of the lists, only `lbics` is written
    // without records.
    EXPECT_EQ(
        MapFincas({Finca({{u"tr", u"11"}})}, mo),
        u"<ludsa><udsa><fincacs><fincas>"
        u"<idfcat><pc><pc1>NC     </pc1><pc2>NC     </pc2></pc><locat><cd>0</cd><cmc>0</cmc></locat></idfcat>"
        u"<dt><loine><cp>0</cp><cm>0</cm></loine><cmc>0</cmc><np>" +
            NC(25) + u"</np><nm>" + NC(40) +
            u"</nm><locs><lors><lorus><cpp><cpo>0</cpo><cpa>     </cpa></cpp><npa>" + NC(30) +
            u"</npa><cpaj>NC   </cpaj></lorus></lors></locs></dt>"
            u"</fincas><exp/></fincacs><lbics/></udsa></ludsa>");
}

// Every field of the finca filled: the street form of the address with its rural part, the physical
// data and values, and both expedientes.
TEST(FincaMapping, PopulatedRecordInTableOrder) {
    MappingObject mo;
    // Some fields hold zeros or blanks on purpose, among them `sct`, `scub`, `coory`, `cfcvc` and
    // `imr`, so that defaults and omissions are checked beside filled neighbours.
    const std::u16string text = MapFincas({Finca({{u"tr", u"11"},
                                                  {u"cd", u"28"},
                                                  {u"cm", u"079"},
                                                  {u"bice", u"BI"},
                                                  {u"pcat1", u"0001234"},
                                                  {u"pcat2", u"VK4713S"},
                                                  {u"cpine", u"28"},
                                                  {u"np", u"MADRID"},
                                                  {u"cmc", u"900"},
                                                  {u"cmine", u"079"},
                                                  {u"nm", u"MADRID"},
                                                  {u"nem", u"CENTRO"},
                                                  {u"cvp", u"00012"},
                                                  {u"tv", u"CL"},
                                                  {u"nvp", u"MAYOR"},
                                                  {u"pnp", u"0012"},
                                                  {u"pl", u"B"},
                                                  {u"snp", u"0003"},
                                                  {u"sl", u"0"},
                                                  {u"km", u"01250"},
                                                  {u"bq", u"0"},
                                                  {u"dne", u"JUNTO AL RIO"},
                                                  {u"cp", u"28013"},
                                                  {u"dm", u"01"},
                                                  {u"cmoa", u"005"},
                                                  {u"czc", u"01"},
                                                  {u"cpol", u"012"},
                                                  {u"cpar", u"00034"},
                                                  {u"cpara", u"00000"},
                                                  {u"npar", u"LA VEGA"},
                                                  {u"sup", u"0000001500"},
                                                  {u"sct", u"0000000"},
                                                  {u"ssr", u"0000100"},
                                                  {u"sbr", u"0000007"},
                                                  {u"scub", u"0000000"},
                                                  {u"coorx", u"123456789"},
                                                  {u"coory", u"0000000000"},
                                                  {u"srs", u"ETRS89"},
                                                  {u"apv", u"2007"},
                                                  {u"cfcvc", u"  "},
                                                  {u"polcat", u"123"},
                                                  {u"imr", u"0"},
                                                  {u"iipvc", u"2"},
                                                  {u"tipex", u"A100"},
                                                  {u"faca", u"2007"},
                                                  {u"facm", u"11"},
                                                  {u"facd", u"20"},
                                                  {u"eeo", u"2005"},
                                                  {u"reo", u"AB12"},
                                                  {u"ero", u"012"},
                                                  {u"eeoec", u"2006"},
                                                  {u"reoec", u"0000000000123"},
                                                  {u"cec", u"05"}})},
                                          mo);
    // The zero surfaces `sct` and `scub` and the zero `coory` are left out, while `imr` "0" counts
    // as blank and gives "N". `km` 01250 is cut after three digits to 012,50. `ero` goes through
    // an integer, so 012 becomes 12, but `eoa` is text and keeps 05. In `rexpec` every zero
    // becomes a blank, which turns 0000000000123 into ten blanks and 123.
    EXPECT_EQ(text,
              u"<ludsa><udsa><fincacs><fincas>"
              u"<idfcat><cn>BI</cn><pc><pc1>0001234</pc1><pc2>VK4713S</pc2></pc>"
              u"<locat><cd>28</cd><cmc>079</cmc></locat></idfcat>"
              u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>900</cmc><np>MADRID</np><nm>MADRID</nm>"
              u"<nem>CENTRO</nem><locs><lous><lourb><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv>"
              u"<pnp>0012</pnp><plp>B</plp><snp>0003</snp><km>012,50</km><td>JUNTO AL RIO</td></dir>"
              u"<bl>0</bl><dp>28013</dp><dm>01</dm></lourb>"
              u"<lorus><cma>005</cma><czc>01</czc><cpp><cpo>012</cpo><cpa>00034</cpa></cpp>"
              u"<npa>LA VEGA</npa></lorus></lous></locs></dt>"
              u"<dff><ssf><ss>0000001500</ss><ssr>0000100</ssr><sbr>0000007</sbr></ssf>"
              u"<cen><coordx>1234567,89</coordx><srs>ETRS89</srs></cen></dff>"
              u"<dval><aapv>2007</aapv><cfcvc>0</cfcvc><cpo>123</cpo><mr>N</mr><iipvc>2</iipvc></dval>"
              u"</fincas>"
              u"<exp><texp>A100</texp><fac>2007-11-20</fac>"
              u"<expg><aexpg>2005</aexpg><rexpg>AB12</rexpg><ero>12</ero></expg>"
              u"<expec><aexpec>2006</aexpec><rexpec>          123</rexpec><eoa>05</eoa></expec></exp>"
              u"</fincacs><lbics/></udsa></ludsa>");
}

// One record and what its output must and must not contain. The fragments are looked up in the
// whole output, so a tag that occurs in several places, such as `cpo` in both `dt` and `dval`,
// needs its neighbours in the fragment to prove anything.
struct Case {
    const char* what;
    Fields fields;
    std::vector<std::u16string> present;
    std::vector<std::u16string> absent;
};

// Maps each case on its own, as a group of one finca. The checks are EXPECT ones, so a failing
// fragment does not stop the remaining fragments or cases.
void CheckCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // Adds the case's name to any failure below, since the line number is the same for every
        // case.
        SCOPED_TRACE(c.what);
        MappingObject mo;
        const std::u16string text = MapFincas({Line(FINSALIDA4::kFinca, c.fields)}, mo);
        for (const std::u16string& part : c.present)
            EXPECT_NE(text.find(part), std::u16string::npos) << testing::Narrow(part) << "\n"
                                                             << testing::Narrow(text);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(text.find(part), std::u16string::npos) << testing::Narrow(part) << "\n"
                                                             << testing::Narrow(text);
    }
}

// Zeros are the theme: they count as blank in `pcat1`, as content in `cd`, and in `apv` they
// remove the whole `dval`, even with `imr` filled.
TEST(FincaMapping, IdentificationAndValues) {
    // With `apv` 1998 the fields below it take their defaults, but `iipvc` has none and stays out.
    CheckCases({
        {"cn only for exactly BI", {{u"tr", u"11"}, {u"bice", u"B0"}}, {}, {u"<cn>"}},
        {"cn of BI", {{u"tr", u"11"}, {u"bice", u"BI"}}, {u"<idfcat><cn>BI</cn>"}, {}},
        {"pc1 of zeros takes the default",
         {{u"tr", u"11"}, {u"pcat1", u"0000000"}},
         {u"<pc1>NC     </pc1>"},
         {}},
        {"cd of zeros is content", {{u"tr", u"11"}, {u"cd", u"00"}}, {u"<cd>00</cd>"}, {}},
        {"apv of zeros: no dval", {{u"tr", u"11"}, {u"apv", u"0000"}, {u"imr", u"S"}}, {}, {u"<dval>"}},
        {"apv with defaults under it",
         {{u"tr", u"11"}, {u"apv", u"1998"}},
         {u"<dval><aapv>1998</aapv><cfcvc>0</cfcvc><cpo>NC </cpo><mr>N</mr></dval>"},
         {}},
    });
}

// Covers the outer guard of `dff` and the inner ones of `ssf` and `cen`: a surface alone writes no
// `cen`, and `srs` alone writes no `ssf`.
TEST(FincaMapping, PhysicalData) {
    // Surfaces are tested as numbers, not as text: -0.5 counts as zero, NaN does not. Coordinates
    // are cut by position from the left, so a `coory` of 1234567890 gives 12345678,90, while the
    // five digits of 12345 all fall in the integer part of `coorx` and leave nothing after the
    // comma.
    CheckCases({
        {"sbr alone gives no dff", {{u"tr", u"11"}, {u"sbr", u"0000009"}}, {}, {u"<dff>", u"<sbr>"}},
        {"sup alone",
         {{u"tr", u"11"}, {u"sup", u"0000000001"}},
         {u"<dff><ssf><ss>0000000001</ss></ssf></dff>"},
         {}},
        {"a surface above -1 and at most 0 is zero", {{u"tr", u"11"}, {u"sct", u"-0.5"}}, {}, {u"<dff>"}},
        {"coordinates cut after their integer digits",
         {{u"tr", u"11"}, {u"coory", u"1234567890"}},
         {u"<dff><cen><coordy>12345678,90</coordy></cen></dff>"},
         {}},
        {"short coordinates keep an empty fraction",
         {{u"tr", u"11"}, {u"coorx", u"12345"}},
         {u"<cen><coordx>12345,</coordx></cen>"},
         {}},
        {"a surface that reads as NaN is no zero", {{u"tr", u"11"}, {u"sup", u"NaN"}}, {u"<ss>NaN</ss>"}, {}},
        {"srs of zeros is blank", {{u"tr", u"11"}, {u"srs", u"0000"}}, {}, {u"<dff>"}},
        {"srs alone", {{u"tr", u"11"}, {u"srs", u"X"}}, {u"<dff><cen><srs>X</srs></cen></dff>"}, {}},
    });
}

// A filled `tv` or a `cvp` that is not zero selects the street form `lous`; otherwise the rural
// form `lors` is written. Cases that name both tags check that the forms exclude each other.
TEST(FincaMapping, AddressForms) {
    // The default of a street name, which appears as soon as the street form is chosen without
    // `nvp`.
    const std::u16string nv = u"<nv>" + NC(25) + u"</nv>";
    // In the street form the rural part `lorus` depends on `czc`, and a blank `cpar` there gives
    // "0". The rural form writes `lorus` without that condition and keeps a blank `cpar` as
    // blanks. `km` is cut after three digits, so "12" ends in a bare comma.
    CheckCases({
        {"a street type alone gives the street form",
         {{u"tr", u"11"}, {u"tv", u"CL"}},
         {u"<lous><lourb><dir><cv>0</cv><tv>CL</tv>" + nv + u"</dir></lourb></lous>"},
         {u"<lors>"}},
        {"zeros are no street",
         {{u"tr", u"11"}, {u"cvp", u"00000"}, {u"tv", u"000"}},
         {u"<lors>"},
         {u"<lous>"}},
        {"cvp between 0 and 1 is a street", {{u"tr", u"11"}, {u"cvp", u"0.5"}}, {u"<lous>"}, {u"<lors>"}},
        {"czc of zeros: no rural part in the street form",
         {{u"tr", u"11"}, {u"tv", u"CL"}, {u"czc", u"00"}},
         {},
         {u"<lorus>"}},
        {"rural part of the street form with its codes only",
         {{u"tr", u"11"}, {u"tv", u"CL"}, {u"czc", u"01"}, {u"cpara", u"00000"}},
         {u"<lorus><czc>01</czc><cpp><cpo>0</cpo><cpa>0</cpa></cpp></lorus>"},
         {u"<npa>", u"<cpaj>"}},
        {"bq of a zero and blanks is written, of zeros not",
         {{u"tr", u"11"}, {u"tv", u"CL"}, {u"bq", u"0000"}},
         {},
         {u"<bl>"}},
        {"nem of zeros", {{u"tr", u"11"}, {u"nem", u"000"}}, {}, {u"<nem>"}},
        {"km of two digits", {{u"tr", u"11"}, {u"tv", u"CL"}, {u"km", u"12"}}, {u"<km>12,</km>"}, {}},
        {"km of zeros", {{u"tr", u"11"}, {u"tv", u"CL"}, {u"km", u"00000"}}, {}, {u"<km>"}},
        {"rural form with its codes",
         {{u"tr", u"11"}, {u"cmoa", u"005"}, {u"czc", u"02"}, {u"cpar", u"1"}, {u"npar", u"EL PRADO"}},
         {u"<lors><lorus><cma>005</cma><czc>02</czc><cpp><cpo>0</cpo><cpa>1</cpa></cpp><npa>EL PRADO</npa>"
          u"<cpaj>NC   </cpaj></lorus></lors>"},
         {}},
    });
}

// A FINCA line that ends early: the fields it does not reach are empty.
TEST(FincaMapping, ShortLineGivesEmptyFields) {
    MappingObject mo;
    // Only 190 columns are supplied. A field past the end is empty text, which is not the same as
    // a field of blanks: some blank tests accept only the exact number of blanks.
    const std::u16string text =
        MapFincas({Line(FINSALIDA4::kFinca, {{u"tr", u"11"}, {u"tv", u"CL"}}, 190)}, mo);
    // `pl` and `sl` lie beyond the line: their padded-blank test fails on the empty text.
    EXPECT_EQ(testing::Element(text, u"dir"),
              u"<dir><cv>0</cv><tv>CL</tv><nv>" + NC(25) + u"</nv><plp/><slp/><td/></dir>");
    // For the same reason an empty `texp` is written here, although four blanks would be dropped,
    // as in the record of full length. The date is still left out.
    EXPECT_EQ(testing::Element(text, u"exp"), u"<exp><texp/></exp>");
    // In the rural form an empty `cpar` takes "0".
    const std::u16string rural = MapFincas({Line(FINSALIDA4::kFinca, {{u"tr", u"11"}}, 100)}, mo);
    // A line of 100 columns stops before `cpar`. On a full line a blank `cpar` would come out as
    // five blanks instead.
    EXPECT_NE(rural.find(u"<cpp><cpo>0</cpo><cpa>0</cpa></cpp>"), std::u16string::npos)
        << testing::Narrow(rural);
}

// `ludsa` wraps the record loop, so it is written even when the loop finds nothing.
TEST(FincaMapping, OneUdsaPerFincaAndNoneForAnEmptyGroup) {
    MappingObject mo;
    EXPECT_EQ(MapFincas({}, mo), u"<ludsa/>");
    const std::u16string two =
        MapFincas({Finca({{u"tr", u"11"}, {u"cd", u"01"}}), Finca({{u"tr", u"11"}, {u"cd", u"02"}})}, mo);
    const size_t first = two.find(u"<cd>01</cd>");
    const size_t second = two.find(u"<cd>02</cd>");
    // These two must be ASSERT checks: if the second search found nothing, its `npos` would be
    // larger than any position and the order check below would pass.
    ASSERT_NE(first, std::u16string::npos);
    ASSERT_NE(second, std::u16string::npos);
    EXPECT_LT(first, second);
    // The count shows that each finca opened its own `udsa` and that neither was merged or
    // repeated.
    EXPECT_EQ(qx_testing::Count(two, u"<udsa>"), 2u);
}

// Each record breaks in a different conversion, and both the message and the label of the current
// record are checked.
TEST(FincaMapping, FailuresNameTheFinca) {
    // The companion fields are needed to reach the failure: without `eeo` the block `expg` is
    // skipped and `ero` never read, and without `faca` the month is not looked at. `apv` "07"
    // passes the zero test as the number 7 and fails only when written as a year.
    const struct {
        Fields fields;
        std::string message;
    } cases[] = {
        {{{u"tr", u"11"}, {u"sup", u"12A"}}, "'12A' could not be parsed as double"},
        {{{u"tr", u"11"}, {u"cvp", u"1A"}}, "'1A' could not be parsed as double"},
        {{{u"tr", u"11"}, {u"apv", u"07"}}, "'07' could not be parsed as dateTime"},
        {{{u"tr", u"11"}, {u"faca", u"2007"}, {u"facm", u"00"}, {u"facd", u"01"}}, "month out of range"},
        {{{u"tr", u"11"}, {u"eeo", u"2005"}, {u"ero", u"1X"}}, "'1X' could not be parsed as int"},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, so the label cannot be left over from the case before. It
        // stands outside the `try` because it is read after the exception.
        MappingObject mo;
        try {
            MapFincas({Line(FINSALIDA4::kFinca, c.fields)}, mo);
            // Reached only when the mapping did not throw; without it such a case would fail on
            // the label at most.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(testing::Narrow(e.message.value), c.message);
        }
        // The label comes from the record loop in `Ludsa` and must still be set after the
        // exception has left the mapping.
        EXPECT_EQ(mo.recordLabel, "11 - FINCA");
    }
}

}  // namespace
}  // namespace finsalida
