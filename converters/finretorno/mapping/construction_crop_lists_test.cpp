// The CONSTRUCCION and CULTIVO lists of an `elemsf`: blank and populated records compared whole, the
// choice between `car` and `modl`, the gates of `dt`, `refor` and `bspr`, the order of several
// records, and failures under each list's label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::Values;

// The expected texts use the same PaddedNC as the mapping, so these tests check which width each
// field asks for, not how the padding is made.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}
// Fields that are not named in the values stay blank at their full width, which is why a bare
// record shows a `car` of four spaces.
std::u16string Construccion(Values values = {}) {
    return testing::Rec(FINRETORNO4::kConstruccion, u"14", values);
}
std::u16string Cultivo(Values values = {}) {
    return testing::Rec(FINRETORNO4::kCultivo, u"17", values);
}
// The caller passes the MappingObject in because its recordLabel has to be readable after the
// mapping has thrown.
std::u16string Map(const std::vector<std::u16string>& records, MappingObject& mo) {
    return testing::MapGroupText(testing::FExpediente(records), mo);
}
// Uses a MappingObject of its own and drops it, for tests that look only at the output.
std::u16string Element(const std::vector<std::u16string>& records, std::u16string_view name) {
    MappingObject mo;
    return testing::ElementText(Map(records, mo), name);
}
// A construction needs no property piece before it: it is found directly after the FINCA record.
std::u16string Conscs(Values values) {
    return Element({FincaRecord(), Construccion(values)}, u"conscs");
}
// The BIEN INMUEBLE record has to come first, since a crop is read as part of the piece it
// follows.
std::u16string Sprcs(Values values) {
    return Element({FincaRecord(), BienInmueble(), Cultivo(values)}, u"sprcs");
}

// Comparing the whole element also catches a leaf that is out of order or one that should not be
// there, which a search for fragments would miss.
TEST(FinretornoConstrucciones, BlankAndPopulatedRecords) {
    // With nothing filled in, only the leaves with a default or an unformatted write remain. `dt`,
    // `refor`, `modl`, `aec` and the two optional surfaces are absent, and `exp` is left empty.
    EXPECT_EQ(Element({FincaRecord(), Construccion()}, u"lconscs"),
              u"<lconscs><conscs><conss><idconscat><rcons><pc1>" + NC(7) + u"</pc1><pc2>" + NC(7) +
                  u"</pc2><noec>0</noec></rcons><locat><cd>0</cd><cmc>0</cmc></locat></idconscat><dfcons>"
                  u"<car>    </car><cdes>" +
                  NC(3) + u"</cdes><stl>0</stl></dfcons><dvcons><tip>" + NC(5) +
                  u"</tip><usop>N</usop><cat>N</cat><ctv>N</ctv><ccvscc><vccad>0,00</vccad><iacli>N</iacli>"
                  u"</ccvscc></dvcons></conss><exp/></conscs></lconscs>");
    // `cargo` and `cmr` are both filled, so `modl` is written and 0125 appears nowhere. `vccad`
    // "085" is one whole digit and two decimals, giving 0,85; `noec` and `stl` keep their leading
    // zeros; the three `fac` parts join into 2007-03-15.
    EXPECT_EQ(
        Conscs({{u"pc1", u"0123456"}, {u"pc2", u"AB12345"}, {u"noec", u"0001"},   {u"cd", u"28"},
                {u"cmc", u"079"},     {u"cargo", u"0125"},  {u"cuc", u"UC01"},    {u"bq", u"1"},
                {u"es", u"02"},       {u"pt", u"003"},      {u"pu", u"A"},        {u"des", u"VIV"},
                {u"itr", u"R"},       {u"ar", u"1998"},     {u"aant", u"1985"},   {u"ili", u"S"},
                {u"st", u"0000150"},  {u"spt", u"0000120"}, {u"sop", u"0000030"}, {u"tipol", u"01011"},
                {u"cup", u"1"},       {u"ccp", u"2"},       {u"cmr", u"TL1"},     {u"cva", u"3"},
                {u"vccad", u"085"},   {u"iccvli", u"S"},    {u"tegc", u"ALTA"},   {u"facaa", u"2007"},
                {u"facmm", u"03"},    {u"facdd", u"15"}}),
        u"<conscs><conss><idconscat><rcons><pc1>0123456</pc1><pc2>AB12345</pc2><noec>0001</noec></rcons>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></idconscat><dt><lourb><loint><bq>1</bq><es>02</es>"
        u"<pt>003</pt><pu>A</pu></loint></lourb></dt><dfcons><cuc>UC01</cuc><modl>TL1</modl><cdes>VIV</cdes>"
        u"<refor><tr>R</tr><ar>1998</ar></refor><aec>1985</aec><ili>S</ili><stl>0000150</stl>"
        u"<spt>0000120</spt><sil>0000030</sil></dfcons><dvcons><tip>01011</tip><usop>1</usop><cat>2</cat>"
        u"<ctv>3</ctv><ccvscc><vccad>0,85</vccad><iacli>S</iacli></ccvscc></dvcons></conss>"
        u"<exp><texp>ALTA</texp><fac>2007-03-15</fac></exp></conscs>");
}

