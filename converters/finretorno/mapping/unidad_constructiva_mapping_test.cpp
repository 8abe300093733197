// An UNIDAD CONSTRUCTIVA record's `ucs`: its identification, the guarded address `dt`, the building
// data `dfuc` and the value data `dvuc`; blank and populated records, single fields, failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Values;

// Each test maps one expediente, made of a FINCA record and an UNIDAD CONSTRUCTIVA record with the
// given fields, and checks the `ucs` element cut out of the resulting XML. The blank and the
// populated record are compared as a whole, which also fixes the element order. The edge cases go
// through ExpectParts, which searches for fragments, and the failures through ExpectFailure, which
// wants an exception and the record label. Each run gets a MappingObject of its own, so a label
// left by one case cannot satisfy another.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}

// The caller owns `mo`, so the label written during mapping can still be read when the mapping
// throws and no text is returned.
std::u16string Ucs(Values values, MappingObject& mo) {
    const std::u16string xml = testing::MapGroupText(
        testing::FExpediente({testing::FincaRecord(), testing::UnidadConstructiva(values)}), mo);
    return testing::ElementText(xml, u"ucs");
}
std::u16string Ucs(Values values) {
    MappingObject mo;
    return Ucs(values, mo);
}

struct Part {
    // A bare pointer is enough because the tables fill it with string literals, which live as long
    // as the program.
    const char* what;
    Values fields;
    std::vector<std::u16string> present;
    // Fragments are matched as plain substrings, so `<dt>` here rules out the whole address. An
    // empty list checks nothing.
    std::vector<std::u16string> absent;
};

