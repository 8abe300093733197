/*
 * Checks how the records under a FINCA of an "F" expediente turn into the lists inside `elemf`,
 * and what a FINCA of movement "B" adds there. The tests build records with the support header's
 * helpers, put them behind an expediente and a FINCA through FBody, map them, and compare elements
 * cut from the output as exact text. MapFinca serves the checks on output; the checks on failures
 * pass the same body through GroupFile to MapBodyGroup and compare the message, where "none" means
 * that the mapping went through. The kBlank strings hold what unset fields yield, so expected
 * texts can concentrate on the fields a case sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finentrada/mapping/v_branch_test_support.h"

namespace finentrada {
namespace {

using namespace testing;

// Kept apart from MapFinca because the failure tests need the bare records for GroupFile. The
// order matters: expediente first, then the FINCA, then the caller's records unchanged, so an
// empty list still gives a FINCA with nothing below it.
std::vector<std::u16string> FBody(const std::vector<std::u16string>& records, Values finca) {
    std::vector<std::u16string> body{Expediente(u"F"), Finca(finca)};
    body.insert(body.end(), records.begin(), records.end());
    return body;
}

// An "F" expediente with one FINCA (of movement "F" unless given) and the records after it.
std::u16string MapFinca(const std::vector<std::u16string>& records, Values finca = {{u"tmov", u"F"}}) {
    return MapGroup(FBody(records, finca));
}

// An unset text field keeps its full width in blanks, while `cd` and `cmc` are numbers and come
// out as 0. The blanks are part of the comparison, so a mapping that trimmed them would fail.
const std::u16string kBlankIdconscat = u"<idconscat><rcons><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
                                       u"</pc2><noec>" + Blanks(4) +
                                       u"</noec></rcons><locat><cd>0</cd><cmc>0</cmc></locat></idconscat>";
// With a blank `cmr` the construction gets `car` and no `modl`. `refor`, `ili`, `spt` and `sil`
// are absent rather than blank, because their source fields have no content.
const std::u16string kBlankDfcons = u"<dfcons><cuc>" + Blanks(4) + u"</cuc><car>" + Blanks(4) +
                                    u"</car><cdes>   </cdes><stl>" + Blanks(7) + u"</stl></dfcons>";
// `vccad` is the exception here: unset, it becomes the amount 0,00, while the fields around it
// stay blank at their own width.
const std::u16string kBlankDvcons = u"<dvcons><tip>" + Blanks(5) +
                                    u"</tip><usop> </usop><cat> </cat><ctv> </ctv><ccvscc><vccad>0,00</vccad>"
                                    u"<iacli> </iacli></ccvscc></dvcons>";

// One `conscf` per CONSTRUCCION record, in order, each with the full data and `movf`, whatever its movement.
TEST(FinentradaFLists, ConstructionList) {
    // The first record fills the fields, the second sets only what switches `car` to `modl`, and
    // the third has a movement outside the usual letters to show that it is copied as it stands.
    // The first argument depends on the records before: Construccion takes @13#@14# when no Unidad
    // precedes it, but only @14# after a Unidad that took @13#, and a repeated record takes none.
    const std::u16string out = MapFinca({
        Construccion(u"@13#@14#",
                     {{u"tmov", u"A"},      {u"cd", u"09"},       {u"cmc", u"003"},     {u"pc1", u"1234567"},
                      {u"pc2", u"VK4713N"}, {u"noec", u"0001"},   {u"cargo", u"CARG"},  {u"cuc", u"0001"},
                      {u"bq", u"1"},        {u"es", u"2"},        {u"pt", u"03"},       {u"pu", u"D"},
                      {u"des", u"VIV"},     {u"itr", u"R"},       {u"ar", u"1990"},     {u"ili", u"S"},
                      {u"st", u"0000100"},  {u"spt", u"0000150"}, {u"sop", u"0000020"}, {u"tipol", u"01234"},
                      {u"cup", u"V"},       {u"ccp", u"1"},       {u"cmr", u"000"},     {u"cva", u"A"},
                      {u"vccad", u"125"},   {u"iccvli", u"N"}}),
        Construccion(u"", {{u"tmov", u"B"}, {u"cmr", u"012"}, {u"cargo", u"CARG"}}),
        Construccion(u"", {{u"tmov", u"x"}}),
    });
    // Numbers lose their leading zeros ("09" gives 9, "003" gives 3), but `stl`, `spt` and `sil`
    // keep theirs. `vccad` "125" becomes 1,25. In the first record `cmr` "000" counts as empty, so
    // `cargo` is written as `car`; in the second "012" counts, so `modl` replaces `car` although
    // `cargo` is set.
    const std::u16string expected =
        u"<lconsf>"
        u"<conscf><consf><idconscat><rcons><pc1>1234567</pc1><pc2>VK4713N</pc2><noec>0001</noec></rcons>"
        u"<locat><cd>9</cd><cmc>3</cmc></locat></idconscat>"
        u"<dt><lourb><loint><bq>1</bq><es>2</es><pt>03</pt><pu>D</pu></loint></lourb></dt>"
        u"<dfcons><cuc>0001</cuc><car>CARG</car><cdes>VIV</cdes><refor><tr>R</tr><ar>1990</ar></refor>"
        u"<ili>S</ili><stl>0000100</stl><spt>0000150</spt><sil>0000020</sil></dfcons>"
        u"<dvcons><tip>01234</tip><usop>V</usop><cat>1</cat><ctv>A</ctv><ccvscc><vccad>1,25</vccad>"
        u"<iacli>N</iacli></ccvscc></dvcons></consf><movf><tmov>A</tmov></movf></conscf>"
        u"<conscf><consf>" +
        kBlankIdconscat + u"<dfcons><cuc>" + Blanks(4) + u"</cuc><modl>012</modl><cdes>   </cdes><stl>" +
        Blanks(7) + u"</stl></dfcons>" + kBlankDvcons +
        u"</consf><movf><tmov>B</tmov></movf></conscf>"
        u"<conscf><consf>" +
        kBlankIdconscat + kBlankDfcons + kBlankDvcons +
        u"</consf><movf><tmov>x</tmov></movf></conscf>"
        u"</lconsf>";
    // Without any construction the list is left out altogether, not written empty; Element gives
    // an empty string for an element it does not find.
    EXPECT_EQ(Element(out, u"lconsf"), expected) << Narrow(out);
    EXPECT_EQ(Element(MapFinca({}), u"lconsf"), u"");
    // The list follows the BIEN INMUEBLE list.
    const std::u16string elemf =
        Element(MapFinca({Construccion(u"@13#@14#"), BienInmueble(u"@1515#@15#")}), u"elemf");
    EXPECT_LT(elemf.find(u"<lbicenf>"), elemf.find(u"<lconsf>")) << Narrow(elemf);
}

// Zeros do not mean the same in every field. A `bq` of "0" is content and brings `loint` with it,
// while an `itr` or `ili` of "0" and an `spt` of zeros count as empty and drop their element.
TEST(FinentradaFLists, ConstructionRules) {
    // Each case changes only the named fields of an otherwise blank construction. The `vccad`
    // cases show that the comma is placed by position, after the first character, and not by
    // value: "1" gives "1," and " 25" gives " ,25".
    const struct {
        const char* what;
        Values construccion;
        std::u16string element;
        std::u16string expected;  // "" when left out
    } cases[] = {
        {"no interior field with content", {{u"bq", u" "}}, u"dt", u""},
        {"pt alone", {{u"pt", u"01"}}, u"dt", u"<dt><lourb><loint><pt>01</pt></loint></lourb></dt>"},
        {"a bq of a zero", {{u"bq", u"0"}}, u"loint", u"<loint><bq>0</bq></loint>"},
        {"cmr of zeros and blanks: car", {{u"cmr", u"0 0"}, {u"cargo", u"C2"}}, u"car", u"<car>C2</car>"},
        {"cmr with a digit: modl, no car", {{u"cmr", u"0L1"}, {u"cargo", u"C2"}}, u"car", u""},
        {"itr of a zero: no refor", {{u"itr", u"0"}, {u"ar", u"1990"}}, u"refor", u""},
        {"ili of a zero", {{u"ili", u"0"}}, u"ili", u""},
        {"spt of zeros", {{u"spt", u"0000000"}}, u"spt", u""},
        {"sop with a digit", {{u"sop", u"0000001"}}, u"sil", u"<sil>0000001</sil>"},
        {"vccad cut short", {{u"vccad", u"1"}}, u"vccad", u"<vccad>1,</vccad>"},
        {"vccad with a blank in front", {{u"vccad", u" 25"}}, u"vccad", u"<vccad> ,25</vccad>"},
    };
    // The trace names the case in a failure, since all cases fail at the same line. The element is
    // looked up inside `lconsf` only, so a `car` or `spt` from another part of the output cannot
    // answer for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string list = Element(MapFinca({Construccion(u"@13#@14#", c.construccion)}), u"lconsf");
        EXPECT_EQ(Element(list, c.element), c.expected) << Narrow(list);
    }
}

// Has to stay above kBlankIdspr, which is built from it: strings at namespace scope are
// initialized in the order of their definitions within the file.
const std::u16string kBlankIds = u"<pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2>";
const std::u16string kBlankIdspr = u"<idspr>" + kBlankIds + u"<cn>  </cn><cspr>" + Blanks(4) +
                                   u"</cspr><ccc>  </ccc><locat><cd>0</cd><cmc>0</cmc></locat></idspr>";

// One list for the CULTIVO records of every BIEN INMUEBLE group of the FINCA, in document order, one
// `sprcf` each with the full data and `movf`, whatever its movement.
TEST(FinentradaFLists, CropList) {
    // The second BIEN INMUEBLE and the SITUACION FINAL stand between the crops to show that
    // neither starts a new list. The three crops also cover the bonus: `cbon` "1" with a year,
    // "0", and "2" with a year of zeros.
    const std::u16string out = MapFinca({
        BienInmueble(u"@13#@14#@1515#@15#"),
        Cultivo(u"@16#@17#", {{u"tmov", u"A"},
                              {u"cd", u"28"},
                              {u"cmc", u"079"},
                              {u"nat", u"UR"},
                              {u"pc1", u"1234567"},
                              {u"csub", u"a"},
                              {u"calif", u"C-"},
                              {u"cargo", u"CARG"},
                              {u"cmr", u"012"},
                              {u"tsub", u"P"},
                              {u"ip", u"05"},
                              {u"sup", u"0000000100"},
                              {u"cbon", u"1"},
                              {u"efbon", u"1995"}}),
        Cultivo(u"", {{u"tmov", u"B"}, {u"cbon", u"0"}, {u"cmr", u"0 0"}, {u"cargo", u"C2"}}),
        BienInmueble(u"@15#"),
        SituacionFinal(),
        Cultivo(u"@47#@48#@49#@16#@17#", {{u"tmov", u"x"}, {u"cbon", u"2"}, {u"efbon", u"0000"}}),
    });
    // `cbon` "0" leaves out the whole `bspr`, whereas "2" with `efbon` "0000" keeps `bspr` and
    // drops only `efb`. `ip` is a number, so "05" gives 5 and blanks give 0; `ssp` keeps its ten
    // characters. The choice between `modl` and `car` follows `cmr` as for constructions: "012"
    // gives `modl`, "0 0" gives `car`.
    const std::u16string expected =
        u"<lsprf>"
        u"<sprcf><sprf><idspr><pc1>1234567</pc1><pc2>" +
        Blanks(7) +
        u"</pc2><cn>UR</cn><cspr>a</cspr><ccc>C-</ccc><locat><cd>28</cd><cmc>79</cmc></locat></idspr>"
        u"<dspr><modl>012</modl><tspr>P</tspr><ip>5</ip><ssp>0000000100</ssp><bspr><cbspr>1</cbspr>"
        u"<efb>1995</efb></bspr></dspr></sprf><movf><tmov>A</tmov></movf></sprcf>"
        u"<sprcf><sprf>" +
        kBlankIdspr + u"<dspr><car>C2</car><tspr> </tspr><ip>0</ip><ssp>" + Blanks(10) +
        u"</ssp></dspr></sprf><movf><tmov>B</tmov></movf></sprcf>"
        u"<sprcf><sprf>" +
        kBlankIdspr + u"<dspr><car>" + Blanks(4) + u"</car><tspr> </tspr><ip>0</ip><ssp>" + Blanks(10) +
        u"</ssp><bspr><cbspr>2</cbspr></bspr></dspr></sprf><movf><tmov>x</tmov></movf></sprcf>"
        u"</lsprf>";
    EXPECT_EQ(Element(out, u"lsprf"), expected) << Narrow(out);
    EXPECT_EQ(Element(MapFinca({BienInmueble(u"@13#@14#@1515#@15#")}), u"lsprf"), u"");
    // Records only after the second BIEN INMUEBLE still make the list, after the constructions.
    const std::u16string late = Element(MapFinca({Construccion(u"@13#@14#"), BienInmueble(u"@1515#@15#"),
                                                  BienInmueble(u"@47#@48#@49#@15#"), Cultivo(u"@16#@17#")}),
                                        u"elemf");
    // This has to hold for the next check to mean anything: a missing `lsprf` would be found at
    // npos, which is greater than any real position.
    EXPECT_NE(late.find(u"<lsprf><sprcf>"), std::u16string::npos) << Narrow(late);
    EXPECT_LT(late.find(u"<lconsf>"), late.find(u"<lsprf>"));
}

// `efbon` passes through two conversions, first to a number and then to a date: "19X5" fails the
// first, "208" passes it and fails the second. With `cbon` "0" the year is never converted, so the
// same "19X5" does no harm.
TEST(FinentradaFLists, CropFailures) {
    const std::u16string bi = BienInmueble(u"@13#@14#@1515#@15#");
    const struct {
        Values cultivo;
        std::u16string message;
    } cases[] = {
        {{{u"ip", u"X5"}}, u"'X5' could not be parsed as long"},
        {{{u"cbon", u"1"}, {u"efbon", u"19X5"}}, u"'19X5' could not be parsed as double"},
        {{{u"cbon", u"1"}, {u"efbon", u"208"}}, u"'208' could not be parsed as dateTime"},
        {{{u"cbon", u"0"}, {u"efbon", u"19X5"}}, u"none"},
    };
    for (const auto& c : cases) {
        const std::u16string message = FailureOf(
            GroupFile(FBody({bi, Cultivo(u"@16#@17#", c.cultivo)}, {{u"tmov", u"F"}})), MapBodyGroup);
        EXPECT_EQ(message, c.message) << Narrow(message);
    }
}

// Builds the expected text of one joined share. `car` is the content of the `label` element, so
// for an `irepl` it ends up inside `noec`.
std::u16string Item(std::u16string_view item, std::u16string_view label, std::u16string_view car,
                    std::u16string_view pctrep) {
    std::u16string text = u"<" + std::u16string(item) + u"><" + std::u16string(label) + u">" +
                          std::u16string(car) + u"</" + std::u16string(label) + u">";
    // An empty percentage leaves out `pctrep` instead of writing it empty, as expected for a share
    // of zeros: the piece "0200000000" gives only its "0200".
    if (!pctrep.empty()) text += u"<pctrep>" + std::u16string(pctrep) + u"</pctrep>";
    return text + u"</" + std::u16string(item) + u">";
}
// The value is the first four characters of the share piece, not the `cargo` of the matching
// construction.
std::u16string Irepc(std::u16string_view car, std::u16string_view pctrep = {}) {
    return Item(u"irepc", u"car", car, pctrep);
}
// Used for constructions with "L" second in `cmr`, and only where the REPARTO has a blank `cc`.
std::u16string Irepl(std::u16string_view noec, std::u16string_view pctrep = {}) {
    return Item(u"irepl", u"noec", noec, pctrep);
}

// One `reparcf` per REPARTO record with its shares joined with the FINCA group's constructions by `noec`,
// pieces outside and constructions inside: with a blank `cc` the constructions without "L" second in `cmr`
// first, then those with it; with a `cc` all of them. The keys are compared exactly, blanks and all.
TEST(FinentradaFLists, ApportionmentListJoinsSharesWithConstructions) {
    // Three constructions have `noec` "0001", but only "1L2" has its "L" in second place; "L12"
    // does not count. The strings of ten digits are the share pieces of the REPARTO before them:
    // four characters of key, then six of percentage, so "0100012500" is "0100" with 012,500. The
    // last REPARTO has a matching construction but no piece, and the one with `noec` "1" has a
    // piece but no match.
    const std::u16string out = MapFinca({
        Construccion(u"@13#@14#", {{u"noec", u"0001"}, {u"cmr", u"1L2"}}),
        Construccion(u"", {{u"noec", u"0001"}, {u"cmr", u"L12"}}),
        Construccion(u"", {{u"noec", u"0002"}, {u"cmr", u"012"}}),
        Construccion(u"", {}),
        Construccion(u"", {{u"noec", u"0001"}, {u"cmr", u"12"}}),
        BienInmueble(u"@1515#@15#"),
        Reparto(u"@47#@48#@49#@16#",
                {{u"tmov", u"A"}, {u"noec", u"0001"}, {u"pc1", u"1234567"}, {u"cd", u"08"}}),
        u"0100012500",
        u"0200000000",
        u"03000125  ",
        Reparto(u"@16#", {{u"tmov", u"B"}, {u"noec", u"0001"}, {u"cc", u"12"}}),
        u"0400050000",
        Reparto(u"@16#", {{u"noec", u"1"}}),
        u"0500000100",
        Reparto(u"@16#", {{u"tmov", u"M"}}),
        u"0600100000",
        Reparto(u"@16#", {{u"tmov", u"A"}, {u"noec", u"0002"}, {u"cc", u"1"}}),
    });
    const std::u16string blankPc = u"<pc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) + u"</pc2></pc>";
    const std::u16string locat0 = u"<locat><cd>0</cd><cmc>0</cmc></locat>";
    // Wraps the parts that vary in the frame shared by every `reparcf`. `ner` takes the
    // identifying fields together with the list, because a filled `cc` changes both: `noec` and
    // `lerep` become `cspr`, `ccc` and `lcrep`.
    const auto entry = [&](const std::u16string& pc, const std::u16string& ner, const std::u16string& locat,
                           std::u16string_view tmov) {
        return u"<reparcf><reparf><idrepcat>" + pc + u"<ner>" + ner + u"</ner>" + locat +
               u"</idrepcat></reparf><movf><tmov>" + std::u16string(tmov) + u"</tmov></movf></reparcf>";
    };
    // In the first entry each of the three pieces meets two constructions without the "L", giving
    // six `irepc`, and then the one with it, giving three `irepl`. "0125  " loses its trailing
    // blanks and becomes 012,5. With `cc` "12" the same three constructions all give `irepc`. "1"
    // does not match "0001", so its list is empty but still written, while a blank `noec` does
    // match the blank construction.
    const std::u16string expected =
        u"<lreparf>" +
        entry(u"<pc><pc1>1234567</pc1><pc2>" + Blanks(7) + u"</pc2></pc>",
              u"<noec>0001</noec><lerep>" + Irepc(u"0100", u"012,500") + Irepc(u"0100", u"012,500") +
                  Irepc(u"0200") + Irepc(u"0200") + Irepc(u"0300", u"012,5") + Irepc(u"0300", u"012,5") +
                  Irepl(u"0100", u"012,500") + Irepl(u"0200") + Irepl(u"0300", u"012,5") + u"</lerep>",
              u"<locat><cd>8</cd><cmc>0</cmc></locat>", u"A") +
        entry(blankPc,
              u"<cspr>0001</cspr><ccc>12</ccc><lcrep>" + Irepc(u"0400", u"050,000") +
                  Irepc(u"0400", u"050,000") + Irepc(u"0400", u"050,000") + u"</lcrep>",
              locat0, u"B") +
        entry(blankPc, u"<noec>1</noec><lerep/>", locat0, u" ") +
        entry(blankPc, u"<noec>" + Blanks(4) + u"</noec><lerep>" + Irepc(u"0600", u"100,000") + u"</lerep>",
              locat0, u"M") +
        entry(blankPc, u"<cspr>0002</cspr><ccc>1</ccc><lcrep/>", locat0, u"A") + u"</lreparf>";
    EXPECT_EQ(Element(out, u"lreparf"), expected) << Narrow(out);
    EXPECT_EQ(Element(MapFinca({BienInmueble(u"@13#@14#@1515#@15#")}), u"lreparf"), u"");
    // The list follows the crops.
    const std::u16string elemf = Element(
        MapFinca({BienInmueble(u"@13#@14#@1515#@15#"), Reparto(u"@47#@48#@49#@16#"), Cultivo(u"@17#")}),
        u"elemf");
    EXPECT_LT(elemf.find(u"<lsprf>"), elemf.find(u"<lreparf>")) << Narrow(elemf);
}

TEST(FinentradaFLists, ApportionmentFailures) {
    const std::u16string bi = BienInmueble(u"@13#@14#@1515#@15#");
    EXPECT_EQ(
        FailureOf(GroupFile(FBody({bi, Reparto(u"@47#@48#@49#@16#", {{u"cd", u"A1"}})}, {{u"tmov", u"F"}})),
                  MapBodyGroup),
        u"'A1' could not be parsed as long");
    // A share is cut, never parsed, whatever it holds.
    const Outcome outcome =
        MapOutcome(GroupFile(FBody({Construccion(u"@13#@14#"), BienInmueble(u"@1515#@15#"),
                                    Reparto(u"@47#@48#@49#@16#"), u"    X1.5-A"},
                                   {{u"tmov", u"F"}})),
                   MapBodyGroup);
    EXPECT_EQ(outcome.message, u"none");
    EXPECT_EQ(Element(outcome.output, u"lerep"), u"<lerep>" + Irepc(Blanks(4), u"X1.,5-A") + u"</lerep>")
        << Narrow(outcome.output);
}

// A FINCA of movement "B" gets its identification and movement last in `elemf`, and no BIEN INMUEBLE list;
// every other movement gets none.
TEST(FinentradaFLists, FincaOfMovementB) {
    // With no records below the FINCA, `fincacefb` is the only child of `elemf`, so the whole
    // element can be compared. `bice` "10" becomes `cn`, and `pcat2` becomes `pc2`.
    const std::u16string elemf = Element(
        MapFinca({}, {{u"tmov", u"B"}, {u"cd", u"08"}, {u"bice", u"10"}, {u"pcat2", u"VK4713N"}}), u"elemf");
    EXPECT_EQ(elemf,
              u"<elemf><fincacefb><fincafb><idfcat><cn>10</cn><pc><pc1>" + Blanks(7) +
                  u"</pc1><pc2>VK4713N</pc2></pc><locat><cd>8</cd><cmc>0</cmc></locat></idfcat></fincafb>"
                  u"<movb><tmov>B</tmov></movb></fincacefb></elemf>")
        << Narrow(elemf);
    // The lower-case "b" is among them because the movement is compared with its case.
    for (std::u16string_view tmov : {u"F", u"A", u"M", u"b", u" "}) {
        const std::u16string out = MapFinca({}, {{u"tmov", tmov}});
        EXPECT_EQ(out.find(u"fincacefb"), std::u16string::npos) << Narrow(out);
    }
    // A `bice` of zeros leaves out `cn`, so `pc` follows directly; 12 is the length of
    // `<idfcat><pc>`.
    const std::u16string zeros = MapFinca({}, {{u"tmov", u"B"}, {u"bice", u"00"}});
    EXPECT_EQ(Element(zeros, u"idfcat").substr(0, 12), u"<idfcat><pc>") << Narrow(zeros);
    EXPECT_EQ(FailureOf(GroupFile(FBody({}, {{u"tmov", u"B"}, {u"cd", u"A1"}})), MapBodyGroup),
              u"'A1' could not be parsed as long");
}

// The children of `elemf` in schema order, for a FINCA of each movement that has data of its own.
TEST(FinentradaFLists, ElemfHoldsItsListsInSchemaOrder) {
    // The records are deliberately not in the order of the output: the construction precedes the
    // BIEN INMUEBLE and the REPARTO precedes the crop, yet `lbicenf` comes before `lconsf` and
    // `lsprf` before `lreparf`.
    const std::vector<std::u16string> records{
        Suelo(),
        Unidad(u"@13#"),
        Construccion(u"@14#"),
        BienInmueble(u"@1515#@15#"),
        Reparto(u"@47#@48#@49#@16#"),
        Cultivo(u"@17#"),
    };
    // Both movements map the same records. With "B" the BIEN INMUEBLE is still there but gives no
    // `lbicenf`, and the FINCA's own data moves from the front, as `fincacef`, to the end, as
    // `fincacefb`.
    const struct {
        std::u16string tmov;
        std::vector<std::u16string> children;
    } cases[] = {
        {u"F", {u"<fincacef>", u"<lsuelof>", u"<lucf>", u"<lbicenf>", u"<lconsf>", u"<lsprf>", u"<lreparf>"}},
        {u"B", {u"<lsuelof>", u"<lucf>", u"<lconsf>", u"<lsprf>", u"<lreparf>", u"<fincacefb>"}},
    };
    for (const auto& c : cases) {
        const std::u16string elemf = Element(MapFinca(records, {{u"tmov", c.tmov}}), u"elemf");
        // The direct children of `elemf`, by name.
        std::vector<std::u16string> names;
        // Starts at 7, just past `<elemf>`, and stops at the closing tag. Each step skips the
        // whole child, nested elements included, by the length of its text, so only direct
        // children are collected. The name is everything between the angle brackets, which
        // requires children with plain opening tags.
        for (size_t at = 7; at < elemf.size() && elemf[at] == u'<' && elemf[at + 1] != u'/';) {
            const size_t end = elemf.find(u'>', at);
            names.push_back(elemf.substr(at, end - at + 1));
            at += Element(elemf, elemf.substr(at + 1, end - at - 1), at).size();
        }
        EXPECT_EQ(names, c.children) << Narrow(elemf);
    }
}

TEST(FinentradaFLists, FailuresCarryTheRuntimeMessage) {
    // The last case sets `itr` but not `ar`: content in `itr` calls for `refor`, so the blank year
    // is converted and fails. With `itr` blank, as in the other tests, the blank year causes no
    // failure.
    const struct {
        std::vector<std::u16string> records;
        std::u16string message;
    } cases[] = {
        {{Construccion(u"@13#@14#", {{u"cd", u"A1"}})}, u"'A1' could not be parsed as long"},
        {{Construccion(u"@13#@14#", {{u"spt", u"15X"}})}, u"'15X' could not be parsed as double"},
        {{Construccion(u"@13#@14#", {{u"itr", u"1"}})}, u"'    ' could not be parsed as dateTime"},
    };
    for (const auto& c : cases) {
        const std::u16string message =
            FailureOf(GroupFile(FBody(c.records, {{u"tmov", u"F"}})), MapBodyGroup);
        EXPECT_EQ(message, c.message) << Narrow(message);
    }
}

}  // namespace
}  // namespace finentrada
