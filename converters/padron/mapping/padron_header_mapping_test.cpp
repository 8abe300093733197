/*
 * Checks MapHeader, which turns the type 01 header line and the type 90 trailer into `cabecera`,
 * by looking at the output text and at two values left in the mapping object: the file type code
 * and the record label. Lines are built from column and text pairs, so a case states only the
 * fields it is about. The cases cover a full and a truncated header, defaults for blank fields,
 * the sums of the trailer counts, and the label present when a conversion throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/padron/mapping/padron_mapping_test_support.h"
#include "runtime/values/exception.h"

namespace padron {
namespace {

using testing::Line;
using testing::Placed;

// Header columns: teg 3, ceg 4, ngc 13, fgfa 40, fgfm 44, fgfd 46, hgfh 48, hgfm 50, hgfs 52, tfi 54,
// dcf 58, nfi 97, ced 118, ep 121, com 125. Trailer: nbiu 3, ntu 10, nbir 17, ntru 24, nbibice 31,
// ntitbices 38.
std::u16string HeaderFile(std::u16string header, std::initializer_list<Placed> trailer = {}) {
    // A trailer line is added in all cases; without placed fields its counts are blank and add up
    // to 0.
    return testing::Join({std::move(header), Line(u"90", trailer)});
}

std::u16string MapHeaderText(const std::u16string& text, MappingObject& mo) {
    return testing::MapToText(text, mo, MapHeader);
}

TEST(PadronHeaderMapping, FullHeaderInTableOrder) {
    MappingObject mo;
    // The trailer counts are listed out of column order, as the column alone fixes where a value
    // lands. `cubi` is 12 + 3 with `nbibice` blank, and `cutit` is 4 + 1 with `ntru` blank.
    const std::u16string text =
        HeaderFile(Line(u"01", {{3, u"G"},
                                {4, u"280000001"},
                                {13, u"GERENCIA"},
                                {40, u"2009"},
                                {44, u"03"},
                                {46, u"18"},
                                {48, u"10"},
                                {50, u"30"},
                                {52, u"15"},
                                {54, u"CDOC"},
                                {58, u"FICHERO"},
                                {97, u"NOMBRE"},
                                {118, u"001"},
                                {121, u"2009"},
                                {125, u"COMENTARIO"}}),
                   {{3, u"0000012"}, {17, u"0000003"}, {10, u"0000004"}, {38, u"0000001"}});
    EXPECT_EQ(
        MapHeaderText(text, mo),
        u"<cabecera><ieg><teg>G</teg><ceg><cde>280000001</cde></ceg><neg>GERENCIA</neg></ieg>"
        u"<ifi><ffi>2009-03-18</ffi><hfi>10:30:15</hfi><tfi>CDOC</tfi><dfi>FICHERO{ZEM_PAD_180309}</dfi>"
        u"<nfi>NOMBRE</nfi></ifi><ced>001</ced><dpad><epad>2009</epad><com>COMENTARIO</com></dpad>"
        u"<cubi>15</cubi><cutit>5</cutit></cabecera>");
    EXPECT_EQ(mo.fileTypeCode, "CDOC");
    // The trailer is mapped last, so its label is the one that remains.
    EXPECT_EQ(mo.recordLabel, "90 - COLA");
}

// A header line that ends early still has every field, the missing ones empty.
TEST(PadronHeaderMapping, ShortHeaderLineGivesTheDefaultsOfEmptyFields) {
    MappingObject mo;
    // The line ends after `teg`, so `ceg` is empty text and gives an empty `cde`, where a
    // full-width blank line gives nine blanks. Likewise `dfi` holds the constant alone.
    EXPECT_EQ(MapHeaderText(HeaderFile(u"01G"), mo),
              u"<cabecera><ieg><teg>G</teg><ceg><cde/></ceg><neg>NC                         </neg></ieg>"
              u"<ifi><ffi>0001-01-01</ffi><hfi>00:00:00</hfi><tfi>NC  </tfi><dfi>{ZEM_PAD_180309}</dfi></ifi>"
              u"<dpad><epad>0000</epad></dpad><cubi>0</cubi><cutit>0</cutit></cabecera>");
    // The stored code is the text written to `tfi`, default and padding included.
    EXPECT_EQ(mo.fileTypeCode, "NC  ");
}

// Rows hold fragments of the output plus the code expected in the mapping object, which is
// compared for each case because a blank `tfi` must store its padded default too.
struct HeaderCase {
    const char* what;
    std::initializer_list<Placed> header;
    std::vector<std::u16string> present;
    std::vector<std::u16string> absent;
    std::string fileTypeCode;
};

TEST(PadronHeaderMapping, EdgeCasesOfTheHeaderFields) {
    // 26 letters, 10 digits and ABC make 39 characters. The constant in `dfi` takes 16 of the 39
    // allowed, so 23 remain and the text stops at W.
    const std::u16string dcf39 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABC";
    // A zero year settles the default date, so month 13 does not throw here as it does after 2009
    // in the failure cases. Hour 00 is text and not blank, and gives 00:30:00. Zeros count as
    // blank for `teg` and `tfi`, but not for `ced`.
    const HeaderCase cases[] = {
        {"teg of zero, ngc blank",
         {{3, u"0"}},
         {u"<teg>G</teg>", u"<neg>NC                         </neg>"},
         {},
         "NC  "},
        {"lower-case file type is no stylesheet type", {{54, u"cdoc"}}, {u"<tfi>cdoc</tfi>"}, {}, "cdoc"},
        {"short file type", {{54, u"CDO"}}, {u"<tfi>CDO</tfi>"}, {}, "CDO"},
        {"file type of zeros takes the default", {{54, u"0000"}}, {u"<tfi>NC  </tfi>"}, {}, "NC  "},
        {"zero year whatever month and day",
         {{40, u"0000"}, {44, u"13"}, {46, u"99"}},
         {u"<ffi>0001-01-01</ffi>"},
         {},
         "NC  "},
        {"blank hour whatever minutes and seconds",
         {{50, u"99"}, {52, u"99"}},
         {u"<hfi>00:00:00</hfi>"},
         {},
         "NC  "},
        {"hour 00 is an hour", {{48, u"00"}, {50, u"30"}, {52, u"00"}}, {u"<hfi>00:30:00</hfi>"}, {}, "NC  "},
        {"dcf short", {{58, u"ABC"}}, {u"<dfi>ABC{ZEM_PAD_180309}</dfi>"}, {}, "NC  "},
        {"dcf of 39 characters keeps 23",
         {{58, dcf39}},
         {u"<dfi>ABCDEFGHIJKLMNOPQRSTUVW{ZEM_PAD_180309}</dfi>"},
         {},
         "NC  "},
        {"dcf blank keeps its blanks",
         {{97, u"X"}},
         {u"<dfi>" + std::u16string(23, u' ') + u"{ZEM_PAD_180309}</dfi>"},
         {},
         "NC  "},
        {"blank nfi, ced and com are left out",
         {{3, u"G"}},
         {u"<ifi>", u"<ieg>", u"<dpad>"},
         {u"<nfi>", u"<ced>", u"<com>"},
         "NC  "},
        {"ced of zeros is content", {{118, u"000"}}, {u"<ced>000</ced>"}, {}, "NC  "},
        {"blank ceg keeps its nine blanks", {{3, u"G"}}, {u"<cde>         </cde>"}, {}, "NC  "},
        {"file type with a leading blank is kept as written",
         {{54, u" CDO"}},
         {u"<tfi> CDO</tfi>"},
         {},
         " CDO"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        MappingObject mo;
        const std::u16string out = MapHeaderText(HeaderFile(Line(u"01", c.header)), mo);
        for (const std::u16string& part : c.present)
            EXPECT_NE(out.find(part), std::u16string::npos) << testing::Narrow(part) << "\n"
                                                            << testing::Narrow(out);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(out.find(part), std::u16string::npos) << testing::Narrow(part);
        EXPECT_EQ(mo.fileTypeCode, c.fileTypeCode);
    }
}

TEST(PadronHeaderMapping, TrailerCountsAddAsNumbers) {
    MappingObject mo;
    const std::u16string out =
        MapHeaderText(HeaderFile(Line(u"01", {}), {{3, u"0000012"}, {17, u"0000003"}, {24, u"0000009"}}), mo);
    // Leading zeros go and blank counts add nothing: 0000012 and 0000003 give 15, and `ntru`
    // 0000009 alone gives 9.
    EXPECT_NE(out.find(u"<cubi>15</cubi><cutit>9</cutit>"), std::u16string::npos) << testing::Narrow(out);
}

// A failure in the header fields names the header record, one in the counts the trailer.
TEST(PadronHeaderMapping, FailuresNameTheRecordBeingMapped) {
    struct Failing {
        std::initializer_list<Placed> header;
        std::initializer_list<Placed> trailer;
        std::string label;
    };
    // A failing header row stops before the trailer is walked, so the label stays at the header.
    // 1e300 reads as a double and fails only in the conversion to a 64-bit integer, whose limit is
    // about 9.2e18.
    const Failing cases[] = {
        {{{40, u"2009"}, {44, u"13"}, {46, u"01"}}, {}, "01 - CABECERA"},  // month out of range
        {{{40, u"20A9"}}, {}, "01 - CABECERA"},                            // year is no number
        {{{48, u"1X"}}, {}, "01 - CABECERA"},                              // time does not read
        {{{121, u"20X9"}}, {}, "01 - CABECERA"},                           // ep is no year
        {{}, {{3, u"00000X1"}}, "90 - COLA"},
        {{}, {{3, u"1e300"}}, "90 - COLA"},  // a number, but no 64-bit count
    };
    for (const Failing& c : cases) {
        MappingObject mo;
        EXPECT_THROW(MapHeaderText(HeaderFile(Line(u"01", c.header), c.trailer), mo), quorix::Exception);
        EXPECT_EQ(mo.recordLabel, c.label);
    }
}

}  // namespace
}  // namespace padron
