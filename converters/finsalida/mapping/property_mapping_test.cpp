// The property list of a finca group: `bij` with `bi` (identification, address, economic data,
// representatives), the tax data, the property's expediente, and the final situation.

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

// Checks how BIEN INMUEBLE records of a finca group become the `bij` entries of `lbics`.
// `Property` builds a fixed-width line, `MapProperties` maps it behind a FINCA record, and `Part`
// narrows the result to one element, so that rule tests stay short while two tests compare a whole
// entry. Much of what is tested is the difference between a field that is blank, one that is all
// zeros, one with a lone zero, and one cut off by the end of the line. `NC` builds the padded
// default text and needs a width of at least 2.
std::u16string NC(size_t width) {
    return u"NC" + Blanks(width - 2);
}

// `length` sets where the line ends. The default of 1000 covers the fields used here; a smaller
// value cuts the line, and the fields behind its end are then read as empty text, which is not the
// same as blanks.
std::u16string Property(Fields fields, size_t length = 1000) {
    return Line(FINSALIDA4::kBienInmueble, fields, length);
}

// The `lbics` of one finca whose group holds these records after its FINCA record.
std::u16string MapProperties(const std::vector<std::u16string>& records, MappingObject& mo) {
    // The FINCA record heads the group whose property records are then walked, so it has to stand
    // before them.
    std::vector<std::u16string> source{Line(FINSALIDA4::kFinca, {{u"tr", u"11"}})};
    source.insert(source.end(), records.begin(), records.end());
    return testing::Element(testing::MapGroup(source, mo), u"lbics");
}

// The first element `name` of the first property.
std::u16string Part(Fields fields, std::u16string_view name) {
    MappingObject mo;
    // Gives empty text when the element was not written. Its own `MappingObject` is dropped, so
    // tests that need one call `MapProperties` themselves.
    return testing::Element(MapProperties({Property(fields)}, mo), name);
}

TEST(PropertyMapping, BlankRecordGivesTheDefaults) {
    MappingObject mo;
    // With neither `cvp` nor `tvp` filled the address takes the rural form, `lors`, with all its
    // defaults. Of the economic data only `avc` and `vcat` appear for blank fields. `idad`, `nem`,
    // `bru` and `inft` are left out, whereas `lsf` is written empty because its element does not
    // depend on finding a record.
    EXPECT_EQ(
        MapProperties({Property({{u"tr", u"15"}})}, mo),
        u"<lbics><bij><bi>"
        u"<idcat><cn>UR</cn><rc><pc1>NC     </pc1><pc2>NC     </pc2><car>0</car><cc1>0</cc1><cc2>0</cc2></rc>"
        u"<locat><cd>0</cd><cmc>0</cmc></locat></idcat>"
        u"<dt><loine><cp>0</cp><cm>0</cm></loine><cmc>0</cmc><np>" +
            NC(25) + u"</np><nm>" + NC(40) +
            u"</nm><locs><lors><lorus><cpp><cpo>0</cpo><cpa>0</cpa></cpp><npa>" + NC(30) +
            u"</npa><cpaj>0</cpaj></lorus></lors></locs></dt>"
            u"<debi><avc>0000</avc><vcat>0,0</vcat></debi></bi>"
            u"<exp><texp>NC  </texp><fac>0001-01-01</fac></exp><lsf/></bij></lbics>");
}

