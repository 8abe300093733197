// The CONSTRUCCION, CULTIVO and REPARTO lists of an `elemsr`: which properties each list's records
// meet, the entries of the "F" branch, the `cc` forms and the share joins of a REPARTO record, and
// failures reported under the label the lists leave alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/slot_store.h"
#include "converters/finretorno/mapping/lists_r_test_support.h"
#include "platform/testing/files/test_files.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Construccion;
using testing::Cultivo;
using testing::FincaRecord;
using testing::NoData;
using testing::RElement;
using testing::Reparto;
using testing::Share;
using testing::WithData;

// PaddedNC pads "NC" with blanks to the width, so NC(4) is "NC" and two blanks. Expected texts
// built with it depend on the exact field width, and a wrong width fails the comparison.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}
// A plain substring search. With a tag such as "<lconscs>" it matches only the opening tag of an
// element with content, as an empty element would be written "<lconscs/>".
bool Holds(const std::u16string& xml, std::u16string_view what) {
    return xml.find(what) != std::u16string::npos;
}
using qx_testing::Count;

// Each case is a record sequence in file order. A property record heads a piece, and the REPARTO
// and CULTIVO records after it belong to that piece until the next property. Moving a record to
// the other side of a property therefore changes which list the case expects.
TEST(FinretornoListsR, WhichPropertiesEachListMeets) {
    const struct {
        const char* what;
        // NoData() fills the date fields with 0001, 01, 01, while WithData({}) leaves them blank,
        // and it is the blank ones that count as data. WithData() without an argument sets `aeoa`
        // to 2007.
        std::vector<std::u16string> lines;
        // Whether each list element is expected in `elemsr`. The three can differ for one input
        // because constructions look at the properties of the whole group, crops and
        // apportionments only at those of their piece.
        bool lconscs, lsprcs, lreparcs;
    } cases[] = {
        {"no property", {FincaRecord(), Construccion()}, false, false, false},
        {"no property with data",
         {FincaRecord(), Construccion(), NoData(), Reparto(), Cultivo(), NoData({{u"aeoa", u"0000"}}),
          Cultivo()},
         false,
         false,
         false},
        {"blank date fields are data",
         {FincaRecord(), Construccion(), WithData({}), Reparto(), Cultivo()},
         true,
         true,
         true},
        {"a movement type of zeros is data",
         {FincaRecord(), Construccion(), NoData({{u"tegc", u"0000"}}), Reparto(), Cultivo()},
         true,
         true,
         true},
        // The constructions sit above the pieces; a piece's crops and apportionments meet only its own
        // properties.
        {"data only in a piece without crops or apportionments",
         {FincaRecord(), Construccion(), NoData(), Reparto(), Cultivo(), WithData()},
         true,
         false,
         false},
        {"data in the crops' piece",
         {FincaRecord(), NoData(), Reparto(), WithData(), Cultivo()},
         false,
         true,
         false},
        {"data in the apportionments' piece",
         {FincaRecord(), NoData(), Cultivo(), WithData(), Reparto()},
         false,
         false,
         true},
        {"data but no list records", {FincaRecord(), WithData()}, false, false, false},
    };
    for (const auto& c : cases) {
        // The search is confined to the text of `elemsr`, so a list of the same name elsewhere in
        // the mapped group cannot satisfy a check.
        const std::u16string elemsr = RElement(c.lines, u"elemsr");
        EXPECT_EQ(Holds(elemsr, u"<lconscs>"), c.lconscs) << c.what;
        EXPECT_EQ(Holds(elemsr, u"<lsprcs>"), c.lsprcs) << c.what;
        EXPECT_EQ(Holds(elemsr, u"<lreparcs>"), c.lreparcs) << c.what;
    }
    // Once one piece meets a property with data, every record of every piece is listed, in order.
    const std::u16string elemsr =
        RElement({FincaRecord(), Construccion({{u"pc1", u"C1"}}), Construccion({{u"pc1", u"C2"}}), NoData(),
                  Reparto({{u"pc1", u"R1"}}), Cultivo({{u"pc1", u"K1"}}), WithData(),
                  Reparto({{u"pc1", u"R2"}}), Cultivo({{u"pc1", u"K2"}})},
                 u"elemsr");
    // Both constructions are listed although the first property has no data: the property decides
    // whether the list exists, not which of its records are written.
    EXPECT_EQ(Count(elemsr, u"<conscs>"), 2U);
    // The searched texts stop after the value and leave out the closing tag, so blanks that fill
    // up the rest of the field do not matter.
    EXPECT_LT(elemsr.find(u"<pc1>C1"), elemsr.find(u"<pc1>C2"));
    EXPECT_LT(elemsr.find(u"<pc1>K1"), elemsr.find(u"<pc1>K2"));
    EXPECT_LT(elemsr.find(u"<pc1>R1"), elemsr.find(u"<pc1>R2"));
    // Each text joins one list's closing tag to the next list's opening tag, so a match means that
    // nothing stands between the two lists.
    EXPECT_LT(elemsr.find(u"</lconscs><lsprcs>"), elemsr.find(u"</lsprcs><lreparcs>"));
}

