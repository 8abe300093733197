// The UNIDAD CONSTRUCTIVA list of a finca group: identification, address and data blocks.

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

// The width counts the two letters, so `NC(25)` is `NC` and 23 blanks, the text a `PaddedNC(25)`
// leaf falls back to. It must be at least 2: the subtraction is unsigned and would wrap below
// that.
std::u16string NC(size_t width) {
    return u"NC" + Blanks(width - 2);
}

// Puts a type 11 record before the units, since they are mapped as part of a finca group, and cuts
// the `luccs` element out of the result. The caller owns `mo`, so its label can still be read
// after the mapping has thrown.
std::u16string MapUnits(const std::vector<std::u16string>& units, MappingObject& mo) {
    std::vector<std::u16string> records{Line(FINSALIDA4::kFinca, {{u"tr", u"11"}})};
    records.insert(records.end(), units.begin(), units.end());
    return testing::Element(testing::MapGroup(records, mo), u"luccs");
}

// `length` is the length of the whole line. At the default, fields not named arrive as blanks; a
// shorter line leaves the fields past its end empty, which the conditions treat differently.
std::u16string Unit(Fields fields, size_t length = 1000) {
    return Line(FINSALIDA4::kUnidadConstructiva, fields, length);
}

// Blank `cmc (1)` and `cvpv` count as zero, so `dt` and `dvuc` are left out whole, while `dfuc`
// has no guard and stays as an empty element.
TEST(UnidadConstructivaMapping, BlankRecordGivesTheDefaults) {
    MappingObject mo;
    EXPECT_EQ(MapUnits({Unit({{u"tr", u"13"}})}, mo),
              u"<luccs><uccs><ucs>"
              u"<iducat><ruc><pc1>NC     </pc1><pc2>NC     </pc2><cuc>NC  </cuc></ruc><cn>NC</cn>"
              u"<locat><cd>0</cd><cmc>0</cmc></locat></iducat>"
              u"<dfuc/></ucs><exp/></uccs></luccs>");
}

// The elements follow the order of the mapping steps, not that of the fields: `cv` comes before
// `tv` inside `dir`, and `cmc` before `np`. `cucm` has a value here but is not written, because
// `suc` is not zero.
TEST(UnidadConstructivaMapping, PopulatedRecordInTableOrder) {
    MappingObject mo;
    // Implied decimals are cut by position: `lf` 01250 as three and two digits gives 012,50, and
    // `vcccs` 123 as one and two gives 1,23. A single `0` in the five-wide `zv` is kept, as is
    // `00` in `nem`, since zeros count as blank only when they fill the width; the one-wide
    // `icclf` of `0` does fill it and becomes `N`.
    EXPECT_EQ(
        MapUnits({Unit({{u"tr", u"13"},        {u"cd", u"28"},
                        {u"cmc", u"079"},      {u"cuc", u"01"},
                        {u"pc1", u"1234567"},  {u"pc2", u"VK4713S"},
                        {u"cuc (1)", u"0000"}, {u"cpine", u"28"},
                        {u"np", u"MADRID"},    {u"cmc (1)", u"007"},
                        {u"cmine", u"079"},    {u"nm", u"MADRID"},
                        {u"nem", u"00"},       {u"cv", u"00012"},
                        {u"tv", u"CL"},        {u"nv", u"MAYOR"},
                        {u"pnp", u"0012"},     {u"pl", u"B"},
                        {u"km", u"12345"},     {u"dne", u"ESQUINA"},
                        {u"acons", u"1985"},   {u"ieac", u"1"},
                        {u"suc", u"0000150"},  {u"cucm", u"0001"},
                        {u"lf", u"01250"},     {u"cvpv", u"00100"},
                        {u"ctv", u"001"},      {u"zv", u"0"},
                        {u"nfach", u"2"},      {u"icclf", u"0"},
                        {u"ccec", u"A"},       {u"iccdf", u"S"},
                        {u"vcccs", u"123"},    {u"iccce", u"S"},
                        {u"iccunl", u"N"},     {u"eeo", u"2005"},
                        {u"eeec", u"2006"},    {u"reec", u"0000000000000"},
                        {u"cecoe", u"  "}})},
                 mo),
        u"<luccs><uccs><ucs>"
        u"<iducat><ruc><pc1>1234567</pc1><pc2>VK4713S</pc2><cuc>0000</cuc></ruc><cn>01</cn>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></iducat>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>007</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<nem>00</nem><lourb><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp>"
        u"<km>123,45</km><td>ESQUINA</td></dir></lourb></dt>"
        u"<dfuc><ac>1985</ac><iacons>1</iacons><so>0000150</so><lf>012,50</lf></dfuc>"
        u"<dvuc><fpon><cvpv>00100</cvpv><ctvpv>001</ctvpv><zv>0</zv></fpon>"
        u"<ccvsuc><nf>2</nf><ilf>N</ilf></ccvsuc><ccvcuc><ccec>A</ccec></ccvcuc>"
        u"<ccvscuc><iccdf>S</iccdf><vcccs>1,23</vcccs><iccsce>S</iccsce><iccunl>N</iccunl></ccvscuc></dvuc>"
        u"</ucs><exp><expg><aexpg>2005</aexpg><rexpg>0</rexpg><ero>0</ero></expg>"
        u"<expec><aexpec>2006</aexpec><rexpec>" +
            Blanks(13) + u"</rexpec><eoa>0</eoa></expec></exp></uccs></luccs>");
}