TEST(PropertyMapping, PopulatedRecordInTableOrder) {
    // `cmc` and "cmc (1)" are separate fields, one for `locat` and one for the address, just as
    // `vcat` and "vcat ibi" are. Mixing them up puts a valid value into the wrong element.
    MappingObject mo;
    const std::u16string text = MapProperties({Property({{u"tr", u"15"},
                                                         {u"cd", u"28"},
                                                         {u"cmc", u"079"},
                                                         {u"cn", u"UR"},
                                                         {u"pc1", u"1234567"},
                                                         {u"pc2", u"VK4713S"},
                                                         {u"car", u"0001"},
                                                         {u"dc1", u"A"},
                                                         {u"dc2", u"B"},
                                                         {u"nfbi", u"00000012"},
                                                         {u"idayun", u"ABC"},
                                                         {u"cp", u"28"},
                                                         {u"rp", u"001"},
                                                         {u"sc", u"01"},
                                                         {u"nfinc", u"123"},
                                                         {u"nsubf", u"AB"},
                                                         {u"cpine", u"28"},
                                                         {u"np", u"MADRID"},
                                                         {u"cmc (1)", u"079"},
                                                         {u"cmine", u"079"},
                                                         {u"nm", u"MADRID"},
                                                         {u"nem", u"0"},
                                                         {u"cvp", u"00012"},
                                                         {u"tvp", u"CL"},
                                                         {u"nvp", u"MAYOR"},
                                                         {u"km", u"00005"},
                                                         {u"plant", u"001"},
                                                         {u"cpos", u"28013"},
                                                         {u"cpol", u"012"},
                                                         {u"cparaj", u"00000"},
                                                         {u"pvc", u"000001234567"},
                                                         {u"opv", u"3"},
                                                         {u"pav", u"000000000000"},
                                                         {u"afv", u"1985"},
                                                         {u"itp", u"T"},
                                                         {u"noedo", u"0000"},
                                                         {u"evc", u"2001"},
                                                         {u"vcat", u"000000000000"},
                                                         {u"vcatsu", u"000000012345"},
                                                         {u"uso", u"V"},
                                                         {u"bonif", u"000000001000"},
                                                         {u"cbonif", u"A"},
                                                         {u"supfc", u"0000000150"},
                                                         {u"cpt", u"012500000"},
                                                         {u"imp", u"000000000001"},
                                                         {u"pvb", u"1"},
                                                         {u"eibi", u"2005"},
                                                         {u"vcat ibi", u"000000000000"},
                                                         {u"pt", u"07"},
                                                         {u"texp", u"A100"},
                                                         {u"faca", u"2006"},
                                                         {u"facm", u"07"},
                                                         {u"facd", u"15"},
                                                         {u"eec", u"2004"},
                                                         {u"rec", u"0000000000123"},
                                                         {u"cec", u"012"}})},
                                              mo);
    // Amounts are cut by position: `pvc` 000001234567 is split after ten characters into
    // 0000012345,67, `cpt` after three into 012,500000, and `km` 00005 gives 000,05. `pav` of
    // zeros is written because its joined text, 0000000000,00, is longer than its zero literal
    // 000,00. `nfinc` 123 is filled on the left to 000123 and `nsubf` AB on the right to six
    // characters. In `rec` the ten leading zeros become blanks, while `pt` 07 is read as a number
    // and gives 7.
    EXPECT_EQ(
        text,
        u"<lbics><bij><bi>"
        u"<idcat><cn>UR</cn><rc><pc1>1234567</pc1><pc2>VK4713S</pc2><car>0001</car><cc1>A</cc1><cc2>B</cc2></"
        u"rc>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></idcat>"
        u"<idad><nfbi>00000012</nfbi><iia>ABC</iia><nfr><rp><cp>28</cp><crp>001</crp></rp><sc>01</sc>"
        u"<fr>000123</fr><sfr>AB    </sfr></nfr></idad>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm><nem>0</nem>"
        u"<locs><lous><lourb><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv><km>000,05</km></dir>"
        u"<loint><pt>001</pt></loint><dp>28013</dp></lourb>"
        u"<lorus><cpp><cpo>012</cpo><cpa>0</cpa></cpp></lorus></lous></locs></dt>"
        u"<debi><pvd>0000012345,67</pvd><opvd>3</opvd><pav>0000000000,00</pav><afv>1985</afv><itp>T</itp>"
        u"<noe>0000</noe><avc>2001</avc><vcat>0000000000,00</vcat><vcs>0000000123,45</vcs><uso>V</uso>"
        u"<bru><bvc>0000000010,00</bvc><bcl>A</bcl></bru><sfc>0000000150</sfc><cpt>012,500000</cpt></debi>"
        u"</bi>"
        u"<inft><dcbl><vb>0000000000,01</vb><cvb>1</cvb><evcr>2005</evcr><per>7</per></dcbl></inft>"
        u"<exp><texp>A100</texp><fac>2006-07-15</fac>"
        u"<expec><aexpec>2004</aexpec><rexpec>          123</rexpec><eoa>012</eoa></expec></exp>"
        u"<lsf/></bij></lbics>");
}

