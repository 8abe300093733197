/*
 * Runs MapHeader on header and trailer texts built from named field values, and compares the
 * resulting `cab` text or the failure message. The first two tests and the last compare the whole
 * output, so a missing, extra or misplaced element fails them. The case tables set only the fields
 * a rule is about and leave the rest to the test helpers' defaults, looking for one fragment or
 * one message.
 */
#include <gtest/gtest.h>

#include <string>

#include "converters/finentrada/mapping/finentrada_mapping_test_support.h"

namespace finentrada {
namespace {

using testing::Header;
using testing::Narrow;
using testing::Trailer;
using testing::Values;

// Repeats the identifier written in header_cab.cpp, so the two have to change together.
const std::u16string kId = u"{ZEM_FINE_06112008}";

// The header comes first and the trailer second, joined into the single input that MapHeader
// reads.
std::u16string MapHeaderText(const std::u16string& header, const std::u16string& trailer) {
    return testing::MapToText(testing::Join({header, trailer}), MapHeader);
}

// Every element of `cab`, each from its own field; the dates and the time through their types.
TEST(FinentradaHeaderMapping, EveryElementFromItsField) {
    // `cegd` and the trailer counts are written as numbers and lose their leading zeros ("07"
    // gives 7, "0000123" gives 123), while `ced` keeps its text "001". Trailer field "12" feeds no
    // element, so its 9999999 must not show up in the output.
    const std::u16string out = MapHeaderText(
        Header(
            {{u"teg", u"G"},         {u"cegd", u"07"},   {u"cegec", u"123"}, {u"neg", u"GERENCIA DE PRUEBA"},
             {u"fgfa", u"2008"},     {u"fgfm", u"11"},   {u"fgfd", u"06"},   {u"hgfh", u"10"},
             {u"hgfm", u"30"},       {u"hgfs", u"15"},   {u"tfi", u"CFIE"},  {u"dcf", u"ABC"},
             {u"nfi", u"NFI000123"}, {u"ced", u"001"},   {u"fipa", u"2008"}, {u"fipm", u"01"},
             {u"fipd", u"31"},       {u"ffpa", u"2009"}, {u"ffpm", u"02"},   {u"ffpd", u"28"}}),
        Trailer({{u"41", u"0000123"},
                 {u"11", u"0000004"},
                 {u"15", u"0000002"},
                 {u"46", u"0000010"},
                 {u"12", u"9999999"}}));
    const std::u16string expected =
        u"<cab><ieg><teg>G</teg><ceg><engf><cd>7</cd><eng>123</eng></engf></ceg><neg>GERENCIA DE "
        u"PRUEBA</neg></ieg>"
        u"<ifi><ffi>2008-11-06</ffi><hfi>10:30:15</hfi><tfi>CFIE</tfi><dfi>" +
        kId +
        u"ABC</dfi>"
        u"<nfi>NFI000123</nfi></ifi>"
        u"<ced>001</ced>"
        u"<iper><fip>2008-01-31</fip><ffp>2009-02-28</ffp></iper>"
        u"<cuexp>123</cuexp><cufin>4</cufin><cubi>2</cubi><cutit>10</cutit></cab>";
    EXPECT_EQ(out, expected) << Narrow(out);
}

// A header of blanks: every element that has a default shows it, the raw texts keep their blanks, and
// `nfi` and `ced` are left out.
TEST(FinentradaHeaderMapping, BlankHeaderGivesTheDefaults) {
    // `dfi` is cut at 39 characters: the identifier takes 19, which leaves 20 of the blanks in
    // `dcf`. Blank dates and times fall back to 0001-01-01 and 00:00:00 instead of failing.
    const std::u16string out = MapHeaderText(Header(), Trailer());
    const std::u16string expected =
        u"<cab><ieg><teg> </teg><ceg><engf><cd>0</cd><eng>   </eng></engf></ceg><neg>" +
        std::u16string(27, u' ') +
        u"</neg></ieg>"
        u"<ifi><ffi>0001-01-01</ffi><hfi>00:00:00</hfi><tfi>    </tfi><dfi>" +
        kId + std::u16string(20, u' ') +
        u"</dfi></ifi>"
        u"<iper><fip>0001-01-01</fip><ffp>0001-01-01</ffp></iper>"
        u"<cuexp>0</cuexp><cufin>0</cufin><cubi>0</cubi><cutit>0</cutit></cab>";
    EXPECT_EQ(out, expected) << Narrow(out);
}

// The year and the hour decide whether the rest is looked at. Year "0000" gives the default
// although month 13 and day 99 are invalid, and a blank hour hides minutes "30". Hour "00" counts
// as content and gives 00:30:00. `ced` is tested for zero as a number but written as its text, so
// "000" is dropped while "0.3" and "NaN" are kept.
TEST(FinentradaHeaderMapping, FieldRulesOneAtATime) {
    struct Case {
        const char* what;
        Values header;
        std::u16string part;  // a part of the output; "" with `absent` for an element left out
        std::u16string absent;
    } cases[] = {
        {"dcf of 39 characters gives its first 20",
         {{u"dcf", u"D23456789012345678901234567890123456789"}},
         u"<dfi>" + kId + u"D2345678901234567890</dfi>",
         u""},
        {"a year of zeros gives the default whatever month and day hold",
         {{u"fgfa", u"0000"}, {u"fgfm", u"13"}, {u"fgfd", u"99"}},
         u"<ffi>0001-01-01</ffi>",
         u""},
        {"a blank hour gives midnight even with minutes",
         {{u"hgfm", u"30"}, {u"hgfs", u"15"}},
         u"<hfi>00:00:00</hfi>",
         u""},
        {"an hour of zeros is an hour",
         {{u"hgfh", u"00"}, {u"hgfm", u"30"}, {u"hgfs", u"00"}},
         u"<hfi>00:30:00</hfi>",
         u""},
        {"nfi of zeros and blanks is left out", {{u"nfi", u"000 000"}}, u"", u"<nfi>"},
        {"nfi with another character is written", {{u"nfi", u"0A0"}}, u"<nfi>0A0</nfi>", u""},
        {"ced of zeros is left out", {{u"ced", u"000"}}, u"", u"<ced>"},
        {"ced with a fraction above zero is written", {{u"ced", u"0.3"}}, u"<ced>0.3</ced>", u""},
        {"ced NaN is no zero", {{u"ced", u"NaN"}}, u"<ced>NaN</ced>", u""},
        {"cegd loses its leading zero", {{u"cegd", u"07"}}, u"<cd>7</cd>", u""},
        {"teg outside its values is written", {{u"teg", u"X"}}, u"<teg>X</teg>", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string out = MapHeaderText(Header(c.header), Trailer());
        if (!c.part.empty()) {
            EXPECT_NE(out.find(c.part), std::u16string::npos) << Narrow(out);
        }
        // The guard is needed because searching for an empty text succeeds at position 0, which
        // would fail the cases that set only `part`.
        if (!c.absent.empty()) {
            EXPECT_EQ(out.find(c.absent), std::u16string::npos) << Narrow(out);
        }
    }
}

// The runtime's failures pass through with their messages.
TEST(FinentradaHeaderMapping, FailuresCarryTheRuntimeMessage) {
    // Each case spoils one thing, so the message can be traced to it. The year is parsed as a
    // number before the date is put together, hence "20A8" fails by itself, whereas a blank month
    // only fails in the joined text '2008-  -06'. Month 13 is an error here because the year is
    // not zero.
    struct Case {
        Values header;
        Values trailer;
        std::u16string message;
    } cases[] = {
        {{{u"cegd", u"0A"}}, {}, u"'0A' could not be parsed as long"},
        {{{u"ced", u"ABC"}}, {}, u"'ABC' could not be parsed as double"},
        {{{u"fgfa", u"20A8"}}, {}, u"'20A8' could not be parsed as double"},
        {{{u"fgfa", u"2008"}, {u"fgfm", u"13"}, {u"fgfd", u"01"}}, {}, u"month out of range"},
        {{{u"fgfa", u"2008"}, {u"fgfm", u"02"}, {u"fgfd", u"30"}}, {}, u"day out of range"},
        {{{u"fgfa", u"2008"}, {u"fgfd", u"06"}}, {}, u"'2008-  -06' could not be parsed as dateTime"},
        {{{u"hgfh", u"1X"}}, {}, u"'1X:  :  ' could not be parsed as dateTime"},
        {{}, {{u"46", u"00000X1"}}, u"'00000X1' could not be parsed as long"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing::FailureOf(testing::Join({Header(c.header), Trailer(c.trailer)}), MapHeader),
                  c.message)
            << Narrow(c.message);
    }
}

// A header work file without its records still gets the groups, which come before any record.
TEST(FinentradaHeaderMapping, EmptyHeaderFileGivesTheGroupsAndTheIdentifier) {
    // With no CABECERA record, `dfi` takes its default of one space after the identifier, not the
    // 20 blanks of a blank header. Leaves such as `teg` and the trailer counts are written once
    // per record, so none appear.
    EXPECT_EQ(testing::MapToText(u"", MapHeader),
              u"<cab><ieg><ceg><engf/></ceg></ieg><ifi><dfi>" + kId + u" </dfi></ifi><iper/></cab>");
}

}  // namespace
}  // namespace finentrada