TEST(FinretornoConstrucciones, GatesAndSingleFields) {
    // Each row fills only the fields it is about and names one fragment that must appear. An empty
    // `absent` means there is nothing to rule out. In the first row, `</idconscat><dfcons>` also
    // shows that nothing stands where `dt` would be.
    const struct {
        const char* what;
        Values fields;
        std::u16string present;
        std::u16string absent;
    } cases[] = {
        {"a floor of zeros", {{u"bq", u"0000"}, {u"pu", u"000"}}, u"</idconscat><dfcons>", u"<dt>"},
        {"a door alone", {{u"pu", u"A"}}, u"<dt><lourb><loint><pu>A</pu></loint></lourb></dt>", u""},
        {"a type of zeros with a charge",
         {{u"cmr", u"000"}, {u"cargo", u"0125"}},
         u"<car>0125</car>",
         u"<modl>"},
        {"a type with a charge", {{u"cmr", u"TL1"}, {u"cargo", u"0125"}}, u"<modl>TL1</modl>", u"<car>"},
        {"a reform code of zero and no year", {{u"itr", u"0"}, {u"ar", u"0000"}}, u"<cdes>", u"<refor>"},
        {"a reform without year", {{u"itr", u"R"}}, u"<refor><tr>R</tr><ar>0000</ar></refor>", u""},
        {"a reform year with a zero code",
         {{u"itr", u"0"}, {u"ar", u"1998"}},
         u"<refor><tr>0</tr><ar>1998</ar>",
         u""},
        {"a year of construction with zeros in front", {{u"aant", u"0085"}}, u"<aec>0085</aec>", u""},
        {"surfaces of zeros",
         {{u"spt", u"0000000"}, {u"sop", u"0000000"}},
         u"<stl>0</stl></dfcons>",
         u"<spt>"},
        {"one-character codes of zero",
         {{u"cup", u"0"}, {u"ccp", u"0"}, {u"cva", u"0"}, {u"iccvli", u"0"}},
         u"<usop>N</usop><cat>N</cat><ctv>N</ctv><ccvscc><vccad>0,00</vccad><iacli>N</iacli>",
         u""},
        {"a value of 100", {{u"vccad", u"100"}}, u"<vccad>1,00</vccad>", u""},
        {"a left-aligned value", {{u"vccad", u"1"}}, u"<vccad>1,</vccad>", u""},
    };
    for (const auto& c : cases) {
        const std::u16string conscs = Conscs(c.fields);
        // The output goes into the message because a failed search alone would not show what was
        // written. Copying it character by character to a narrow string is enough for the plain
        // ASCII these rows produce.
        EXPECT_NE(conscs.find(c.present), std::u16string::npos)
            << c.what << ": " << std::string(conscs.begin(), conscs.end());
        // Searching for an empty string succeeds at position 0, so without this check each row
        // with no `absent` text would fail.
        if (!c.absent.empty()) {
            EXPECT_EQ(conscs.find(c.absent), std::u16string::npos) << c.what;
        }
    }
}