TEST(PropertyMapping, IdentificationRules) {
    // `nfbi` guards the whole of `idad`, and `nfinc` guards `nfr` inside it, so a filled `nfinc`
    // has no effect while `nfbi` is zero. The blank test on `idayun` looks at the full width of
    // 15: fifteen zeros are left out, five zeros followed by blanks are kept. A `cn` of 0 falls
    // back to UR.
    const struct {
        const char* what;
        Fields fields;
        std::u16string element;
        std::u16string expected;
    } cases[] = {
        {"nfbi of zeros: no idad whatever follows",
         {{u"tr", u"15"}, {u"nfbi", u"00000000"}, {u"nfinc", u"1"}},
         u"idad",
         u""},
        {"a negative nfbi is not zero",
         {{u"tr", u"15"}, {u"nfbi", u"-0000001"}},
         u"idad",
         u"<idad><nfbi>-0000001</nfbi></idad>"},
        {"idayun of zeros, nfinc of zeros",
         {{u"tr", u"15"}, {u"nfbi", u"1"}, {u"idayun", u"000000000000000"}, {u"nfinc", u"000000"}},
         u"idad",
         u"<idad><nfbi>1</nfbi></idad>"},
        {"idayun of five zeros is stored short",
         {{u"tr", u"15"}, {u"nfbi", u"1"}, {u"idayun", u"00000"}},
         u"iia",
         u"<iia>00000</iia>"},
        {"cn of a zero", {{u"tr", u"15"}, {u"cn", u"0"}}, u"cn", u"<cn>UR</cn>"},
    };
    for (const auto& c : cases) {
        // Adds the case's description to a failed check, since the compared texts alone do not
        // tell which rule was tried.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Part(c.fields, c.element), c.expected);
    }
    // A line that ends right after `nfbi`: the empty texts are not padded-blank.
    MappingObject mo;
    // Cut after 58 characters, the line has no `idayun` and no `nfinc` at all. Empty text fails
    // the padded-blank test, so `iia` is written empty and `nfr` is opened, with defaults for
    // `crp` and `sc` and nothing for `cp`, `fr` and `sfr`. On a full-length line the same fields
    // would hold blanks, and both elements would be missing.
    EXPECT_EQ(testing::Element(MapProperties({Property({{u"tr", u"15"}, {u"nfbi", u"00000001"}}, 58)}, mo),
                               u"idad"),
              u"<idad><nfbi>00000001</nfbi><iia/><nfr><rp><crp>NC   </crp></rp><sc>NC</sc></nfr></idad>");
}