// The tests on their own: each stops at its first hit, so a later property is never read.
TEST(FinretornoListsR, EachTestStopsAtItsFirstHit) {
    // The hit (`aeoa` 2007) comes before a property whose `aeoa`, 20A7, is no year. Swapping the
    // two would put the bad value in front of the hit and defeat the purpose of the input.
    const std::u16string doc =
        testing::ListsGroup(u"R", {FincaRecord(), Construccion(), WithData(), Reparto(), Cultivo(),
                                   WithData({{u"aeoa", u"20A7"}}), Reparto(), Cultivo()});
    // The groups are plain pointers to nodes obtained through this document's generator, so the
    // document has to stay alive until the last step has run.
    FINRETORNO4::FINRETORNO4Document document;
    document.Parse(doc);
    // A marker value: if one of the three tests set a record label, as the "F" test for REPARTO
    // does with "16 - REPARTO", the final comparison would show it.
    std::string label = "before";
    quorix::mapping::SlotStore state(kSlotCounts, label);
    const std::vector<quorix::text::CTextNode*> groups = testing::FincaGroups(&document.generator);
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_EQ(groups.size(), 1U);
    const struct {
        const quorix::mapping::Step& test;
        quorix::mapping::FlagSlot flag;
    } tests[] = {
        {HasLconscsR(), kLconscsRExists}, {HasLsprcsR(), kLsprcsRExists}, {HasLreparcsR(), kLreparcsRExists}};
    for (const auto& t : tests) {
        // The flag starts cleared, so finding it set afterwards proves that this run of the step
        // set it.
        state.Flag(t.flag) = false;
        quorix::mapping::RunStep(t.test, groups.front(), state, nullptr);
        EXPECT_TRUE(state.Flag(t.flag));
    }
    EXPECT_EQ(label, "before");
}

// WithData({}) passes an empty value list and so replaces the default `aeoa` of 2007. Every record
// here is blank, and the lists still appear because blank date fields are data.
TEST(FinretornoListsR, BlankRecords) {
    const std::u16string elemsr =
        RElement({FincaRecord(), Construccion(), WithData({}), Reparto(), Share(), Cultivo()}, u"elemsr");
    // Defaults differ by field: here `noec`, `cd` and `cmc` fall back to "0", `pc1` and `pc2` to
    // the padded "NC". The movement block is movr2, which drops everything blank and leaves
    // `<exp/>`.
    EXPECT_EQ(testing::ElementText(elemsr, u"lconscs"),
              u"<lconscs><conscs><conss><idconscat><rcons><pc1>" + NC(7) + u"</pc1><pc2>" + NC(7) +
                  u"</pc2><noec>0</noec></rcons><locat><cd>0</cd><cmc>0</cmc></locat></idconscat><dfcons>"
                  u"<car>    </car><cdes>" +
                  NC(3) + u"</cdes><stl>0</stl></dfcons><dvcons><tip>" + NC(5) +
                  u"</tip><usop>N</usop><cat>N</cat><ctv>N</ctv><ccvscc><vccad>0,00</vccad><iacli>N</iacli>"
                  u"</ccvscc></dvcons></conss><exp/></conscs></lconscs>");
    // Unlike in the constructions, a crop's blank `cd` and `cmc` keep their blanks at full width,
    // two and three characters, instead of becoming "0".
    EXPECT_EQ(testing::ElementText(elemsr, u"lsprcs"),
              u"<lsprcs><sprcs><sprs><idspr><pc1>" + NC(7) + u"</pc1><pc2>" + NC(7) +
                  u"</pc2><cn>NC</cn><cspr>" + NC(4) +
                  u"</cspr><ccc>NC</ccc><locat><cd>  </cd><cmc>   </cmc></locat></idspr><dspr><car>    </car>"
                  u"<tspr> </tspr><dcc>" +
                  NC(40) + u"</dcc><ip>0</ip><ssp>" + std::u16string(10, u' ') +
                  u"</ssp><vsp>0000000000,00</vsp></dspr></sprs><exp/></sprcs></lsprcs>");
    // A blank `noec` meets the blank one of the construction: the blank share joins once.
    EXPECT_EQ(testing::ElementText(elemsr, u"lreparcs"),
              u"<lreparcs><reparcs><repars><idrepcat><pc><pc1>" + NC(7) + u"</pc1><pc2>" + NC(7) +
                  u"</pc2></pc><ner><noec>" + NC(4) +
                  u"</noec><lerep><irepc><car>    </car><exp/></irepc></lerep></ner><locat><cd>0</cd>"
                  u"<cmc>0</cmc></locat></idrepcat></repars></reparcs></lreparcs>");
}