TEST(FinretornoCultivos, BlankAndPopulatedRecords) {
    // The blanks show the field widths: two spaces for `cd`, three for `cmc`, ten for `ssp`. `ip`
    // and `vsp` get zeros instead, and a blank `cbon` leaves out `bspr`.
    EXPECT_EQ(Element({FincaRecord(), BienInmueble(), Cultivo()}, u"lsprcs"),
              u"<lsprcs><sprcs><sprs><idspr><pc1>" + NC(7) + u"</pc1><pc2>" + NC(7) +
                  u"</pc2><cn>NC</cn><cspr>" + NC(4) +
                  u"</cspr><ccc>NC</ccc><locat><cd>  </cd><cmc>   </cmc></locat></idspr><dspr><car>    </car>"
                  u"<tspr> </tspr><dcc>" +
                  NC(40) +
                  u"</dcc><ip>0</ip><ssp>          </ssp><vsp>0000000000,00</vsp></dspr></sprs><exp/>"
                  u"</sprcs></lsprcs>");
    // `efbon` 2005 is not "0000", so `cbspr` is NC although `cbon` is 1. In the movement, `aeoec`
    // and `cecoes` are enough to open `expec`, and the blank `reoec` between them is written as 13
    // spaces rather than skipped.
    EXPECT_EQ(
        Sprcs({{u"pc1", u"0123456"},
               {u"pc2", u"AB12345"},
               {u"nat", u"UR"},
               {u"csub", u"A001"},
               {u"calif", u"C-"},
               {u"cd", u"28"},
               {u"cmc", u"079"},
               {u"cargo", u"0012"},
               {u"tsub", u"T"},
               {u"denom", u"LABOR"},
               {u"ip", u"07"},
               {u"sup", u"0000012345"},
               {u"cbon", u"1"},
               {u"efbon", u"2005"},
               {u"vcat", u"000000123456"},
               {u"cmr", u"123"},
               {u"aeoec", u"2008"},
               {u"cecoes", u"123"}}),
        u"<sprcs><sprs><idspr><pc1>0123456</pc1><pc2>AB12345</pc2><cn>UR</cn><cspr>A001</cspr><ccc>C-</ccc>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></idspr><dspr><modl>123</modl><tspr>T</tspr><dcc>LABOR</"
        u"dcc>"
        u"<ip>7</ip><ssp>0000012345</ssp><bspr><cbspr>NC</cbspr><efb>2005</efb></bspr>"
        u"<vsp>0000001234,56</vsp></dspr></sprs><exp><expec><aexpec>2008</aexpec><rexpec>" +
            std::u16string(13, u' ') + u"</rexpec><eoa>123</eoa></expec></exp></sprcs>");
}

TEST(FinretornoCultivos, BonusAndCharge) {
    // The bonus rows cover the two levels of the gate. A zero `cbon` removes `bspr` even when
    // there is a year; once it is open, a year of "0000" and a blank year part ways, the first
    // writing the class and the second NC.
    const struct {
        const char* what;
        Values fields;
        std::u16string present;
        std::u16string absent;
    } cases[] = {
        {"a bonus class of zero", {{u"cbon", u"0"}, {u"efbon", u"2005"}}, u"<ssp>", u"<bspr>"},
        {"a bonus with no year",
         {{u"cbon", u"1"}, {u"efbon", u"0000"}},
         u"<bspr><cbspr>1</cbspr></bspr>",
         u"<efb>"},
        {"a bonus with a blank year", {{u"cbon", u"1"}}, u"<bspr><cbspr>NC</cbspr></bspr>", u""},
        {"a type of zeros with a charge",
         {{u"cmr", u"000"}, {u"cargo", u"0012"}},
         u"<car>0012</car>",
         u"<modl>"},
        {"a value of zeros", {{u"vcat", u"000000000000"}}, u"<vsp>0000000000,00</vsp>", u""},
    };
    for (const auto& c : cases) {
        const std::u16string sprcs = Sprcs(c.fields);
        EXPECT_NE(sprcs.find(c.present), std::u16string::npos)
            << c.what << ": " << std::string(sprcs.begin(), sprcs.end());
        // An empty text would be found at position 0, so rows without an `absent` fragment skip
        // this search.
        if (!c.absent.empty()) {
            EXPECT_EQ(sprcs.find(c.absent), std::u16string::npos) << c.what;
        }
    }
}