// An empty `expected` means that the element is absent. For `vcccs`, `00` joins to the default 0,0
// and drops `ccvscuc`, but `000` joins to 0,00 and blanks to a comma among blanks, and both keep
// it. That is why the case with only `nfach` still has a `ccvscuc`, and why `iccdf` alone opens a
// `dvuc` that ends up empty.
TEST(UnidadConstructivaMapping, FieldRules) {
    const struct {
        const char* what;
        Fields fields;
        std::u16string element;
        std::u16string expected;
    } cases[] = {
        {"cmc (1) of zeros: no address", {{u"tr", u"13"}, {u"cmc (1)", u"000"}, {u"tv", u"CL"}}, u"dt", u""},
        {"address with every other field blank",
         {{u"tr", u"13"}, {u"cmc (1)", u"007"}},
         u"dt",
         u"<dt><loine><cp>0</cp><cm>0</cm></loine><cmc>007</cmc><np>" + NC(25) + u"</np><nm>" + NC(40) +
             u"</nm><lourb><dir><cv>0</cv><tv>NC   </tv><nv>" + NC(25) + u"</nv></dir></lourb></dt>"},
        {"nem of zeros",
         {{u"tr", u"13"}, {u"cmc (1)", u"1"}, {u"nem", u"000000000000000000000000000000"}},
         u"nem",
         u""},
        {"suc zero gives cucm",
         {{u"tr", u"13"}, {u"suc", u"0000000"}, {u"cucm", u"0001"}},
         u"dfuc",
         u"<dfuc><cucm>0001</cucm></dfuc>"},
        {"suc zero and cucm blank: neither", {{u"tr", u"13"}, {u"acons", u"0000"}}, u"dfuc", u"<dfuc/>"},
        {"lf of two digits", {{u"tr", u"13"}, {u"lf", u"12"}}, u"lf", u"<lf>12,</lf>"},
        {"lf of blanks is blank here", {{u"tr", u"13"}, {u"lf", u"     "}}, u"lf", u""},
        {"only nfach: no fpon",
         {{u"tr", u"13"}, {u"cvpv", u"00000"}, {u"zv", u"00000"}, {u"nfach", u"2"}},
         u"dvuc",
         u"<dvuc><ccvsuc><nf>2</nf><ilf>N</ilf></ccvsuc>"
         u"<ccvscuc><iccdf>N</iccdf><vcccs> ,  "
         u"</vcccs><iccsce>N</iccsce><iccunl>N</iccunl></ccvscuc></dvuc>"},
        {"the five fields blank or zero: no dvuc",
         {{u"tr", u"13"},
          {u"cvpv", u"00000"},
          {u"zv", u"00000"},
          {u"nfach", u"0"},
          {u"iccdf", u"0"},
          {u"vcccs", u"123"}},
         u"dvuc",
         u""},
        {"iccdf alone with vcccs at its default",
         {{u"tr", u"13"}, {u"iccdf", u"S"}, {u"vcccs", u"00"}},
         u"dvuc",
         u"<dvuc/>"},
        {"vcccs of zeros is no default",
         {{u"tr", u"13"}, {u"iccdf", u"S"}, {u"vcccs", u"000"}},
         u"vcccs",
         u"<vcccs>0,00</vcccs>"},
        {"vcccs of blanks is not collapsed",
         {{u"tr", u"13"}, {u"iccdf", u"S"}, {u"vcccs", u"   "}},
         u"vcccs",
         u"<vcccs> ,  </vcccs>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MappingObject mo;
        // An exception that left the loop would end the test; caught here, it fails its own case
        // and the remaining ones still run.
        try {
            EXPECT_EQ(testing::Element(MapUnits({Unit(c.fields)}, mo), c.element), c.expected);
        } catch (const quorix::Exception& e) {
            ADD_FAILURE() << testing::Narrow(e.message.value);
        }
    }
}

// A line that ends after column 312: the empty fields make `dvuc` (an empty `zv` is not five blanks)
// with its empty leaves, and no `ccvscuc`.
TEST(UnidadConstructivaMapping, ShortLineGivesEmptyFields) {
    MappingObject mo;
    const std::u16string list = MapUnits({Unit({{u"tr", u"13"}, {u"suc", u"0000010"}}, 312)}, mo);
    // An empty `nfach` or `ccec` is not one blank either, so both groups are opened and their
    // leaves fall back to `N`. The filtered `ctvpv` and `zv` come out as empty elements, whereas
    // the numeric `cvpv` is left out.
    EXPECT_EQ(testing::Element(list, u"dvuc"),
              u"<dvuc><fpon><ctvpv/><zv/></fpon><ccvsuc><nf>N</nf><ilf>N</ilf></ccvsuc>"
              u"<ccvcuc><ccec>N</ccec></ccvcuc></dvuc>");
    // `suc` lies within the 312 columns, so it is read whole and keeps its leading zeros.
    EXPECT_EQ(testing::Element(list, u"dfuc"), u"<dfuc><so>0000010</so></dfuc>");
}

TEST(UnidadConstructivaMapping, TwoRecordsAndFailures) {
    MappingObject mo;
    const std::u16string list =
        MapUnits({Unit({{u"tr", u"13"}, {u"cd", u"01"}}), Unit({{u"tr", u"13"}, {u"cd", u"02"}})}, mo);
    // The closing tags of the first unit run straight into the second, so both stand in one
    // `luccs`.
    EXPECT_NE(list.find(u"<exp/></uccs><uccs><ucs>"), std::u16string::npos) << testing::Narrow(list);
    EXPECT_LT(list.find(u"<cd>01</cd>"), list.find(u"<cd>02</cd>"));
    // Each message quotes the text that failed. `snp` needs the nonzero `cmc (1)` beside it,
    // because the address is otherwise skipped and `1A` would never be parsed.
    const struct {
        Fields fields;
        std::string message;
    } cases[] = {
        {{{u"tr", u"13"}, {u"cmc (1)", u"1"}, {u"snp", u"1A"}}, "'1A' could not be parsed as double"},
        {{{u"tr", u"13"}, {u"acons", u"85"}}, "'85' could not be parsed as dateTime"},
        {{{u"tr", u"13"}, {u"cvpv", u"NC"}}, "'NC' could not be parsed as double"},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, so that the label checked below cannot be left over from
        // the case before.
        MappingObject failing;
        try {
            MapUnits({Unit(c.fields)}, failing);
            // Reached only when the mapping returns without throwing.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(testing::Narrow(e.message.value), c.message);
        }
        // The label set when the first unit was found outlives the exception; failure reports
        // print it to name the record.
        EXPECT_EQ(failing.recordLabel, "13 - UNIDAD CONSTRUCTIVA");
    }
}

}  // namespace
}  // namespace finsalida
