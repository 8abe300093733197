// The SUELO list of a finca group.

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

// The record that opens the group in every test here; MapSuelos puts it ahead of the SUELO
// records.
std::u16string Finca() {
    return Line(FINSALIDA4::kFinca, {{u"tr", u"11"}});
}
// Adds nothing to the fields, so the caller has to give the record type `tr` as 12 itself.
std::u16string Suelo(Fields fields) {
    return Line(FINSALIDA4::kSuelo, fields);
}

// Maps one finca group and cuts the `lsuelocs` element out of the result, giving an empty string
// when the group has no such list. The caller owns `mo`, so its record label can still be read
// after the mapping has thrown.
std::u16string MapSuelos(const std::vector<std::u16string>& suelos, MappingObject& mo) {
    std::vector<std::u16string> records{Finca()};
    records.insert(records.end(), suelos.begin(), suelos.end());
    return testing::Element(testing::MapGroup(records, mo), u"lsuelocs");
}

// Shows which elements survive a blank record. The readers with a default write it, `pc1` as NC
// padded to seven characters, while the filters and the numeric readers write nothing. `dfsu`,
// `fpon` and `exp` therefore stay as empty elements, but `fach`, `zu` and `ctv` are absent.
TEST(SueloMapping, BlankRecordGivesTheDefaults) {
    MappingObject mo;
    EXPECT_EQ(
        MapSuelos({Suelo({{u"tr", u"12"}})}, mo),
        u"<lsuelocs><suelocs><suelos>"
        u"<idsucat><rsu><pc1>NC     </pc1><pc2>NC     </pc2><subp>0</subp></rsu>"
        u"<locat><cd>0</cd><cmc>0</cmc></locat></idsucat>"
        u"<dfsu/>"
        u"<dvs><fpon/><ccvs><nfach>N</nfach><ilf>N</ilf><ifir>N</ifir><ide>N</ide><isdm>N</isdm>"
        u"<iit>N</iit><ivpp>N</ivpp></ccvs>"
        u"<cccsc><vccad>0,0</vccad><iadf>N</iadf><vcccs>0,0</vcccs><icce>N</icce><iccunl>N</iccunl></cccsc>"
        u"</dvs></suelos><exp/></suelocs></lsuelocs>");
}

// Fixes the element order and the treatment of zeros. A zero that fills its one-character field
// counts as blank, so `iccfi` 0 gives N, but `ctv` 0 is followed by blanks in a field of three and
// is kept. `pc2` loses its trailing blanks, whereas `rexpec` keeps the 2 and has blanks in place
// of the zeros after it.
TEST(SueloMapping, PopulatedRecordInTableOrder) {
    MappingObject mo;
    EXPECT_EQ(
        MapSuelos({Suelo({{u"tr", u"12"},          {u"cd", u"28"},
                          {u"cm", u"079"},         {u"pc1", u"0012A00"},
                          {u"pc2", u"VK47"},       {u"car", u"0000"},
                          {u"lf", u"01250"},       {u"tf", u"FA"},
                          {u"sups", u"0001234"},   {u"fond", u"025"},
                          {u"cv", u"00125"},       {u"ctv", u"0"},
                          {u"zv", u"Z1"},          {u"zur", u"00000"},
                          {u"ctva", u"1"},         {u"nfach", u"2"},
                          {u"ialf", u"S"},         {u"iccfi", u"0"},
                          {u"iccde", u"S"},        {u"iccsdm", u"N"},
                          {u"ccit", u"S"},         {u"iccvpo", u"S"},
                          {u"vade", u"085"},       {u"iccdf", u"S"},
                          {u"vfacs", u"000"},      {u"iccsce", u"S"},
                          {u"iccaunl", u"N"},      {u"tipex", u"0"},
                          {u"faca", u"2007"},      {u"facm", u"01"},
                          {u"facd", u"15"},        {u"eeg", u"2004"},
                          {u"eeoec (1)", u"2006"}, {u"reoec", u"2000000000000"},
                          {u"ecoe", u"012"}})},
                  mo),
        u"<lsuelocs><suelocs><suelos>"
        u"<idsucat><rsu><pc1>0012A00</pc1><pc2>VK47</pc2><subp>0000</subp></rsu>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></idsucat>"
        u"<dfsu><fach><long>012,50</long><tipof>FA</tipof></fach><sup>0001234</sup><fondo>25</fondo></dfsu>"
        u"<dvs><fpon><cvpv>00125</cvpv><ctvpv>0</ctvpv><zv>Z1</zv></fpon><zu>00000</zu><ctv>1</ctv>"
        u"<ccvs><nfach>2</nfach><ilf>S</ilf><ifir>N</ifir><ide>S</ide><isdm>N</isdm><iit>S</iit>"
        u"<ivpp>S</ivpp></ccvs>"
        u"<cccsc><vccad>0,85</vccad><iadf>S</iadf><vcccs>0,00</vcccs><icce>S</icce><iccunl>N</iccunl></cccsc>"
        u"</dvs></suelos>"
        u"<exp><texp>0</texp><fac>2007-01-15</fac><expg><aexpg>2004</aexpg><rexpg>0</rexpg><ero>0</ero></"
        u"expg>"
        u"<expec><aexpec>2006</aexpec><rexpec>2            </rexpec><eoa>012</eoa></expec></exp>"
        u"</suelocs></lsuelocs>");
}

