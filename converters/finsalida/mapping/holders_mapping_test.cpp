// The people of a property: its representatives (`rep` under `bi`) and the holders of its final
// situation (`sft` under `lsf`); the communities of property add nothing.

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

// The default text of a blank name: "NC" filled with blanks to the field's width, so `NC(25)` is
// "NC" and 23 blanks. The width must be at least 2, as the subtraction is unsigned.
std::u16string NC(size_t width) {
    return u"NC" + Blanks(width - 2);
}

// A record of type 15, which opens a property; the records of types 46, 47 and 48 after it belong
// to that property until the next one.
std::u16string Property(std::u16string_view id) {
    return Line(FINSALIDA4::kBienInmueble, {{u"tr", u"15"}, {u"pc1", id}});
}
// The caller gives the record type `tr` among the fields, as nothing is added here.
std::u16string Holder(Fields fields) {
    return Line(FINSALIDA4::kSituacionFinal, fields);
}
// The fixed `nif` serves as a trace: a test can search the output for it to show that the
// community wrote nothing.
std::u16string Community() {
    return Line(FINSALIDA4::kComunidadesDeBienes,
                {{u"tr", u"47"}, {u"nif", u"12345678Z"}, {u"denom", u"CB"}});
}
std::u16string Representative(Fields fields) {
    return Line(FINSALIDA4::kRepresentante, fields);
}

// Puts a FINCA record in front, since properties are only reached through a finca group, and
// returns just the `lbics` element. The mapping object belongs to the caller, who can still read
// it after the mapping throws.
std::u16string MapProperties(const std::vector<std::u16string>& records, MappingObject& mo) {
    std::vector<std::u16string> source{Line(FINSALIDA4::kFinca, {{u"tr", u"11"}})};
    source.insert(source.end(), records.begin(), records.end());
    return testing::Element(testing::MapGroup(source, mo), u"lbics");
}

// Sets the two kinds of person side by side: for blank fields a representative gets zeros and
// padded "NC" texts in its domicile, while a holder's `df` stays empty.
TEST(HoldersMapping, BlankRecordsGiveTheDefaults) {
    MappingObject mo;
    const std::u16string list =
        MapProperties({Property(u"1"), Holder({{u"tr", u"46"}}), Representative({{u"tr", u"48"}})}, mo);
    EXPECT_EQ(testing::Element(list, u"rep"),
              u"<rep><idr><nif>000000000</nif><nom>" + NC(60) +
                  u"</nom></idr><df><loine><cp>0</cp><cm>0</cm></loine><cmc>0</cmc><np>" + NC(25) +
                  u"</np><nm>" + NC(40) + u"</nm><dir><tv>NC   </tv><nv>" + NC(25) +
                  u"</nv></dir></df></rep>");
    // A blank `pct` gives "0,0" and a blank `od` gives 0, while `cdr` keeps its two blanks. The
    // `exp` element is written even with nothing in it.
    EXPECT_EQ(testing::Element(list, u"lsf"),
              u"<lsf><sft><tit><der><cdr>  </cdr><pct>0,0</pct></der><ord>0</ord><idpa><nom>" + NC(60) +
                  u"</nom></idpa><df/></tit><exp/></sft></lsf>");
}

// Mixes zeros that are kept with zeros that are dropped: `cpine` "00" and `nem` "0" are written,
// but `pl` "0", `snp` "0000" and `ac` "00000" leave no element.
TEST(HoldersMapping, PopulatedRepresentativeInTableOrder) {
    MappingObject mo;
    const std::u16string list = MapProperties(
        {Property(u"1"),
         Representative({{u"tr", u"48"},     {u"nif", u"12345678Z"}, {u"nom", u"ANA"},   {u"cpine", u"00"},
                         {u"cmine", u"079"}, {u"cmc (1)", u"079"},   {u"np", u"MADRID"}, {u"nm", u"MADRID"},
                         {u"nem", u"0"},     {u"cvp", u"00125"},     {u"tvp", u"CL"},    {u"nvp", u"MAYOR"},
                         {u"pnp", u"0001"},  {u"pl", u"0"},          {u"snp", u"0000"},  {u"sl", u"B"},
                         {u"km", u"01234"},  {u"es", u"01"},         {u"dne", u"0"},     {u"cpos", u"28001"},
                         {u"ac", u"00000"}})},
        mo);
    // The comma in `km` goes in front of the last two digits, so "01234" becomes "012,34" with its
    // leading zero kept.
    EXPECT_EQ(
        testing::Element(list, u"rep"),
        u"<rep><idr><nif>12345678Z</nif><nom>ANA</nom></idr>"
        u"<df><loine><cp>00</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm><nem>0</nem>"
        u"<dir><cv>00125</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0001</pnp><slp>B</slp><km>012,34</km><td>0</td></"
        u"dir>"
        u"<loint><es>01</es></loint><pos><dp>28001</dp></pos></df></rep>");
}