// The entries are the "F" branch's, element for element, on the same records.
TEST(FinretornoListsR, TheEntriesOfTheFBranch) {
    // The construction has `noec` 0001 and `cmr` TL1, and both REPARTO records name 0001. The
    // first has no `cc`, so its share goes to `lerep`, as `irepl` because of the "L" in second
    // place; the second has `cc` A1, so its share becomes an `irepc` in `lcrep`. One input thus
    // covers both forms.
    const std::vector<std::u16string> lines = {
        FincaRecord(),
        Construccion({{u"pc1", u"0123456"},
                      {u"pc2", u"AB12345"},
                      {u"noec", u"0001"},
                      {u"cd", u"28"},
                      {u"cmc", u"079"},
                      {u"cargo", u"0125"},
                      {u"cuc", u"UC01"},
                      {u"bq", u"1"},
                      {u"pu", u"A"},
                      {u"des", u"VIV"},
                      {u"itr", u"R"},
                      {u"ar", u"1998"},
                      {u"aant", u"1985"},
                      {u"st", u"0000150"},
                      {u"spt", u"0000120"},
                      {u"cmr", u"TL1"},
                      {u"vccad", u"085"},
                      {u"tegc", u"ALTA"},
                      {u"facaa", u"2007"},
                      {u"facmm", u"03"},
                      {u"facdd", u"15"},
                      {u"aeoa", u"2006"},
                      {u"cereoa", u"007"},
                      {u"aeoec", u"2005"},
                      {u"reoec", u"0000000000001"}}),
        WithData(),
        Reparto({{u"pc1", u"1234567"}, {u"noec", u"0001"}, {u"cd", u"00"}, {u"cmc", u"079"}}),
        Share({{u"car", u"0012"},
               {u"pct", u"050000"},
               {u"faca", u"2007"},
               {u"facam", u"05"},
               {u"facd", u"12"}}),
        Reparto({{u"noec", u"0001"}, {u"cc", u"A1"}}),
        Share({{u"car", u"0013"}, {u"eeg", u"2006"}, {u"ero", u"007"}}),
        Cultivo({{u"pc1", u"0012345"},
                 {u"nat", u"RU"},
                 {u"csub", u"AB"},
                 {u"calif", u"C1"},
                 {u"cd", u"28"},
                 {u"cmc", u"079"},
                 {u"cmr", u"A01"},
                 {u"tsub", u"S"},
                 {u"denom", u"SECANO"},
                 {u"ip", u"07"},
                 {u"sup", u"0000012345"},
                 {u"cbon", u"1"},
                 {u"efbon", u"2009"},
                 {u"vcat", u"000000012345"},
                 {u"tegc", u"0150"},
                 {u"aeoa", u"2007"},
                 {u"reoa", u"00000000"}}),
    };
    MappingObject f;
    MappingObject r;
    const std::u16string fXml = testing::MapLists(u"F", lines, f);
    const std::u16string rXml = testing::MapLists(u"R", lines, r);
    // The "F" output serves as the expected value, so a change to the entries shared by both
    // branches passes here as long as both change alike.
    for (std::u16string_view list : {u"lconscs", u"lsprcs", u"lreparcs"}) {
        const std::u16string fList = testing::ElementText(fXml, list);
        // ElementText gives an empty text for an absent element. Without this check, a list
        // missing from both outputs would compare as equal.
        ASSERT_NE(fList, u"") << testing::Narrow(list);
        EXPECT_EQ(testing::ElementText(testing::ElementText(rXml, u"elemsr"), list), fList)
            << testing::Narrow(list);
    }
    // `vcat` 000000012345 has two implied decimals: the last two digits go behind the comma, and
    // ten digits with their leading zeros stay in front, giving 0000000123,45.
    EXPECT_TRUE(Holds(rXml, u"<bspr><cbspr>NC</cbspr><efb>2009</efb></bspr><vsp>0000000123,45</vsp>"));
    // In `rexpec` the zeros turn into blanks and the width stays 13, so 0000000000001 becomes
    // twelve blanks and a 1. The construction gives no `cecoes`, hence the 0 in `eoa`.
    EXPECT_TRUE(
        Holds(rXml, u"<expec><aexpec>2005</aexpec><rexpec>            1</rexpec><eoa>0</eoa></expec>"));
}

