/*
 * Checks the header mapping from record text to XML: a header line and a trailer line are built by
 * field name, parsed as one work file and mapped under a new root, and the resulting cabecera text
 * is compared. The header line supplies the elements up to iper, the trailer the three counts
 * after them. The mapping object brings back only the record label, which tells the record being
 * mapped when a run ended or failed. The tests share no state and can run in any order.
 */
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

// With no trailer fields given, Line still writes a blank trailer line with its record type, so
// the file keeps both records.
std::u16string HeaderFile(Fields header, Fields trailer = {}) {
    return testing::Join({Line(FINSALIDA4::kCabecera, header), Line(FINSALIDA4::kCola, trailer)});
}

// The output root is made anew for each call, so a reused mo carries over nothing but its label.
std::u16string MapHeaderText(const std::u16string& text, MappingObject& mo) {
    return testing::MapToText(text, mo, MapHeader);
}

// The values trace the conversions: the 26 letters of dcf are cut to 20 behind the fixed prefix,
// fgfa, fgfm and fgfd join into 2007-11-16, 0000123 gives 123, and the blank 46 counts as 0.
TEST(FinsalidaHeaderMapping, FullHeaderInTableOrder) {
    MappingObject mo;
    const std::u16string text = HeaderFile(
        {{u"tr", u"01"},      {u"teg", u"G"},     {u"ger", u"28"},    {u"neg", u"GERENCIA"},
         {u"fgfa", u"2007"},  {u"fgfm", u"11"},   {u"fgfd", u"16"},   {u"hgfh", u"10"},
         {u"hgfm", u"30"},    {u"hgfs", u"15"},   {u"tfi", u"CFIS"},  {u"dcf", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
         {u"nfi", u"NOMBRE"}, {u"ced", u"001"},   {u"fipa", u"2007"}, {u"fipm", u"01"},
         {u"fipd", u"15"},    {u"ffpa", u"2007"}, {u"ffpm", u"12"},   {u"ffpd", u"31"}},
        {{u"tr", u"90"}, {u"11", u"0000123"}, {u"15", u"0000004"}, {u"46", u"       "}});
    EXPECT_EQ(MapHeaderText(text, mo),
              u"<cabecera><ieg><teg>G</teg><ceg><cd>28</cd></ceg><neg>GERENCIA</neg></ieg>"
              u"<ifi><ffi>2007-11-16</ffi><hfi>10:30:15</hfi><tfi>CFIS</tfi>"
              u"<dfi>{ZEM_FINS_16112007}ABCDEFGHIJKLMNOPQRST</dfi><nfi>NOMBRE</nfi></ifi>"
              u"<ced>001</ced><iper><fip>2007-01-15</fip><ffp>2007-12-31</ffp></iper>"
              u"<cufin>123</cufin><cubi>4</cubi><cutit>0</cutit></cabecera>");
    // The counts are mapped after the header fields, so a finished run leaves the trailer's label.
    EXPECT_EQ(mo.recordLabel, "90 - COLA");
}

// A header whose fields are all blank: the defaults, and no `iper`.
TEST(FinsalidaHeaderMapping, BlankHeaderGivesTheDefaults) {
    MappingObject mo;
    // Blank differs from empty: a full-width line keeps 20 blanks after the dfi prefix and has no
    // nfi, while the cut line further down gives the bare prefix and an empty nfi.
    EXPECT_EQ(MapHeaderText(HeaderFile({{u"tr", u"01"}}, {{u"tr", u"90"}}), mo),
              u"<cabecera><ieg><teg>G</teg><ceg><cd>0</cd></ceg><neg>NC" + Blanks(25) +
                  u"</neg></ieg>"
                  u"<ifi><ffi>0001-01-01</ffi><hfi>00:00:00</hfi><tfi>NC  </tfi>"
                  u"<dfi>{ZEM_FINS_16112007}" +
                  Blanks(20) +
                  u"</dfi></ifi>"
                  u"<cufin>0</cufin><cubi>0</cubi><cutit>0</cutit></cabecera>");
    // A header line cut right after its type: every field is empty.
    EXPECT_EQ(MapHeaderText(testing::Join({u"01", u"90"}), mo),
              u"<cabecera><ieg><teg>G</teg><ceg><cd>0</cd></ceg><neg>NC" + Blanks(25) +
                  u"</neg></ieg>"
                  u"<ifi><ffi>0001-01-01</ffi><hfi>00:00:00</hfi><tfi>NC  </tfi>"
                  u"<dfi>{ZEM_FINS_16112007}</dfi><nfi/></ifi>"
                  u"<cufin>0</cufin><cubi>0</cubi><cutit>0</cutit></cabecera>");
}

struct HeaderCase {
    const char* what;
    // An initializer_list only refers to its pairs. They live as long as the array that is
    // brace-initialized in the test; a case returned from a function would be left with dangling
    // pairs.
    Fields header;
    // Matched as substrings of the whole output, so a piece with both tags pins the complete
    // value.
    std::vector<std::u16string> present;
    std::vector<std::u16string> absent;
};

// Zero means different things by field: ger 00 is content, teg 0 falls back to G, and ced is
// judged by its number, so 0.1 stays. For nfi, 21 zeros drop the element but ten zeros followed by
// blanks are kept. A zero year is decided before the date is built, which is why month 13 does no
// harm there, though it fails with year 2007.
TEST(FinsalidaHeaderMapping, EdgeCasesOfTheHeaderFields) {
    const HeaderCase cases[] = {
        {"teg of zero", {{u"teg", u"0"}}, {u"<teg>G</teg>"}, {}},
        {"teg kept as written", {{u"teg", u"E"}}, {u"<teg>E</teg>"}, {}},
        {"neg of zeros", {{u"neg", u"000"}}, {u"<neg>NC" + Blanks(25) + u"</neg>"}, {}},
        {"ger of zeros is content", {{u"ger", u"00"}}, {u"<cd>00</cd>"}, {}},
        {"tfi of zeros", {{u"tfi", u"0000"}}, {u"<tfi>NC  </tfi>"}, {}},
        {"dcf of 5 characters", {{u"dcf", u"ABCDE"}}, {u"<dfi>{ZEM_FINS_16112007}ABCDE</dfi>"}, {}},
        {"nfi of 19 zeros and two digits",
         {{u"nfi", u"000000000000000000012"}},
         {u"<nfi>000000000000000000012</nfi>"},
         {}},
        {"nfi of 21 zeros", {{u"nfi", u"000000000000000000000"}}, {}, {u"<nfi>"}},
        {"nfi of ten zeros is stored without its trailing blanks",
         {{u"nfi", u"0000000000"}},
         {u"<nfi>0000000000</nfi>"},
         {}},
        {"ced of zeros", {{u"ced", u"000"}}, {}, {u"<ced>"}},
        {"ced of a fraction above zero", {{u"ced", u"0.1"}}, {u"<ced>0.1</ced>"}, {}},
        {"zero fipa whatever the dates",
         {{u"fipa", u"0000"}, {u"fipm", u"13"}, {u"ffpa", u"2007"}},
         {},
         {u"<iper>"}},
        {"fip given, ffp of zeros",
         {{u"fipa", u"2007"}, {u"fipm", u"01"}, {u"fipd", u"15"}, {u"ffpa", u"0000"}},
         {u"<iper><fip>2007-01-15</fip></iper>"},
         {}},
        {"fip of the default date is left out",
         {{u"fipa", u"0001"}, {u"fipm", u"01"}, {u"fipd", u"01"}},
         {u"<iper/>"},
         {}},
        {"hour 00 is an hour",
         {{u"hgfh", u"00"}, {u"hgfm", u"05"}, {u"hgfs", u"00"}},
         {u"<hfi>00:05:00</hfi>"},
         {}},
        {"zero year whatever month and day",
         {{u"fgfa", u"0000"}, {u"fgfm", u"13"}, {u"fgfd", u"99"}},
         {u"<ffi>0001-01-01</ffi>"},
         {}},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        MappingObject mo;
        const std::u16string out = MapHeaderText(HeaderFile(c.header, {{u"tr", u"90"}}), mo);
        for (const std::u16string& part : c.present)
            EXPECT_NE(out.find(part), std::u16string::npos) << testing::Narrow(part) << "\n"
                                                            << testing::Narrow(out);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(out.find(part), std::u16string::npos) << testing::Narrow(part);
    }
}

// Every trailer record of the document adds its counts, in three walks: all `cufin`, then all `cubi`,
// then all `cutit`. A header document without a header record has no `cabecera` at all, and the
// label is set all the same.
TEST(FinsalidaHeaderMapping, CountsWalkTheTrailerAndNeedAHeaderRecord) {
    // A length of 3 cuts the header line just behind its type, so the later fields are empty, not
    // blank. The trailer keeps its full length: 0000007 gives 7, and the unset 15 gives 0.
    MappingObject mo;
    EXPECT_EQ(MapHeaderText(testing::Join({Line(FINSALIDA4::kCabecera, {{u"tr", u"01"}}, 3),
                                           Line(FINSALIDA4::kCola, {{u"11", u"0000007"}, {u"46", u"1"}})}),
                            mo),
              u"<cabecera><ieg><teg>G</teg><ceg><cd>0</cd></ceg><neg>NC" + Blanks(25) +
                  u"</neg></ieg><ifi><ffi>0001-01-01</ffi><hfi>00:00:00</hfi><tfi>NC  </tfi>"
                  u"<dfi>{ZEM_FINS_16112007}</dfi><nfi/></ifi>"
                  u"<cufin>7</cufin><cubi>0</cubi><cutit>1</cutit></cabecera>");
    // A fresh object, so the label checked below can only come from this call.
    MappingObject empty;
    EXPECT_EQ(testing::MapToText(u"", empty, MapHeader), u"");
    EXPECT_EQ(empty.recordLabel, "01 - CABECERA");  // the split before the records is always there
}

// A failure in the header fields names the header record, one in the counts the trailer.
TEST(FinsalidaHeaderMapping, FailuresNameTheRecordBeingMapped) {
    struct Failing {
        Fields header;
        Fields trailer;
        std::string message;
        std::string label;
    };
    // The quoted text shows which step failed: 20A7 stops at the numeric reading of the year,
    // while 2007 with a blank month passes that and fails as the joined date text. The hour has no
    // numeric step, so 1X fails only once joined with its blank minutes and seconds.
    const Failing cases[] = {
        {{{u"fgfa", u"2007"}, {u"fgfm", u"13"}, {u"fgfd", u"01"}}, {}, "month out of range", "01 - CABECERA"},
        {{{u"fgfa", u"20A7"}}, {}, "'20A7' could not be parsed as double", "01 - CABECERA"},
        {{{u"fgfa", u"2007"}, {u"fgfd", u"01"}},
         {},
         "'2007-  -01' could not be parsed as dateTime",
         "01 - CABECERA"},
        {{{u"hgfh", u"1X"}}, {}, "'1X:  :  ' could not be parsed as dateTime", "01 - CABECERA"},
        {{{u"ced", u"ABC"}}, {}, "'ABC' could not be parsed as double", "01 - CABECERA"},
        {{{u"fipa", u"20 7"}}, {}, "'20 7' could not be parsed as double", "01 - CABECERA"},
        {{}, {{u"11", u"00000X1"}}, "'00000X1' could not be parsed as long", "90 - COLA"},
    };
    for (const Failing& c : cases) {
        MappingObject mo;
        try {
            // Must throw; the line after it is reached only when the mapping accepted the bad
            // field.
            MapHeaderText(HeaderFile(c.header, c.trailer), mo);
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(testing::Narrow(e.message.value), c.message);
        }
        // Read after the exception has unwound, so the mapping has to set the label before it
        // converts the record's fields.
        EXPECT_EQ(mo.recordLabel, c.label);
    }
}

}  // namespace
}  // namespace finsalida