// Here `nv` is "000", which is not 25 blanks, so `dir` is written; its text then still falls back
// to the padded "NC". Likewise `nm` "000" is kept as a name, while `cmc (1)` "000" is left out.
TEST(HoldersMapping, PopulatedHolderInTableOrder) {
    MappingObject mo;
    const std::u16string list = MapProperties(
        {Property(u"1"),
         Holder({{u"tr", u"46"},        {u"cder", u"PR"},     {u"pct", u"05000"},   {u"od", u"007"},
                 {u"nif", u"00000000"}, {u"nom", u"LUIS"},    {u"anif", u"1"},      {u"cpine", u"28"},
                 {u"np", u"MADRID"},    {u"cmc (1)", u"000"}, {u"nm", u"000"},      {u"nem", u"CENTRO"},
                 {u"nv", u"000"},       {u"cvp", u"00012"},   {u"km", u"00000"},    {u"pt", u"2A"},
                 {u"dpos", u"12345"},   {u"ac", u"00012"},    {u"ct", u"CONTRATO"}, {u"tipex", u"1000"},
                 {u"faca", u"0001"},    {u"facm", u"01"},     {u"facd", u"01"},     {u"eexpc", u"2005"},
                 {u"rexpg", u"   12"},  {u"cer", u"999"}})},
        mo);
    // `od` passes through an integer and loses its zeros ("007" gives 7), whereas `cvp` and `ac`
    // keep theirs. The date 0001-01-01 is the default one and leaves no element, though the rest
    // of `exp` is there.
    EXPECT_EQ(
        testing::Element(list, u"lsf"),
        u"<lsf><sft><tit><der><cdr>PR</cdr><pct>050,00</pct></der><ord>7</ord>"
        u"<idpa><nif>00000000</nif><anif>1</anif><nom>LUIS</nom></idpa>"
        u"<df><loine><cp>28</cp><cm>0</cm></loine><np>MADRID</np><nm>000</nm><nem>CENTRO</nem>"
        u"<dir><cv>00012</cv><tv>NC   </tv><nv>" +
            NC(25) +
            u"</nv></dir><loint><pu>2A</pu></loint><pos><dp>12345</dp><ac>00012</ac></pos></df>"
            u"<iatit><ct>CONTRATO</ct></iatit></tit>"
            u"<exp><texp>1000</texp><expg><aexpg>2005</aexpg><rexpg>   12</rexpg><ero>999</ero></expg></exp>"
            u"</sft></lsf>");
}