// A REPARTO record's form follows its `cc`: blank (zeros and blanks) or not.
TEST(FinretornoListsR, TheCcForms) {
    // No case has a construction, so `lerep` and `lcrep` stay empty and only the choice of form
    // shows. A `cc` of "0" mixes a zero with a blank and is still blank; "10" holds another digit
    // and is not. In both forms a `noec` of zeros is written as the padded "NC".
    const struct {
        std::u16string_view cc;
        std::u16string_view noec;
        std::u16string ner;
    } cases[] = {
        {u"", u"0012", u"<ner><noec>0012</noec><lerep/></ner>"},
        {u"00", u"0000", u"<ner><noec>" + NC(4) + u"</noec><lerep/></ner>"},
        {u"0", u"", u"<ner><noec>" + NC(4) + u"</noec><lerep/></ner>"},
        {u"A1", u"0012", u"<ner><cspr>0012</cspr><ccc>A1</ccc><lcrep/></ner>"},
        {u"10", u"0000", u"<ner><cspr>" + NC(4) + u"</cspr><ccc>10</ccc><lcrep/></ner>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RElement({FincaRecord(), WithData(), Reparto({{u"cc", c.cc}, {u"noec", c.noec}})}, u"ner"),
                  c.ner)
            << testing::Narrow(c.cc);
    }
}

// The three join passes of a REPARTO record with the FINCA group's constructions: by exact `noec`,
// and in `lerep` by the second character of `cmr` (an upper-case "L" gives `irepl`, after every
// `irepc`).
TEST(FinretornoListsR, TheShareJoins) {
    // What the first share gives after its `car`: `pct` 050000 is split after three digits into
    // 050,000, `ero` 007 loses its zeros, and the unset `reg` and `ceco` are written as 0.
    const std::u16string p1 =
        u"<pctrep>050,000</pctrep><exp><texp>0150</texp><fac>2007-05-12</fac><expg><aexpg>2006</aexpg>"
        u"<rexpg>0</rexpg><ero>7</ero></expg><expec><aexpec>2005</aexpec><rexpec>            1</rexpec>"
        u"<eoa>0</eoa></expec></exp>";
    // The split counts from the left, so the five digits 12345 give 123,45 and not 12,345. A
    // `tipex` of "0 00" holds only zeros and blanks and is left out, which empties `exp`.
    const std::u16string p2 = u"<pctrep>123,45</pctrep><exp/>";
    // Builds one group with the given constructions above a property with data, then one REPARTO
    // record with `noec` 0001 and two shares. The property is needed for the list to be written at
    // all. Returns the `ner` element.
    const auto shares = [](std::u16string_view cc, std::vector<std::u16string> constructions) {
        std::vector<std::u16string> lines = {FincaRecord()};
        lines.insert(lines.end(), constructions.begin(), constructions.end());
        lines.push_back(WithData());
        lines.push_back(Reparto({{u"noec", u"0001"}, {u"cc", cc}}));
        lines.push_back(Share({{u"car", u"0012"},
                               {u"pct", u"050000"},
                               {u"tipex", u"0150"},
                               {u"faca", u"2007"},
                               {u"facam", u"05"},
                               {u"facd", u"12"},
                               {u"eeg", u"2006"},
                               {u"ero", u"007"},
                               {u"eeec", u"2005"},
                               {u"reec", u"0000000000001"}}));
        lines.push_back(Share({{u"pct", u"12345"}, {u"tipex", u"0 00"}}));
        return RElement(lines, u"ner");
    };
    // The first two constructions match the REPARTO's `noec` and differ in the second character of
    // `cmr`; the third has the "L" but another `noec`, so it must add no entry in either form.
    const std::vector<std::u16string> three = {Construccion({{u"noec", u"0001"}, {u"cmr", u"A01"}}),
                                               Construccion({{u"noec", u"0001"}, {u"cmr", u"AL1"}}),
                                               Construccion({{u"noec", u"0002"}, {u"cmr", u"AL1"}})};
    // Two shares against one matching construction in each pass give two `irepc`, then two
    // `irepl`. An `irepl` writes the share's `car` under the name `noec`, which is why 0012
    // appears there and not the construction's 0001.
    EXPECT_EQ(shares(u"", three), u"<ner><noec>0001</noec><lerep><irepc><car>0012</car>" + p1 +
                                      u"</irepc><irepc><car>    </car>" + p2 +
                                      u"</irepc><irepl><noec>0012</noec>" + p1 +
                                      u"</irepl><irepl><noec>    </noec>" + p2 + u"</irepl></lerep></ner>");
    // With a `cc` there is one pass without regard to `cmr`. Shares are the outer loop and
    // constructions the inner one, so each share appears twice in a row, once for each of the two
    // matching constructions.
    EXPECT_EQ(shares(u"A1", three), u"<ner><cspr>0001</cspr><ccc>A1</ccc><lcrep><irepc><car>0012</car>" + p1 +
                                        u"</irepc><irepc><car>0012</car>" + p1 +
                                        u"</irepc><irepc><car>    </car>" + p2 +
                                        u"</irepc><irepc><car>    </car>" + p2 + u"</irepc></lcrep></ner>");
    // One construction per case, one share entry counted by kind.
    const struct {
        // The REPARTO's `noec` is 0001 throughout. The counts are 2 or 0 because one matching
        // construction pairs with both shares. The fields are compared as text with their blanks,
        // so "1" and "001" do not equal 0001, and only an upper-case "L" in second place moves the
        // pairs to `irepl`.
        const char* what;
        std::u16string_view noec, cmr;
        size_t irepc, irepl;
    } joins[] = {
        {"a lower-case l", u"0001", u"Al1", 2, 0},
        {"a blank cmr", u"0001", u"", 2, 0},
        {"an L first", u"0001", u"L01", 2, 0},
        {"a short noec", u"1", u"AL1", 0, 0},
        {"a noec with a blank after it", u"001", u"AL1", 0, 0},
        {"the same noec", u"0001", u"AL1", 0, 2},
    };
    for (const auto& j : joins) {
        const std::u16string ner = shares(u"", {Construccion({{u"noec", j.noec}, {u"cmr", j.cmr}})});
        EXPECT_EQ(Count(ner, u"<irepc>"), j.irepc) << j.what;
        EXPECT_EQ(Count(ner, u"<irepl>"), j.irepl) << j.what;
    }
}

