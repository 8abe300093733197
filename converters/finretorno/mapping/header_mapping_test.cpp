/*
 * Runs header documents through the header mapping and checks the XML text, the record label and
 * the exception messages. Field values are laid into CABECERA and COLA records, joined into one
 * text and mapped with `MapHeaderText`; the case without any record calls `MapHeader` directly on
 * an empty document. The caller owns the `MappingObject`, so the label can still be read after a
 * mapping has thrown. The expected texts spell out defaults with their exact padding, so changing
 * a default or a width in the mapping means changing them here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_mapping_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Cabecera;
using testing::Cola;
using testing::Values;

// A COLA record is added even when `trailer` is empty, so the counts then come out as 0. A header
// with no COLA at all has to be built from `Cabecera` alone.
std::u16string HeaderFile(Values header, Values trailer = {}) {
    return testing::Join({Cabecera(header), Cola(trailer)});
}

TEST(FinretornoHeaderMapping, FullHeaderInSchemaOrder) {
    MappingObject mo;
    // `nexp` and the trailer field `12` are filled although no step of the mapping reads them:
    // their values must not turn up in the result. `dcf` has 26 letters to show the cut at 39
    // characters: the prefix in braces takes 19, which leaves 20, so the text ends at T.
    const std::u16string text = HeaderFile({{u"teg", u"C"},
                                            {u"cegd", u"05"},
                                            {u"neg", u"GERENCIA"},
                                            {u"fgfa", u"2007"},
                                            {u"fgfm", u"11"},
                                            {u"fgfd", u"14"},
                                            {u"hgfh", u"10"},
                                            {u"hgfm", u"30"},
                                            {u"hgfs", u"05"},
                                            {u"tfi", u"CFIR"},
                                            {u"dcf", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                                            {u"nfi", u"FICHERO"},
                                            {u"ced", u"010"},
                                            {u"fipa", u"2007"},
                                            {u"fipm", u"01"},
                                            {u"fipd", u"01"},
                                            {u"ffpa", u"2007"},
                                            {u"ffpm", u"12"},
                                            {u"ffpd", u"31"},
                                            {u"nexp", u"9999999"}},
                                           {{u"41", u"0000012"},
                                            {u"11", u"0000034"},
                                            {u"15", u"0000056"},
                                            {u"46", u"0000078"},
                                            {u"12", u"0000099"}});
    // The whole text is compared, so element order counts as well as content. Numbers differ by
    // the step that writes them: `ced` keeps its text `010`, while a count goes through the long
    // writer and turns `0000012` into `12`.
    EXPECT_EQ(testing::MapHeaderText(text, mo),
              u"<cabecera><ieg><teg>C</teg><ceg><cd>05</cd></ceg><neg>GERENCIA</neg></ieg>"
              u"<ifi><ffi>2007-11-14</ffi><hfi>10:30:05</hfi><tfi>CFIR</tfi>"
              u"<dfi>{ZEM_FINR_14112007}ABCDEFGHIJKLMNOPQRST</dfi><nfi>FICHERO</nfi></ifi><ced>010</ced>"
              u"<iper><fip>2007-01-01</fip><ffp>2007-12-31</ffp></iper>"
              u"<cuexp>12</cuexp><cufin>34</cufin><cubi>56</cubi><cutit>78</cutit></cabecera>");
    EXPECT_EQ(mo.recordLabel, "01 - CABECERA");
}

// All blank: every default and always-present element; the identifier keeps the blanks of `dcf`.
TEST(FinretornoHeaderMapping, BlankHeaderGivesTheDefaults) {
    MappingObject mo;
    // Steps treat blanks differently. `cd` is a plain leaf and keeps its two blanks, `neg` becomes
    // NC padded to 27 characters, `nfi` and `ced` have no default and are left out, and the four
    // counts are 0 because the COLA record exists.
    EXPECT_EQ(testing::MapHeaderText(HeaderFile({}), mo),
              u"<cabecera><ieg><teg>G</teg><ceg><cd>  </cd></ceg><neg>NC                         </neg></ieg>"
              u"<ifi><ffi>0001-01-01</ffi><hfi>00:00:00</hfi><tfi>NC  </tfi>"
              u"<dfi>{ZEM_FINR_14112007}                    </dfi></ifi>"
              u"<iper><fip>0001-01-01</fip><ffp>0001-01-01</ffp></iper>"
              u"<cuexp>0</cuexp><cufin>0</cufin><cubi>0</cubi><cutit>0</cutit></cabecera>");
}

TEST(FinretornoHeaderMapping, EdgeCasesOfTheHeaderFields) {
    // `present` and `absent` hold fragments to look for, so a case names just the elements it is
    // about. Zeros count as empty in text fields, as `teg` 0 gives the default G, but hours of
    // `00` are a real value. The year decides alone whether a date is empty, so month 13 and day
    // 99 are not looked at once the year is 0000. A `ced` of 0.2 counts as non-zero and is written
    // as it stands.
    const struct {
        const char* what;
        Values header;
        Values trailer;
        std::vector<std::u16string> present;
        std::vector<std::u16string> absent;
    } cases[] = {
        {"teg zero, neg zeros",
         {{u"teg", u"0"}, {u"neg", u"0000"}},
         {},
         {u"<teg>G</teg>", u"<neg>NC                         </neg>"},
         {}},
        {"a name loses its trailing blanks only",
         {{u"neg", u"  LA GERENCIA  "}},
         {},
         {u"<neg>  LA GERENCIA</neg>"},
         {}},
        {"a zero year gives the default date whatever month and day hold",
         {{u"fgfa", u"0000"}, {u"fgfm", u"13"}, {u"fgfd", u"99"}},
         {},
         {u"<ffi>0001-01-01</ffi>"},
         {}},
        {"hours of 00 are not blank",
         {{u"hgfh", u"00"}, {u"hgfm", u"00"}, {u"hgfs", u"07"}},
         {},
         {u"<hfi>00:00:07</hfi>"},
         {}},
        {"a short dcf", {{u"dcf", u"ABC"}}, {}, {u"<dfi>{ZEM_FINR_14112007}ABC</dfi>"}, {}},
        {"nfi and ced of zeros", {{u"nfi", u"000"}, {u"ced", u"000"}}, {}, {}, {u"<nfi>", u"<ced>"}},
        {"ced 0.2 rounds up to 1", {{u"ced", u"0.2"}}, {}, {u"<ced>0.2</ced>"}, {}},
        {"a count of leading zeros", {}, {{u"41", u"0000012"}}, {u"<cuexp>12</cuexp>"}, {}},
    };
    for (const auto& c : cases) {
        MappingObject mo;
        const std::u16string xml = testing::MapHeaderText(HeaderFile(c.header, c.trailer), mo);
        // The fragments are UTF-16, so the XML is narrowed before it goes into the failure
        // message, which is a stream of plain char.
        for (const std::u16string& part : c.present)
            EXPECT_NE(xml.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(xml);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(xml.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(xml);
    }
}

// No "Root": nothing, and the label stays; no COLA record: no counts.
TEST(FinretornoHeaderMapping, MissingRecordsGiveNoElements) {
    MappingObject mo;
    // A label set beforehand shows that the mapping leaves it alone when there is no CABECERA
    // record to iterate over; an empty label could not show that.
    mo.recordLabel = "before";
    testing::Frame frame;
    FINRETORNO4::FINRETORNO4Document empty;
    MapHeader(&empty.generator, mo, frame.root);
    EXPECT_EQ(testing::Render(frame), u"");
    EXPECT_EQ(mo.recordLabel, "before");

    const std::u16string oneLine = testing::MapHeaderText(Cabecera(), mo);
    EXPECT_EQ(oneLine.find(u"<cuexp>"), std::u16string::npos);
    // The closing tags of `iper` and `cabecera` must touch: with no COLA record not one of the
    // four counts is written, not even as 0.
    EXPECT_NE(oneLine.find(u"</iper></cabecera>"), std::u16string::npos);
}

// Each failure the header fields can cause, with its message; the label is the header's.
TEST(FinretornoHeaderMapping, FailuresCarryTheRuntimesMessages) {
    // The messages show which check fails first. A year of `20A7` already fails as a number,
    // before a date is put together. A blank month passes that check and fails in the composed
    // text `2007-  -14`. Month 13 is well formed as text and fails on its range.
    const struct {
        const char* what;
        Values header;
        Values trailer;
        std::u16string message;
    } cases[] = {
        {"a year that is no number", {{u"fgfa", u"20A7"}}, {}, u"'20A7' could not be parsed as double"},
        {"a blank month",
         {{u"fgfa", u"2007"}, {u"fgfd", u"14"}},
         {},
         u"'2007-  -14' could not be parsed as dateTime"},
        {"month 13", {{u"fipa", u"2007"}, {u"fipm", u"13"}, {u"fipd", u"01"}}, {}, u"month out of range"},
        {"hours 25",
         {{u"hgfh", u"25"}, {u"hgfm", u"00"}, {u"hgfs", u"00"}},
         {},
         u"'25:00:00' could not be parsed as dateTime"},
        {"ced of letters", {{u"ced", u"12A"}}, {}, u"'12A' could not be parsed as double"},
        {"a count of letters", {}, {{u"11", u"00000A1"}}, u"'00000A1' could not be parsed as long"},
    };
    for (const auto& c : cases) {
        // Declared outside the `try` so that the label can be checked after the exception.
        MappingObject mo;
        try {
            testing::MapHeaderText(HeaderFile(c.header, c.trailer), mo);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
        // The label has to be set before the fields are read; otherwise a failing field would be
        // reported without its record.
        EXPECT_EQ(mo.recordLabel, "01 - CABECERA") << c.what;
    }
}

}  // namespace
}  // namespace finretorno