// The checks do not stop at the first mismatch: each one is reported with the case name and the
// full `ucs` text.
void ExpectParts(const Part& c) {
    const std::u16string ucs = Ucs(c.fields);
    for (const std::u16string& part : c.present)
        EXPECT_NE(ucs.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(ucs);
    for (const std::u16string& part : c.absent)
        EXPECT_EQ(ucs.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(ucs);
}

// The message must match in full, not just contain the offending value.
void ExpectFailure(Values fields, const std::u16string& message) {
    MappingObject mo;
    try {
        Ucs(fields, mo);
        // Reached only when the mapping did not throw. ADD_FAILURE does not leave the function, so
        // the label below is still checked.
        ADD_FAILURE() << testing::Narrow(message) << ": no failure";
    } catch (const quorix::Exception& e) {
        EXPECT_EQ(e.message.value, message);
    }
    // `mo` is declared outside the try block, so it survives the unwinding and shows which record
    // was being mapped.
    EXPECT_EQ(mo.recordLabel, "13 - UNIDAD CONSTRUCTIVA") << testing::Narrow(message);
}

TEST(FinretornoUnidadConstructiva, ABlankRecord) {
    // Without an address; `fpon` for the price zone field that every record has, nothing else.
    EXPECT_EQ(Ucs({}),
              u"<ucs><iducat><ruc><pc1>NC     </pc1><pc2>NC     </pc2><cuc>NC  </cuc></ruc><cn>NC</cn>"
              u"<locat><cd>  </cd><cmc>   </cmc></locat></iducat><dfuc/><dvuc><fpon/></dvuc></ucs>");
}

TEST(FinretornoUnidadConstructiva, APopulatedRecord) {
    // The surface `suc` is 0000125, not zero, so the reference `cucm` 0007 is given but must not
    // appear in `dfuc`.
    const std::u16string ucs = Ucs({
        {u"cd", u"28"},       {u"cmc", u"079"},    {u"cluc", u"UR"},    {u"pc1", u"1234567"},
        {u"pc2", u"VK4712S"}, {u"cuc", u"0001"},   {u"cpine", u"28"},   {u"np", u"MADRID"},
        {u"cmc2", u"079"},    {u"cmine", u"079"},  {u"nm", u"MADRID"},  {u"nem", u"CENTRO"},
        {u"cv", u"01234"},    {u"tv", u"CL"},      {u"nv", u"MAYOR"},   {u"pnp", u"0012"},
        {u"pl", u"B"},        {u"snp", u"0003"},   {u"sl", u"C"},       {u"km", u"00150"},
        {u"dne", u"JUNTO"},   {u"acons", u"1985"}, {u"ieac", u"E"},     {u"suc", u"0000125"},
        {u"cucm", u"0007"},   {u"lf", u"01250"},   {u"cvpv", u"00120"}, {u"ctv", u"003"},
        {u"zv", u"R1234"},    {u"nfach", u"S"},    {u"icclf", u"0"},    {u"ccec", u"A"},
        {u"iccdf", u"S"},     {u"vcccs", u"085"},  {u"iccce", u"0"},    {u"iccunl", u"S"},
    });
    // Implied decimals keep their leading zeros: `km` 00150 becomes 001,50, `lf` 01250 becomes
    // 012,50 and `vcccs` 085 becomes 0,85. The indicators `icclf` and `iccce` hold 0, which counts
    // as blank, so their default N is written.
    EXPECT_EQ(
        ucs,
        u"<ucs><iducat><ruc><pc1>1234567</pc1><pc2>VK4712S</pc2><cuc>0001</cuc></ruc><cn>UR</cn>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></iducat>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<nem>CENTRO</nem><lourb><dir><cv>01234</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp>"
        u"<snp>0003</snp><slp>C</slp><km>001,50</km><td>JUNTO</td></dir></lourb></dt>"
        u"<dfuc><ac>1985</ac><iacons>E</iacons><so>0000125</so><lf>012,50</lf></dfuc>"
        u"<dvuc><fpon><cvpv>00120</cvpv><ctvpv>003</ctvpv><zv>R1234</zv></fpon>"
        u"<ccvsuc><nf>S</nf><ilf>N</ilf></ccvsuc><ccvcuc><ccec>A</ccec></ccvcuc>"
        u"<ccvscuc><iccdf>S</iccdf><vcccs>0,85</vcccs><iccsce>N</iccsce><iccunl>S</iccunl></ccvscuc>"
        u"</dvuc></ucs>");
}

TEST(FinretornoUnidadConstructiva, EdgeCasesOfTheIdentificationAndTheAddress) {
    // A text of zeros counts as blank, so `np` 0 and `nv` 00 beside zero codes leave out `dt`. One
    // real value is enough to open it: with `nv` MAYOR the codes are then copied as they stand, 00
    // and 000, and the missing place takes its padded NC.
    const Part cases[] = {
        {"codes of zeros, no street or place",
         {{u"cpine", u"00"}, {u"cmc2", u"000"}, {u"np", u"0"}, {u"nv", u"00"}},
         {u"</iducat>"},
         {u"<dt>"}},
        {"a street name alone: the zero codes are written",
         {{u"cpine", u"00"}, {u"cmc2", u"000"}, {u"cmine", u"079"}, {u"nv", u"MAYOR"}},
         {u"<dt><loine><cp>00</cp><cm>079</cm></loine><cmc>000</cmc><np>" + NC(25) + u"</np><nm>" + NC(40) +
          u"</nm><lourb><dir><cv>     </cv><tv>" + NC(5) + u"</tv><nv>MAYOR</nv></dir></lourb></dt>"},
         {}},
        {"a place of zeros alone", {{u"np", u"000"}}, {}, {u"<dt>"}},
        {"a municipality code alone", {{u"cmc2", u"001"}}, {u"<dt>", u"<nv>" + NC(25) + u"</nv>"}, {}},
        {"reference and class of zeros",
         {{u"pc1", u"0000000"}, {u"cluc", u"  "}},
         {u"<pc1>NC     </pc1>", u"<cn>NC</cn>"},
         {}},
        {"numbers", {{u"nv", u"A"}, {u"pnp", u"0012"}, {u"snp", u"0000"}}, {u"<pnp>0012</pnp>"}, {u"<snp>"}},
        {"km", {{u"nv", u"A"}, {u"km", u"12345"}}, {u"<km>123,45</km>"}, {}},
        {"km of zeros and a floor letter 0",
         {{u"nv", u"A"}, {u"km", u"00000"}, {u"pl", u"0"}},
         {},
         {u"<km>", u"<plp>"}},
    };
    for (const Part& c : cases) ExpectParts(c);
}

TEST(FinretornoUnidadConstructiva, EdgeCasesOfTheBuildingAndValueData) {
    // The guards differ in what they call empty. `cucm` 0000 is still written, because its guard
    // asks whether the field is there, not whether it is zero. `ccvscuc` depends on `vcccs` and
    // `iccdf` alone: with `vcccs` 000, S in `iccce` and `iccunl` opens nothing, while `iccdf` S
    // opens it and the blank coefficient comes out as 0,00.
    const Part cases[] = {
        {"a surface: no reference",
         {{u"suc", u"0000125"}, {u"cucm", u"0007"}},
         {u"<dfuc><so>0000125</so></dfuc>"},
         {}},
        {"a zero surface: the reference",
         {{u"suc", u"0000000"}, {u"cucm", u"0007"}},
         {u"<dfuc><cucm>0007</cucm></dfuc>"},
         {}},
        {"a reference of zeros is no blank", {{u"cucm", u"0000"}}, {u"<dfuc><cucm>0000</cucm></dfuc>"}, {}},
        {"neither", {{u"suc", u"0"}}, {u"<dfuc/>"}, {}},
        {"a year of zeros and a length of zeros", {{u"acons", u"0000"}, {u"lf", u"00000"}}, {u"<dfuc/>"}, {}},
        {"a price zone of blanks still gives fpon", {{u"cvpv", u"00000"}}, {u"<dvuc><fpon/></dvuc>"}, {}},
        {"a frontage count alone", {{u"nfach", u"N"}}, {u"<ccvsuc><nf>N</nf><ilf>N</ilf></ccvsuc>"}, {}},
        {"a frontage indicator alone", {{u"icclf", u"S"}}, {u"<ccvsuc><nf>N</nf><ilf>S</ilf></ccvsuc>"}, {}},
        {"both of a zero", {{u"nfach", u"0"}, {u"icclf", u"0"}}, {}, {u"<ccvsuc>"}},
        {"a coefficient indicator 0", {{u"ccec", u"0"}}, {}, {u"<ccvcuc>"}},
        {"a coefficient of zeros: its indicators alone make nothing",
         {{u"vcccs", u"000"}, {u"iccce", u"S"}, {u"iccunl", u"S"}},
         {},
         {u"<ccvscuc>"}},
        {"an indicator with a blank coefficient",
         {{u"iccdf", u"S"}},
         {u"<ccvscuc><iccdf>S</iccdf><vcccs>0,00</vcccs><iccsce>N</iccsce><iccunl>N</iccunl></ccvscuc>"},
         {}},
    };
    for (const Part& c : cases) ExpectParts(c);
}

TEST(FinretornoUnidadConstructiva, FailuresCarryTheirMessagesAndTheLabel) {
    // Every link of the address guard is read: a bad municipality code fails beside a province code.
    ExpectFailure({{u"cpine", u"28"}, {u"cmc2", u"0A0"}}, u"'0A0' could not be parsed as double");
    // The street name is needed here: without it the address guard stays closed and the bad number
    // `pnp` is never read.
    ExpectFailure({{u"nv", u"A"}, {u"pnp", u"1A"}}, u"'1A' could not be parsed as double");
    ExpectFailure({{u"acons", u"19A5"}}, u"'19A5' could not be parsed as double");
    // 198 passes the numeric step that stops 19A5 above, and is refused only when it is written as
    // a year, hence the different type in the message.
    ExpectFailure({{u"acons", u"198"}}, u"'198' could not be parsed as dateTime");
    ExpectFailure({{u"suc", u"12A"}}, u"'12A' could not be parsed as double");
    // A space between digits is not trimmed away, so the value fails as a number and is quoted
    // unchanged.
    ExpectFailure({{u"cvpv", u"1 2"}}, u"'1 2' could not be parsed as double");
}

}  // namespace
}  // namespace finretorno