// One field or guard per case; an empty expected text means that the element must be missing. Nine
// zeros drop `nif`, while the eight zeros of the populated holder above are written.
TEST(HoldersMapping, HolderRules) {
    const struct {
        const char* what;
        Fields fields;
        std::u16string element;
        std::u16string expected;
    } cases[] = {
        {"pct of zeros is no blank", {{u"tr", u"46"}, {u"pct", u"00000"}}, u"pct", u"<pct>000,00</pct>"},
        {"pct of two digits", {{u"tr", u"46"}, {u"pct", u"12"}}, u"pct", u"<pct>12,</pct>"},
        {"nif of zeros", {{u"tr", u"46"}, {u"nif", u"000000000"}}, u"nif", u""},
        {"anif of a zero", {{u"tr", u"46"}, {u"anif", u"0"}}, u"anif", u""},
        {"nom of zeros", {{u"tr", u"46"}, {u"nom", u"000"}}, u"nom", u"<nom>" + NC(60) + u"</nom>"},
        {"nv all blank: no dir whatever its street",
         {{u"tr", u"46"}, {u"tv", u"CL"}, {u"cvp", u"1"}, {u"km", u"01250"}},
         u"dir",
         u""},
        {"cpine of zeros: no loine", {{u"tr", u"46"}, {u"cpine", u"00"}, {u"cmine", u"079"}}, u"loine", u""},
        {"dpos of zeros: no pos", {{u"tr", u"46"}, {u"dpos", u"00000"}, {u"ac", u"1"}}, u"pos", u""},
        {"nifcb alone",
         {{u"tr", u"46"}, {u"nifcb", u"B12345678"}},
         u"iatit",
         u"<iatit><nifcb>B12345678</nifcb></iatit>"},
        {"a year of 0001-01-01 is left out",
         {{u"tr", u"46"}, {u"faca", u"0001"}, {u"facm", u"01"}, {u"facd", u"01"}},
         u"exp",
         u"<exp/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MappingObject mo;
        // Narrows the search to `lsf` first, because the property's own address has elements such
        // as `loine` and `dir` as well.
        const std::u16string lsf =
            testing::Element(MapProperties({Property(u"1"), Holder(c.fields)}, mo), u"lsf");
        EXPECT_EQ(testing::Element(lsf, c.element), c.expected);
    }
}

// Each property gets the representatives and holders of its own piece, in input order; the
// communities are walked and written nowhere.
TEST(HoldersMapping, EachPropertyKeepsItsOwnRecords) {
    MappingObject mo;
    const std::u16string list = MapProperties(
        {Property(u"1"), Holder({{u"tr", u"46"}, {u"cder", u"P1"}}),
         Holder({{u"tr", u"46"}, {u"cder", u"P2"}}), Community(),
         Representative({{u"tr", u"48"}, {u"nom", u"R1"}}), Representative({{u"tr", u"48"}, {u"nom", u"R2"}}),
         Property(u"2"), Representative({{u"tr", u"48"}, {u"nom", u"R3"}})},
        mo);
    // Cuts the list where the first `bij` closes and the second opens. Without that seam the
    // `substr` calls below would throw, hence the assertion.
    const size_t second = list.find(u"</bij><bij>");
    ASSERT_NE(second, std::u16string::npos);
    const std::u16string first = list.substr(0, second);
    const std::u16string other = list.substr(second);
    EXPECT_LT(first.find(u"<nom>R1</nom>"), first.find(u"<nom>R2</nom>"));
    EXPECT_LT(first.find(u"<cdr>P1</cdr>"), first.find(u"<cdr>P2</cdr>"));
    EXPECT_EQ(first.find(u"R3"), std::u16string::npos);
    EXPECT_NE(other.find(u"<nom>R3</nom>"), std::u16string::npos);
    // The second property has no holder and must not inherit P1 or P2; its `lsf` is still written,
    // but empty.
    EXPECT_NE(other.find(u"<lsf/>"), std::u16string::npos);
    EXPECT_EQ(list.find(u"12345678Z"), std::u16string::npos);  // the community's nif
    EXPECT_EQ(list.find(u"<cbi>"), std::u16string::npos);
}

// A value that cannot be parsed stops the mapping, and the label left in the mapping object tells
// which kind of record it was working on. Holders and representatives report the label of the
// property they belong to.
TEST(HoldersMapping, FailuresNameTheProperty) {
    // The message quotes the text as it was handed to the parser: year 2006, a month of two blanks
    // and day 15 give '2006-  -15'. The `pt` case also needs `imp` "1", since `inft` is skipped
    // for a blank or zero amount and the bad value would not be read.
    const struct {
        std::vector<std::u16string> records;
        std::string message;
    } cases[] = {
        {{Line(FINSALIDA4::kBienInmueble, {{u"tr", u"15"}, {u"nfbi", u"1A"}})},
         "'1A' could not be parsed as double"},
        {{Line(FINSALIDA4::kBienInmueble, {{u"tr", u"15"}, {u"cvp", u"1-2"}})},
         "'1-2' could not be parsed as double"},
        {{Line(FINSALIDA4::kBienInmueble, {{u"tr", u"15"}, {u"afv", u"85"}})},
         "'85' could not be parsed as dateTime"},
        {{Line(FINSALIDA4::kBienInmueble, {{u"tr", u"15"}, {u"imp", u"1"}, {u"pt", u"1X"}})},
         "'1X' could not be parsed as double"},
        {{Property(u"1"), Representative({{u"tr", u"48"}, {u"cpos", u"A"}})},
         "'A' could not be parsed as double"},
        {{Property(u"1"), Holder({{u"tr", u"46"}, {u"od", u"X"}})}, "'X' could not be parsed as long"},
        {{Property(u"1"), Holder({{u"tr", u"46"}, {u"faca", u"2006"}, {u"facm", u"  "}, {u"facd", u"15"}})},
         "'2006-  -15' could not be parsed as dateTime"},
    };
    for (const auto& c : cases) {
        // Declared outside the `try` so that its label can be checked after the exception, and new
        // for each case so that no label carries over.
        MappingObject mo;
        try {
            MapProperties(c.records, mo);
            // Reached only when the mapping returns normally, which would otherwise let the case
            // pass without its message being compared.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(testing::Narrow(e.message.value), c.message);
        }
        EXPECT_EQ(mo.recordLabel, "RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)");
    }
}

}  // namespace
}  // namespace finsalida