// The lists write no record label: a failure inside them is reported under the FINCA label that the
// expediente's walk left, where the "F" branch names the list's record.
TEST(FinretornoListsR, FailuresUnderTheFincaLabel) {
    // Each input must get as far as converting the bad field. The property with data makes the
    // list appear; the blank construction matches the blank REPARTO record, without which no share
    // would be read; and `eeg` 2006 opens `expg`, without which `ero` 0A would be skipped.
    const struct {
        const char* what;
        std::vector<std::u16string> lines;
        std::u16string message;
        // The label expected from the "F" branch for the same records. For shares it is set by the
        // first `irepc` pass of `lerep`.
        std::string fLabel;
    } cases[] = {
        {"a construction's surface that is no number",
         {FincaRecord(), Construccion({{u"spt", u"12A"}}), WithData()},
         u"'12A' could not be parsed as double",
         "14 - CONSTRUCCION"},
        {"a crop's year that is no year",
         {FincaRecord(), WithData(), Cultivo({{u"aeoa", u"12.5"}})},
         u"'12.5' could not be parsed as dateTime",
         "17 - CULTIVO"},
        {"a crop's area that is no integer",
         {FincaRecord(), WithData(), Cultivo({{u"ip", u"1X"}})},
         u"'1X' could not be parsed as long",
         "17 - CULTIVO"},
        {"a share's office that is no integer",
         {FincaRecord(), Construccion(), WithData(), Reparto(), Share({{u"eeg", u"2006"}, {u"ero", u"0A"}})},
         u"'0A' could not be parsed as int",
         "16 - PORCENTAJES REPARTO"},
        {"a share's month out of range",
         {FincaRecord(), Construccion(), WithData(), Reparto(),
          Share({{u"faca", u"2007"}, {u"facam", u"13"}, {u"facd", u"01"}})},
         u"month out of range",
         "16 - PORCENTAJES REPARTO"},
    };
    for (const auto& c : cases) {
        // Declared outside the try block, so that the label can still be read after the exception
        // has ended the mapping.
        MappingObject r;
        try {
            testing::MapLists(u"R", c.lines, r);
            // Reached only when the mapping returns normally; without it, a case that no longer
            // fails would go unnoticed.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
        EXPECT_EQ(r.recordLabel, "11 - FINCA") << c.what;
        // A fresh object, so that the label checked for "F" cannot be left over from the "R" run.
        MappingObject f;
        EXPECT_THROW(testing::MapLists(u"F", c.lines, f), quorix::Exception) << c.what;
        EXPECT_EQ(f.recordLabel, c.fLabel) << c.what;
    }
}

}  // namespace
}  // namespace finretorno