TEST(FinretornoConstruccionesCultivos, RecordOrderAndPlaceInElemsf) {
    // Constructions before the pieces, a crop in each of two pieces: in record order, the lists after
    // `lbics`.
    const std::u16string elemsf = Element(
        {FincaRecord(), Construccion({{u"noec", u"0001"}}), Construccion({{u"noec", u"0002"}}),
         BienInmueble(), Cultivo({{u"csub", u"C001"}}), BienInmueble(), Cultivo({{u"csub", u"C002"}})},
        u"elemsf");
    // The positions of two texts are compared. If the first is missing, find returns npos, the
    // largest value of its type, and the check fails.
    EXPECT_LT(elemsf.find(u"<noec>0001</noec>"), elemsf.find(u"<noec>0002</noec>"));
    EXPECT_LT(elemsf.find(u"<cspr>C001</cspr>"), elemsf.find(u"<cspr>C002</cspr>"));
    // Each search text joins a closing tag to the next opening tag, so the lists must touch, with
    // no other element between them.
    EXPECT_LT(elemsf.find(u"</lbics><lconscs>"), elemsf.find(u"</lconscs><lsprcs>"));
    // A group with a property but no constructions or crops must leave both lists out altogether.
    const std::u16string none = Element({FincaRecord(), BienInmueble()}, u"elemsf");
    // The tag is searched without its closing bracket so that an empty `<lconscs/>` would be
    // caught as well.
    EXPECT_EQ(none.find(u"<lconscs"), std::u16string::npos);
    EXPECT_EQ(none.find(u"<lsprcs"), std::u16string::npos);
}

TEST(FinretornoConstruccionesCultivos, FailuresUnderTheirLabels) {
    // Years must have four digits: a construction year of "85" throws here, while "0085" is
    // accepted in the gates test. The crop rows also show that the label has moved on from the one
    // stored by the construction test.
    const struct {
        const char* what;
        std::vector<std::u16string> records;
        const char* label;
    } cases[] = {
        {"a letter in a reform year", {FincaRecord(), Construccion({{u"ar", u"19A8"}})}, "14 - CONSTRUCCION"},
        {"a two-digit year of construction",
         {FincaRecord(), Construccion({{u"aant", u"85"}})},
         "14 - CONSTRUCCION"},
        {"a letter in a crop's ip",
         {FincaRecord(), BienInmueble(), Cultivo({{u"ip", u"0A"}})},
         "17 - CULTIVO"},
        {"a short crop value",
         {FincaRecord(), BienInmueble(), Cultivo({{u"vcat", u"5"}, {u"efbon", u"20X5"}, {u"cbon", u"1"}})},
         "17 - CULTIVO"},
    };
    for (const auto& c : cases) {
        // A new object for each row, so a label left by an earlier row cannot satisfy the check.
        MappingObject mo;
        // EXPECT_THROW does not end the test when it fails, so the label is compared in either
        // case. The label is still there after the exception because it is held in `mo`, outside
        // the call that threw.
        EXPECT_THROW(Map(c.records, mo), quorix::Exception) << c.what;
        EXPECT_EQ(mo.recordLabel, c.label) << c.what;
    }
}

}  // namespace
}  // namespace finretorno