// Each case isolates one edge between blank, zero and partly filled. With `tf` 00 the guard sees a
// blank, but a single 0 padded to two characters passes it, and the reader then takes that stored
// 0 as blank and writes NC.
TEST(SueloMapping, FieldRules) {
    const struct {
        const char* what;
        Fields fields;
        // Name of the element to compare; an empty `expected` means that it must not be written.
        std::u16string element;
        std::u16string expected;
    } cases[] = {
        {"tf blank: no fach", {{u"tr", u"12"}, {u"lf", u"01250"}}, u"fach", u""},
        {"tf of zeros: no fach", {{u"tr", u"12"}, {u"tf", u"00"}}, u"fach", u""},
        {"tf of a zero and a blank is stored as 0",
         {{u"tr", u"12"}, {u"tf", u"0"}},
         u"fach",
         u"<fach><long>   ,  </long><tipof>NC</tipof></fach>"},
        {"lf of zeros",
         {{u"tr", u"12"}, {u"tf", u"FA"}, {u"lf", u"00000"}},
         u"fach",
         u"<fach><tipof>FA</tipof></fach>"},
        {"lf of two digits", {{u"tr", u"12"}, {u"tf", u"FA"}, {u"lf", u"12"}}, u"long", u"<long>12,</long>"},
        {"sups and fond of zeros",
         {{u"tr", u"12"}, {u"sups", u"0000000"}, {u"fond", u"000"}},
         u"dfsu",
         u"<dfsu/>"},
        {"zv of a zero and blanks is stored as 0",
         {{u"tr", u"12"}, {u"zv", u"0"}},
         u"fpon",
         u"<fpon><zv>0</zv></fpon>"},
        {"zur of zeros and blanks kept", {{u"tr", u"12"}, {u"zur", u"00000"}}, u"zu", u"<zu>00000</zu>"},
        {"ctva of a zero", {{u"tr", u"12"}, {u"ctva", u"0"}}, u"ctv", u""},
        {"vade of a one", {{u"tr", u"12"}, {u"vade", u"1"}}, u"vccad", u"<vccad>1,</vccad>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that no flag or label carries over from the one before.
        MappingObject mo;
        // Extracts twice: MapSuelos returns the list, and the outer call picks the case's element
        // from it.
        EXPECT_EQ(testing::Element(MapSuelos({Line(FINSALIDA4::kSuelo, c.fields)}, mo), c.element),
                  c.expected);
    }
}

// Two records give one list in record order; a group without SUELO records gets none.
TEST(SueloMapping, OneListPerGroupInRecordOrder) {
    MappingObject mo;
    const std::u16string list =
        MapSuelos({Suelo({{u"tr", u"12"}, {u"cd", u"01"}}), Suelo({{u"tr", u"12"}, {u"cd", u"02"}})}, mo);
    // Searching from position 1 skips the list's own start tag at 0, so a hit would be a second
    // list.
    EXPECT_EQ(list.find(u"<lsuelocs>", 1), std::u16string::npos);
    EXPECT_LT(list.find(u"<cd>01</cd>"), list.find(u"<cd>02</cd>"));
    EXPECT_NE(list.find(u"</suelocs><suelocs>"), std::u16string::npos);
    // Separate from `mo`, whose state comes from a group that did have SUELO records.
    MappingObject none;
    EXPECT_EQ(MapSuelos({}, none), u"");
}

// Two values that are not numbers and a 30 February each stop the mapping with an exception. The
// label is already set by then, because the existence test runs before the records are mapped.
TEST(SueloMapping, FailuresNameTheSuelo) {
    const struct {
        Fields fields;
        std::string message;
    } cases[] = {
        {{{u"tr", u"12"}, {u"cv", u"NOAPL"}}, "'NOAPL' could not be parsed as double"},
        {{{u"tr", u"12"}, {u"fond", u"1,5"}}, "'1,5' could not be parsed as double"},
        {{{u"tr", u"12"}, {u"faca", u"2007"}, {u"facm", u"02"}, {u"facd", u"30"}}, "day out of range"},
    };
    for (const auto& c : cases) {
        // Declared outside the try block so that the label can be checked after the catch.
        MappingObject mo;
        try {
            MapSuelos({Line(FINSALIDA4::kSuelo, c.fields)}, mo);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the label check and the remaining cases still run.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(testing::Narrow(e.message.value), c.message);
        }
        EXPECT_EQ(mo.recordLabel, "12 - SUELO");
    }
}

}  // namespace
}  // namespace finsalida
