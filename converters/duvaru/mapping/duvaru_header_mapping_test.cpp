/*
 * Feeds header work-file texts to MapHeader and compares the rendered `cab` element and the record
 * label left in the mapping object. Most tests go through MapHeaderText, which joins one CABECERA
 * and one COLA line and has them parsed; the test for absent records builds its node tree by hand
 * instead. The cases run from a filled header and a blank one, over single-field rules, to values
 * that do not convert. Each mapping gets a new MappingObject, because the label stays in it after
 * the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/duvaru/mapping/duvaru_mapping_test_support.h"
#include "runtime/values/exception.h"

namespace duvaru {
namespace {

using testing::Blanks;
using testing::Cabecera;
using testing::Cola;
using testing::Values;

// The caller owns `mo`, so it can still read the label when the mapping throws and no text comes
// back.
std::u16string MapHeaderText(const std::u16string& cabecera, const std::u16string& cola, MappingObject& mo) {
    return testing::MapToText(testing::Join({cabecera, cola}), mo, MapHeader);
}

// Opens `dfi` whatever `desc` holds, even when there is no CABECERA record at all.
constexpr std::u16string_view kPrefix = u"{ZEM_DUVARU_01/07/2008}";

TEST(DuvaruHeaderMapping, FullHeaderInTableOrder) {
    MappingObject mo;
    const std::u16string out = MapHeaderText(
        Cabecera({{u"teg", u"C"},
                  {u"del", u"28"},
                  {u"ent", u"900"},
                  {u"blanco", u"XXXX"},
                  {u"neg", u"GERENCIA"},
                  {u"fgfa", u"2008"},
                  {u"fgfm", u"07"},
                  {u"fgfd", u"01"},
                  {u"hgfh", u"10"},
                  {u"hgfm", u"30"},
                  {u"hgfs", u"15"},
                  {u"tfich", u"CDOC"},
                  {u"desc", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                  {u"nfich", u"FICHERO01"},
                  {u"ced", u"007"},
                  {u"fipa", u"2008"},
                  {u"fipm", u"01"},
                  {u"fip", u"01"},
                  {u"ffpa", u"2008"},
                  {u"ffpm", u"12"},
                  {u"ffpd", u"31"}}),
        Cola({{u"41", u"0000012"}, {u"15", u"0000000"}, {u"46", u"0000345"}, {u"47", u"0000009"}}), mo);
    // The three fgf fields 2008, 07 and 01 become one date, 2008-07-01, and the hgf fields one
    // time. Of the 26 letters in `desc` only the first 16 come out, after the prefix. The counts
    // are written as numbers, so 0000012 gives 12 and 0000000 gives 0. `blanco` and the COLA field
    // `47` are filled here but reach no element.
    EXPECT_EQ(
        out,
        u"<cab><ieg><teg>C</teg><ceg><engf><cd>28</cd><eng>900</eng></engf></ceg><neg>GERENCIA</neg></ieg>"
        u"<ifi><ffi>2008-07-01</ffi><hfi>10:30:15</hfi><tfi>CDOC</tfi>"
        u"<dfi>{ZEM_DUVARU_01/07/2008}ABCDEFGHIJKLMNOP</dfi><nfi>FICHERO01</nfi></ifi>"
        u"<ced>007</ced><iper><fip>2008-01-01</fip><ffp>2008-12-31</ffp></iper>"
        u"<cuexp>12</cuexp><cubi>0</cubi><cutit>345</cutit></cab>");
    // COLA is mapped after CABECERA, so its label is the one that remains.
    EXPECT_EQ(mo.recordLabel, "90 - COLA");
}

// Every default of the header, and the group elements that are always written.
TEST(DuvaruHeaderMapping, BlankHeaderGivesEveryDefault) {
    MappingObject mo;
    // Blank text leaves keep their blanks, such as two in `cd` and 27 in `neg`, whereas dates, the
    // time and the counts get default values. Only `nfi` and `ced` disappear when blank.
    EXPECT_EQ(MapHeaderText(Cabecera(), Cola(), mo),
              u"<cab><ieg><teg> </teg><ceg><engf><cd>  </cd><eng>   </eng></engf></ceg><neg>" + Blanks(27) +
                  u"</neg></ieg><ifi><ffi>0001-01-01</ffi><hfi>00:00:00</hfi><tfi>    </tfi><dfi>" +
                  std::u16string(kPrefix) + Blanks(16) +
                  u"</dfi></ifi><iper><fip>0001-01-01</fip><ffp>0001-01-01</ffp></iper>"
                  u"<cuexp>0</cuexp><cubi>0</cubi><cutit>0</cutit></cab>");
}

// One field (or a few) against the blank header; the part of the output that shows the rule.
TEST(DuvaruHeaderMapping, FieldRules) {
    struct Case {
        const char* what;
        // Values only views its pairs. Braced directly into the `cases` array, the pairs live as
        // long as the array does; copying the rows into a vector that outlives them would leave
        // dangling views.
        Values cabecera;
        Values cola;
        std::u16string present;
        std::u16string absent;
    };
    // The date rows show that the year decides first: with 0000 or -0.5 the month is not looked
    // at, so 13 or xx raises no error. `ced` is tested as a number but written as text: 000 is
    // left out, 0.3 stays, and 010 keeps its leading zero.
    const Case cases[] = {
        {"a zero year gives the default date whatever month and day hold",
         {{u"fgfa", u"0000"}, {u"fgfm", u"13"}, {u"fgfd", u"99"}},
         {},
         u"<ffi>0001-01-01</ffi>",
         u""},
        {"a year below 1 rounds up to zero",
         {{u"fipa", u"-0.5"}, {u"fipm", u"xx"}},
         {},
         u"<fip>0001-01-01</fip>",
         u""},
        {"an hour of zeros is not blank",
         {{u"hgfh", u"00"}, {u"hgfm", u"30"}, {u"hgfs", u"00"}},
         {},
         u"<hfi>00:30:00</hfi>",
         u""},
        {"a blank hour gives midnight whatever follows", {{u"hgfm", u"99"}}, {}, u"<hfi>00:00:00</hfi>", u""},
        {"nfich of zeros and blanks", {{u"nfich", u"0 00  0"}}, {}, u"", u"<nfi>"},
        {"nfich with one other character", {{u"nfich", u"0 A"}}, {}, u"<nfi>0 A</nfi>", u""},
        {"ced of zeros", {{u"ced", u"000"}}, {}, u"", u"<ced>"},
        {"ced between 0 and 1 is not zero", {{u"ced", u"0.3"}}, {}, u"<ced>0.3</ced>", u""},
        {"ced is written as stored", {{u"ced", u"010"}}, {}, u"<ced>010</ced>", u""},
        {"a short desc is followed by nothing",
         {{u"desc", u"ABC"}},
         {},
         u"<dfi>{ZEM_DUVARU_01/07/2008}ABC</dfi>",
         u""},
        {"values the schema would refuse are written",
         {{u"teg", u"Z"}, {u"tfich", u"XXXX"}},
         {},
         u"<teg>Z</teg>",
         u"<teg>C"},
        {"counts lose their leading zeros",
         {},
         {{u"41", u"0000012"}, {u"15", u"0000007"}},
         u"<cuexp>12</cuexp><cubi>7</cubi><cutit>0</cutit>",
         u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MappingObject mo;
        const std::u16string out = MapHeaderText(Cabecera(c.cabecera), Cola(c.cola), mo);
        // An empty string means that the row makes no such check. The guard on `absent` is
        // essential, since searching for an empty string succeeds at position 0 and would fail the
        // row.
        if (!c.present.empty()) {
            EXPECT_NE(out.find(c.present), std::u16string::npos) << testing::Narrow(out);
        }
        if (!c.absent.empty()) {
            EXPECT_EQ(out.find(c.absent), std::u16string::npos) << testing::Narrow(out);
        }
    }
}

// Without a CABECERA record the groups and `dfi` are still written; without COLA no counts.
TEST(DuvaruHeaderMapping, MissingRecordsLeaveOutTheirLeaves) {
    // This is the path that WalkCola follows, Root > Split once > Split once > COLA, with no
    // CABECERA beside the inner group.
    quorix::mapping::testing::TestTree tree;
    quorix::text::CTextNode* root = tree.Add(tree.Top(), u"Root");
    quorix::text::CTextNode* rest = tree.Add(tree.Add(root, u"Split once"), u"Split once");
    tree.Record(rest, u"COLA", {{u"41", u"0000003"}, {u"15", u" "}, {u"46", u"0000001"}});
    MappingObject mo;
    testing::Frame frame;
    MapHeader(tree.Top(), mo, frame.root);
    std::u16string out;
    quorix::mapping::testing::Render(frame.root, out);
    // Leaves read from CABECERA vanish, but `engf` and `iper` stay as empty elements and `dfi`
    // holds the prefix and one blank. The blank field `15` still counts as 0 because its record
    // exists.
    EXPECT_EQ(out,
              u"<cab><ieg><ceg><engf/></ceg></ieg><ifi><dfi>{ZEM_DUVARU_01/07/2008} </dfi></ifi><iper/>"
              u"<cuexp>3</cuexp><cubi>0</cubi><cutit>1</cutit></cab>");
    EXPECT_EQ(mo.recordLabel, "90 - COLA");

    // An empty header document (an empty work file) gives the frame of `cab` and no label.
    quorix::mapping::testing::TestTree empty;
    // A second mapping object is needed here, as `mo` already carries the COLA label and would
    // hide that none was set.
    MappingObject none;
    testing::Frame emptyFrame;
    MapHeader(empty.Top(), none, emptyFrame.root);
    std::u16string emptyOut;
    quorix::mapping::testing::Render(emptyFrame.root, emptyOut);
    EXPECT_EQ(
        emptyOut,
        u"<cab><ieg><ceg><engf/></ceg></ieg><ifi><dfi>{ZEM_DUVARU_01/07/2008} </dfi></ifi><iper/></cab>");
    EXPECT_EQ(none.recordLabel, "");
}

// A value that does not convert fails the header with the runtime's message, while the label of the
// record it belongs to is set.
TEST(DuvaruHeaderMapping, ConversionFailuresCarryTheirMessageAndLabel) {
    struct Case {
        Values cabecera;
        Values cola;
        std::u16string message;
        std::string label;
    };
    // Hour, minute and second are joined before they are parsed, so the message quotes 1A:00:00
    // and not just 1A. February 2008 has 29 days, which makes day 30 out of range. In the last two
    // rows the blank CABECERA maps without error, and the failure comes from COLA.
    const Case cases[] = {
        {{{u"fgfa", u"20A8"}}, {}, u"'20A8' could not be parsed as double", "01 - CABECERA"},
        {{{u"fgfa", u"2008"}, {u"fgfm", u"13"}, {u"fgfd", u"01"}},
         {},
         u"month out of range",
         "01 - CABECERA"},
        {{{u"hgfh", u"1A"}, {u"hgfm", u"00"}, {u"hgfs", u"00"}},
         {},
         u"'1A:00:00' could not be parsed as dateTime",
         "01 - CABECERA"},
        {{{u"ced", u"0A1"}}, {}, u"'0A1' could not be parsed as double", "01 - CABECERA"},
        {{{u"ffpa", u"2008"}, {u"ffpm", u"02"}, {u"ffpd", u"30"}}, {}, u"day out of range", "01 - CABECERA"},
        {{}, {{u"41", u"12A"}}, u"'12A' could not be parsed as long", "90 - COLA"},
        {{}, {{u"46", u"00X"}}, u"'00X' could not be parsed as long", "90 - COLA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MappingObject mo;
        try {
            MapHeaderText(Cabecera(c.cabecera), Cola(c.cola), mo);
            // Reached only if the mapping returns normally; without it a value that is wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(quorix::Exception::GetMessage(e).value, c.message);
        }
        // Checked after the catch, which shows that the label is set before the record's fields
        // are converted.
        EXPECT_EQ(mo.recordLabel, c.label);
    }
}

}  // namespace
}  // namespace duvaru