TEST(PropertyMapping, AddressRules) {
    // A filled `tvp` or `cvp` puts the record into the street form, which is why the floor cases
    // set `tvp`: `loint` is written under `lourb`. Zeros filling `bq` and `pu` count as blank, a
    // lone zero in `bq` does not. The two `lorus` forms treat blanks differently: in the street
    // form it needs a `cpol` other than zero and leaves out a blank `npa` or `cpaj`, in the rural
    // form it is written in any case, with "NC" padded to 30 and 0.
    const struct {
        const char* what;
        Fields fields;
        std::u16string element;
        std::u16string expected;
    } cases[] = {
        {"a blank cvp with a street type",
         {{u"tr", u"15"}, {u"tvp", u"CL"}},
         u"dir",
         u"<dir><cv>NC</cv><tv>CL</tv><nv>" + NC(25) + u"</nv></dir>"},
        {"floor data of zeros and blanks",
         {{u"tr", u"15"}, {u"tvp", u"CL"}, {u"bq", u"0000"}, {u"pu", u"000"}},
         u"loint",
         u""},
        {"a zero and blanks in bq is written",
         {{u"tr", u"15"}, {u"tvp", u"CL"}, {u"bq", u"0"}},
         u"loint",
         u"<loint><bq>0</bq></loint>"},
        {"cpol of zeros: no rural part",
         {{u"tr", u"15"}, {u"cvp", u"1"}, {u"cpol", u"000"}},
         u"lous",
         u"<lous><lourb><dir><cv>1</cv><tv>NC   </tv><nv>" + NC(25) + u"</nv></dir></lourb></lous>"},
        {"rural part of the street form",
         {{u"tr", u"15"},
          {u"cvp", u"1"},
          {u"cpol", u"012"},
          {u"cma", u"003"},
          {u"npar", u"PRADO"},
          {u"cparaj", u"00001"}},
         u"lorus",
         u"<lorus><cma>003</cma><cpp><cpo>012</cpo><cpa>0</cpa></cpp><npa>PRADO</npa><cpaj>00001</cpaj></"
         u"lorus>"},
        {"rural form",
         {{u"tr", u"15"}, {u"czc", u"02"}, {u"cpar", u"00001"}},
         u"lors",
         u"<lors><lorus><czc>02</czc><cpp><cpo>0</cpo><cpa>00001</cpa></cpp><npa>" + NC(30) +
             u"</npa><cpaj>0</cpaj></lorus></lors>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The element to extract is chosen per case: `lous` and `lors` show which form was taken,
        // `dir` and `loint` only their own part.
        EXPECT_EQ(Part(c.fields, c.element), c.expected);
    }
}

TEST(PropertyMapping, EconomicAndTaxRules) {
    // An amount is left out when its joined text equals the zero literal, so length matters:
    // twelve zeros in `imp` suppress `inft`, although `pvb` is filled, while ten zeros give
    // "0000000000," and are written. The value AAAAAAAAAABB shows that the digits are cut, never
    // parsed. `cbonif` alone decides about `bru`: with A a blank `bonif` becomes 0,0, with 0 even
    // a filled `bonif` is dropped. A "vcat ibi" of 000000000150 splits into 0000000001,50.
    const struct {
        const char* what;
        Fields fields;
        std::u16string element;
        std::u16string expected;
    } cases[] = {
        {"pvc cut from its trimmed text", {{u"tr", u"15"}, {u"pvc", u"12345"}}, u"pvd", u"<pvd>12345,</pvd>"},
        {"pvc of zeros", {{u"tr", u"15"}, {u"pvc", u"000000000000"}}, u"pvd", u""},
        {"cbonif with a blank bonif",
         {{u"tr", u"15"}, {u"cbonif", u"A"}},
         u"bru",
         u"<bru><bvc>0,0</bvc><bcl>A</bcl></bru>"},
        {"cbonif of a zero", {{u"tr", u"15"}, {u"cbonif", u"0"}, {u"bonif", u"1"}}, u"bru", u""},
        {"cpt of zeros", {{u"tr", u"15"}, {u"cpt", u"000000000"}}, u"cpt", u""},
        {"ant as a year", {{u"tr", u"15"}, {u"ant", u"1950"}}, u"ant", u"<ant>1950</ant>"},
        {"imp of zeros: no tax data",
         {{u"tr", u"15"}, {u"imp", u"000000000000"}, {u"pvb", u"1"}},
         u"inft",
         u""},
        {"imp of ten zeros is written",
         {{u"tr", u"15"}, {u"imp", u"0000000000"}},
         u"inft",
         u"<inft><dcbl><vb>0000000000,</vb></dcbl></inft>"},
        {"tax fields of zeros",
         {{u"tr", u"15"}, {u"imp", u"AAAAAAAAAABB"}, {u"pvb", u"0"}, {u"eibi", u"0000"}, {u"pt", u"00"}},
         u"inft",
         u"<inft><dcbl><vb>AAAAAAAAAA,BB</vb></dcbl></inft>"},
        {"vcat ibi and the years",
         {{u"tr", u"15"},
          {u"imp", u"1"},
          {u"vcat ibi", u"000000000150"},
          {u"erct", u"2001"},
          {u"ercp", u"2002"}},
         u"dcbl",
         u"<dcbl><vb>1,</vb><vcr>0000000001,50</vcr><ert>2001</ert><erp>2002</erp></dcbl>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For the cases that expect empty text this also passes when an enclosing element is
        // missing, as `dcbl` is when `inft` is not written.
        EXPECT_EQ(Part(c.fields, c.element), c.expected);
    }
}

// The property's `exp` always writes its type and date, with their defaults for blank fields.
TEST(PropertyMapping, ExpedienteOfThePropertyAlwaysHasTypeAndDate) {
    // A `faca` of zeros counts as blank and gives the default date before the month is looked at,
    // so `facm` 99 raises no error here.
    EXPECT_EQ(Part({{u"tr", u"15"}, {u"texp", u"0000"}, {u"faca", u"0000"}, {u"facm", u"99"}}, u"exp"),
              u"<exp><texp>NC  </texp><fac>0001-01-01</fac></exp>");
    // These three fields feed `expg`, not the `expec` that `eec`, `rec` and `cec` fill in the
    // populated record. `rexp` keeps its leading zeros as text, while `ero` 095 is read as a
    // number and gives 95.
    EXPECT_EQ(Part({{u"tr", u"15"}, {u"eexpc", u"2004"}, {u"rexp", u"00012345"}, {u"ero", u"095"}}, u"exp"),
              u"<exp><texp>NC  </texp><fac>0001-01-01</fac>"
              u"<expg><aexpg>2004</aexpg><rexpg>00012345</rexpg><ero>95</ero></expg></exp>");
    // A line that ends before the block: its empty fields are blank for the collapsing tests.
    MappingObject mo;
    // At 500 characters the expediente fields are empty text, yet the result equals that of a
    // blank record: neither `expec` nor `expg` is opened. This is the opposite of `nfinc` on the
    // line cut after `nfbi`, where empty text did open its element.
    EXPECT_EQ(testing::Element(MapProperties({Property({{u"tr", u"15"}}, 500)}, mo), u"exp"),
              u"<exp><texp>NC  </texp><fac>0001-01-01</fac></exp>");
}

}  // namespace
}  // namespace finsalida
