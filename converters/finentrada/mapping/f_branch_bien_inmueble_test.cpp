/*
 * Runs the "F" branch on small groups of records built in memory and compares pieces of the
 * resulting text with literals, mostly inside the `lbicenf` list. `FBody` puts an expediente and
 * one FINCA record in front of the records under test; `MapFinca` maps that body, and `Dt`,
 * `BiWithRepresentatives` and `Ltit` narrow the result to the part their tests are about. Tests of
 * failing input hand the same body to `GroupFile` with `MapOutcome` or `FailureOf` and check the
 * message, in two tables along with what was written before the failure. An expected empty text
 * means that the element is missing, which differs from an empty element such as `<ltit/>`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finentrada/mapping/v_branch_test_support.h"

namespace finentrada {
namespace {

using namespace testing;

// The first BIEN INMUEBLE of a FINCA group follows its FINCA record; the others follow a BIEN INMUEBLE or
// one of its records.
constexpr std::u16string_view kFirst = u"@13#@14#@1515#@15#";
// The prefix belongs to the position in the group, not to the record's content, so a BIEN INMUEBLE
// moved to another place in a test needs the other constant. REPRESENTANTE and COMUNIDADES DE
// BIENES records take their own prefixes in the same way, and an empty one when they repeat the
// kind of record before them.
constexpr std::u16string_view kNext = u"@47#@48#@49#@15#";

// Gives only the body. The expediente and the FINCA must come first because the records after them
// belong to that FINCA, and `records` keeps its order because the position decides which BIEN
// INMUEBLE a holder or representative is attached to.
std::vector<std::u16string> FBody(const std::vector<std::u16string>& records, Values finca) {
    std::vector<std::u16string> body{Expediente(u"F"), Finca(finca)};
    body.insert(body.end(), records.begin(), records.end());
    return body;
}

// An "F" expediente with one FINCA (of movement "F" unless given) and the records after it.
std::u16string MapFinca(const std::vector<std::u16string>& records, Values finca = {{u"tmov", u"F"}}) {
    // For input that maps without a failure. The failure tests need the message as well, so they
    // skip this helper and wrap `FBody` themselves.
    return MapGroup(FBody(records, finca));
}

// What a record with no identification values gives. Text leaves keep the full width of their
// fields, here 2, 7, 7, 4, 1 and 1 blanks, while `cd` and `cmc` are written as integers, so their
// blanks become 0.
const std::u16string kBlankIdcat = u"<idcat><cn>  </cn><rc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
                                   u"</pc2><car>" + Blanks(4) +
                                   u"</car><cc1> </cc1><cc2> </cc2></rc><locat><cd>0</cd><cmc>0</cmc></locat>"
                                   u"</idcat>";
// A record without street content takes the `lors` form, so there is a `lorus` and no `lous`.
// `lourb` is missing because its guard finds nothing, and `cma` and `czc` are missing too, while
// the other leaves of `lorus` are written with their blanks.
const std::u16string kBlankDt =
    u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" + Blanks(25) + u"</np><nm>" + Blanks(40) +
    u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>" + Blanks(5) + u"</cpa></cpp><npa>" + Blanks(30) +
    u"</npa><cpaj>" + Blanks(5) + u"</cpaj></lorus></lors></locs></dt>";

// The FINCA's movement decides about the list, never the records' own: "B" gives none, any other text
// (blank, another letter, a lower-case b) a list, empty when the group has no BIEN INMUEBLE.
TEST(FinentradaFBienInmueble, TheFincaMovementGuardsTheList) {
    // The "B" row carries a record, so the missing list can only come from the movement and not
    // from a lack of records. The last row turns it round: the FINCA has "A" and the record has
    // "B", and the entry is still written in full.
    const struct {
        const char* what;
        std::u16string tmov;
        bool withRecord;
        // An empty text stands for no list at all, `<lbicenf/>` for a list that was opened and got
        // no entry.
        std::u16string expected;
    } cases[] = {
        {"movement B", u"B", true, u""},
        {"movement F without records", u"F", false, u"<lbicenf/>"},
        {"blank movement", u" ", false, u"<lbicenf/>"},
        {"lower-case b", u"b", false, u"<lbicenf/>"},
        {"movement A with a record of movement B", u"A", true,
         u"<lbicenf><bicf><bi>" + kBlankIdcat + kBlankDt +
             u"</bi><mov><tmov>B</tmov></mov><lsf><ltit/></lsf></bicf></lbicenf>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::u16string> records;
        // The record's own movement is "B" in both rows that have one, which shows that it has no
        // say in whether the list is built.
        if (c.withRecord) records.push_back(BienInmueble(kFirst, {{u"tm", u"B"}}));
        const std::u16string out = MapFinca(records, {{u"tmov", c.tmov}});
        EXPECT_EQ(Element(out, u"lbicenf"), c.expected) << Narrow(out);
    }
}

// Every BIEN INMUEBLE of the group, in order, after the FINCA's land and construction units; blank
// identification fields keep their blanks, the codes are numbers.
TEST(FinentradaFBienInmueble, OneEntryPerRecordInOrder) {
    // The UNIDAD record already carries `@13#`, so the BIEN INMUEBLE after it spells out the rest
    // of `kFirst` instead of using the constant. The SITUACION FINAL stands between the two BIEN
    // INMUEBLE records and therefore belongs to the first one alone.
    const std::u16string out = MapFinca({
        Suelo(),
        Unidad(u"@13#"),
        BienInmueble(u"@14#@1515#@15#", {{u"tm", u" "}, {u"pc1", u"1"}, {u"cd", u"07"}, {u"cc1", u"X"}}),
        SituacionFinal(),
        BienInmueble(kNext, {{u"tm", u"A"}, {u"pc1", u"2"}, {u"cmc", u"004"}}),
    });
    // `cd` "07" is written as 7 and `cmc` "004" as 4, while the codes left blank give 0. The blank
    // holder still yields a complete `tit` in the first entry; the second entry has no holder and
    // ends in an empty `ltit`.
    const std::u16string expected =
        u"<lbicenf>"
        u"<bicf><bi><idcat><cn>  </cn><rc><pc1>1</pc1><pc2>" +
        Blanks(7) + u"</pc2><car>" + Blanks(4) +
        u"</car><cc1>X</cc1><cc2> </cc2></rc><locat><cd>7</cd><cmc>0</cmc></locat></idcat>" + kBlankDt +
        u"</bi><mov><tmov> </tmov></mov><lsf><ltit><tit>"
        u"<der><cdr>  </cdr><pct>000,00</pct></der><ord>0</ord><idpa><nom>" +
        Blanks(60) + u"</nom></idpa><df><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" + Blanks(25) +
        u"</np><nm>" + Blanks(40) + u"</nm><dir><tv>" + Blanks(5) + u"</tv><nv>" + Blanks(25) +
        u"</nv></dir><pos><dp>" + Blanks(5) +
        u"</dp></pos></df></tit></ltit></lsf></bicf>"
        u"<bicf><bi><idcat><cn>  </cn><rc><pc1>2</pc1><pc2>" +
        Blanks(7) + u"</pc2><car>" + Blanks(4) +
        u"</car><cc1> </cc1><cc2> </cc2></rc><locat><cd>0</cd><cmc>4</cmc></locat></idcat>" + kBlankDt +
        u"</bi><mov><tmov>A</tmov></mov><lsf><ltit/></lsf></bicf>"
        u"</lbicenf>";
    EXPECT_EQ(Element(out, u"lbicenf"), expected) << Narrow(out);
    const std::u16string elemf = Element(out, u"elemf");
    // Follows the order of the calls in `Elemf`, where `Lucf` comes before the list. If `<lucf>`
    // were absent, `find` would give `npos`, the largest value, and the comparison would fail;
    // that `<lbicenf>` is present is settled by the comparison above.
    EXPECT_LT(elemf.find(u"<lucf>"), elemf.find(u"<lbicenf>")) << Narrow(out);
}

// One row of a table: the values of a single BIEN INMUEBLE record and the text expected for one
// element of its entry. Fields not named in `bien` stay blank, so a row shows the effect of its
// own values only.
struct RuleCase {
    const char* what;
    Values bien;
    std::u16string element;
    std::u16string expected;  // "" when left out
};

// Maps each row on its own under a FINCA of movement "F".
void CheckRules(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string out = MapFinca({BienInmueble(kFirst, c.bien)});
        // The outer lookup comes first because that FINCA also writes `fincacef`, with a `tmov` of
        // its own, ahead of the list. Searching inside `lbicenf` keeps elements of the same name
        // there from answering for the record.
        EXPECT_EQ(Element(Element(out, u"lbicenf"), c.element), c.expected) << Narrow(out);
    }
}

// `idad` when `cp` is not zero or `secc` or `idayun` has a character other than zeros and blanks; `nfr`
// when `cp` or `secc` has, always with `rp`, `sc` and `fr`, and `sfr` only for a `nsubf` with content.
TEST(FinentradaFBienInmueble, AdministrativeIdentification) {
    // The six blanks of an unset `nfinc (1)`. `nfr` writes `fr` without a test, so the rows that
    // leave the field out all expect it.
    const std::u16string fr = u"<fr>" + Blanks(6) + u"</fr>";
    // `idad` and `nfr` are decided separately: `idayun` "X1" alone opens `idad` with `iia` and no
    // `nfr`, while `secc` "01" opens both although `cp` is "00", which is then written as read. An
    // `idayun` of zeros leaves out `iia` even where `cp` "01" has opened `idad`.
    CheckRules({
        {"cp blank, secc and idayun zeros",
         {{u"secc", u"00"}, {u"idayun", u"000000000000000"}},
         u"idad",
         u""},
        {"cp of zeros", {{u"cp", u"00"}}, u"idad", u""},
        {"idayun alone", {{u"idayun", u"X1"}}, u"idad", u"<idad><iia>X1</iia></idad>"},
        {"cp 00 with secc 01",
         {{u"cp", u"00"}, {u"secc", u"01"}},
         u"idad",
         u"<idad><nfr><rp><cp>00</cp><crp>   </crp></rp><sc>01</sc>" + fr + u"</nfr></idad>"},
        {"cp 01 with secc 00 and idayun zeros",
         {{u"cp", u"01"}, {u"secc", u"00"}, {u"idayun", u"000"}, {u"crp", u"005"}, {u"nfinc (1)", u"000123"}},
         u"idad",
         u"<idad><nfr><rp><cp>01</cp><crp>005</crp></rp><sc>00</sc><fr>000123</fr></nfr></idad>"},
        {"nsubf of zeros",
         {{u"cp", u"01"}, {u"nsubf", u"000000"}},
         u"nfr",
         u"<nfr><rp><cp>01</cp><crp>   </crp></rp><sc>  </sc>" + fr + u"</nfr>"},
        {"nsubf with content", {{u"cp", u"01"}, {u"nsubf", u"0001"}}, u"sfr", u"<sfr>0001</sfr>"},
        {"an all-blank cmc", {{u"cd", u"28"}}, u"locat", u"<locat><cd>28</cd><cmc>0</cmc></locat>"},
    });
}

// The location of one BIEN INMUEBLE record of an "F" FINCA.
std::u16string Dt(Values bien) {
    // Narrows to `lbicenf` first, as `CheckRules` does, so that only the location of the record is
    // looked at and never one from the FINCA's data.
    return Element(Element(MapFinca({BienInmueble(kFirst, bien)}), u"lbicenf"), u"dt");
}

// A street field with content gives `lous`: `lourb` with the street, its interior, postal code and district,
// then `lorus` when `cpol` is not zero, each leaf under its own test.
TEST(FinentradaFBienInmueble, UrbanLocation) {
    // The zero-filled fields show which leaves are tested. `snp` "0000", `sl` "0", `czc` "00" and
    // `cparaj` "00000" are left out, but `cvp` "00000" is written because `dir` copies it as read.
    // `km` "01234" is cut after three digits into 012,34, and `cpol` "012" is not zero, so `lorus`
    // follows `lourb`.
    const std::u16string dt =
        Dt({{u"cpine", u"28"},   {u"cmine", u"079"},   {u"cmc2", u"007"},    {u"np", u"MADRID"},
            {u"nm", u"MADRID"},  {u"nem", u"10"},      {u"cvp", u"00000"},   {u"tvp", u"CL"},
            {u"nvp", u"MAYOR"},  {u"pnp", u"0012"},    {u"pl", u"A"},        {u"snp", u"0000"},
            {u"sl", u"0"},       {u"km", u"01234"},    {u"bq", u"1"},        {u"es", u"2"},
            {u"plant", u"003"},  {u"pu", u"D"},        {u"dne", u"X"},       {u"cpos", u"28001"},
            {u"dm", u"05"},      {u"cma", u"079"},     {u"czc", u"00"},      {u"cpol", u"012"},
            {u"cpar", u"00001"}, {u"npar", u"PARAJE"}, {u"cparaj", u"00000"}});
    // Compares the whole `dt`, so an extra element or a changed order fails just as a wrong value
    // does. `cmc2` "007" is the only code here that loses its zeros; the others stay as read.
    EXPECT_EQ(
        dt,
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>7</cmc><np>MADRID</np><nm>MADRID</nm><nem>10</nem>"
        u"<locs><lous><lourb><dir><cv>00000</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>A</plp>"
        u"<km>012,34</km><td>X</td></dir><loint><bq>1</bq><es>2</es><pt>003</pt><pu>D</pu></loint>"
        u"<dp>28001</dp><dm>05</dm></lourb><lorus><cma>079</cma><cpp><cpo>012</cpo><cpa>00001</cpa></cpp>"
        u"<npa>PARAJE</npa></lorus></lous></locs></dt>")
        << Narrow(dt);
}

// No street field with content (zeros and blanks by their tests) gives `lors`: `lorus` first, its leaves
// copied without tests, then `lourb` only when its guard finds content.
TEST(FinentradaFBienInmueble, RuralLocation) {
    // The three street fields hold only zeros, which do not count as content, so `lors` is chosen.
    // `cpol` "000" and `cparaj` "00000" are written here, whereas in `lous` a zero `cpol` drops
    // the whole `lorus` and a zero `cparaj` drops its leaf. `plant` "001" is what brings in the
    // `lourb`.
    const std::u16string dt = Dt({{u"cvp", u"00000"},
                                  {u"tvp", u"0"},
                                  {u"nvp", u"0"},
                                  {u"cma", u"079"},
                                  {u"czc", u"05"},
                                  {u"cpol", u"000"},
                                  {u"cparaj", u"00000"},
                                  {u"plant", u"001"}});
    EXPECT_EQ(Element(dt, u"locs"),
              u"<locs><lors><lorus><cma>079</cma><czc>05</czc><cpp><cpo>000</cpo><cpa>" + Blanks(5) +
                  u"</cpa></cpp><npa>" + Blanks(30) +
                  u"</npa><cpaj>00000</cpaj></lorus><lourb><loint><pt>001</pt></loint>"
                  u"</lourb></lors></locs>")
        << Narrow(dt);
}

// The guard of the `lourb` of `lors`: nine links, of which the three street fields are empty wherever
// `lors` is built; any other of them with content gives `lourb`, holding exactly what has.
TEST(FinentradaFBienInmueble, TheLourbOfLorsGuard) {
    // The links do not share one test: `es` "0" counts as content because only blanks are empty
    // for it, while `cpos` "00000" and `dm` "00" are empty. Each of the other rows sets a single
    // field, so the `lourb` it gets is due to that field alone.
    const struct {
        const char* what;
        Values bien;
        std::u16string lourb;  // "" when left out
    } cases[] = {
        {"all empty", {{u"cvp", u"00000"}, {u"tvp", u"0"}, {u"cpos", u"00000"}, {u"dm", u"00"}}, u""},
        {"bq", {{u"bq", u"A"}}, u"<lourb><loint><bq>A</bq></loint></lourb>"},
        {"es of a zero", {{u"es", u"0"}}, u"<lourb><loint><es>0</es></loint></lourb>"},
        {"plant", {{u"plant", u"001"}}, u"<lourb><loint><pt>001</pt></loint></lourb>"},
        {"pu", {{u"pu", u"B"}}, u"<lourb><loint><pu>B</pu></loint></lourb>"},
        {"cpos", {{u"cpos", u"28001"}}, u"<lourb><dp>28001</dp></lourb>"},
        {"dm", {{u"dm", u"05"}}, u"<lourb><dm>05</dm></lourb>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string lors = Element(Dt(c.bien), u"lors");
        // Must come before the lookup of `lourb`: without a `lors` that lookup would also be
        // empty, and the "all empty" row would pass for the wrong reason. A failing ASSERT leaves
        // the test, so the later rows are then not run.
        ASSERT_NE(lors, u"");
        EXPECT_EQ(Element(lors, u"lourb"), c.lourb) << Narrow(lors);
    }
}

// Rows about leaves of `dir` need a street field with content, since `dir` exists only in `lous`;
// that is what `tvp` "CL" is for. A `cvp` of "00012" is enough by itself to select `lous`.
// Conversion of `km` goes by position: " 1234" gives " 12,34", and "12" ends before the third
// digit and gives "12," with nothing after the comma.
TEST(FinentradaFBienInmueble, LocationLeafRules) {
    const std::u16string cl = u"CL";
    const struct {
        const char* what;
        Values bien;
        std::u16string element;
        std::u16string expected;  // "" when left out
    } cases[] = {
        {"a blank cmc2", {}, u"cmc", u"<cmc>0</cmc>"},
        {"nem of zeros", {{u"nem", u"000"}}, u"nem", u""},
        {"a zero-padded tvp is no street", {{u"tvp", u"0"}, {u"nvp", u"0 0"}}, u"lous", u""},
        {"tvp with content: cv and nv as read",
         {{u"cvp", u"00000"}, {u"tvp", cl}},
         u"dir",
         u"<dir><cv>00000</cv><tv>CL</tv><nv>" + Blanks(25) + u"</nv></dir>"},
        {"cvp not zero alone", {{u"cvp", u"00012"}}, u"cv", u"<cv>00012</cv>"},
        {"km of zeros", {{u"tvp", cl}, {u"km", u"00000"}}, u"km", u""},
        {"km cut short", {{u"tvp", cl}, {u"km", u"12"}}, u"km", u"<km>12,</km>"},
        {"km with a blank in front", {{u"tvp", cl}, {u"km", u" 1234"}}, u"km", u"<km> 12,34</km>"},
        {"pnp of zeros", {{u"tvp", cl}, {u"pnp", u"0000"}}, u"pnp", u""},
        {"snp", {{u"tvp", cl}, {u"snp", u"0012"}}, u"snp", u"<snp>0012</snp>"},
        {"cpol of zeros in lous", {{u"tvp", cl}, {u"cpol", u"000"}, {u"cma", u"079"}}, u"lorus", u""},
        {"npa of zeros in lous", {{u"tvp", cl}, {u"cpol", u"1"}, {u"npar", u"000"}}, u"npa", u""},
        {"loint needs a field with content", {{u"tvp", cl}, {u"bq", u" "}}, u"loint", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row maps a record of its own, so nothing carries over from one row to the next.
        const std::u16string dt = Dt(c.bien);
        EXPECT_EQ(Element(dt, c.element), c.expected) << Narrow(dt);
    }
}

// `debi` unless all eight fields are empty by their own tests, and then each child whose field is not;
// the amounts carry two implied decimals as cut, blanks and all.
TEST(FinentradaFBienInmueble, EconomicData) {
    // `pvc` and `pav` are split after ten characters, so "000001234567" gives 0000012345,67, and
    // `cpt` after three, so "012345678" gives 012,345678. A shorter text keeps what it has:
    // "12345" becomes "12345," with no decimals. NaN and INF are accepted as numbers and differ
    // from zero, so they open `debi` and are then cut like any other text.
    CheckRules({
        {"every field",
         {{u"pvc", u"000001234567"},
          {u"opv", u"1"},
          {u"pav", u"000000120000"},
          {u"afv", u"2008"},
          {u"itp", u"S"},
          {u"noedo", u"0012"},
          {u"uso", u"A"},
          {u"cpt", u"012345678"}},
         u"debi",
         u"<debi><pvd>0000012345,67</pvd><opvd>1</opvd><pav>0000001200,00</pav><afv>2008</afv><itp>S</itp>"
         u"<noe>0012</noe><uso>A</uso><cpt>012,345678</cpt></debi>"},
        {"all blank", {}, u"debi", u""},
        {"all zeros",
         {{u"pvc", u"000000000000"},
          {u"opv", u"0"},
          {u"pav", u"000000000000"},
          {u"afv", u"0000"},
          {u"itp", u"0"},
          {u"noedo", u"0000"},
          {u"uso", u"0"},
          {u"cpt", u"000000000"}},
         u"debi",
         u""},
        {"uso alone", {{u"uso", u"A"}}, u"debi", u"<debi><uso>A</uso></debi>"},
        {"pav without pvc",
         {{u"pvc", u"000000000000"}, {u"pav", u"000000120000"}},
         u"debi",
         u"<debi><pav>0000001200,00</pav></debi>"},
        {"pvc cut short", {{u"pvc", u"12345"}}, u"pvd", u"<pvd>12345,</pvd>"},
        {"a NaN pvc is not zero", {{u"pvc", u"NaN"}}, u"debi", u"<debi><pvd>NaN,</pvd></debi>"},
        {"an INF pav is not zero", {{u"pav", u"INF"}}, u"debi", u"<debi><pav>INF,</pav></debi>"},
        {"cpt alone", {{u"cpt", u"000000001"}}, u"debi", u"<debi><cpt>000,000001</cpt></debi>"},
        {"cpt cut short", {{u"cpt", u"12"}, {u"uso", u"A"}}, u"cpt", u"<cpt>12,</cpt>"},
    });
}

// The `bi` of a BIEN INMUEBLE with the REPRESENTANTE records after it.
std::u16string BiWithRepresentatives(const std::vector<std::u16string>& representatives) {
    // `uso` "A" is there to make `debi` appear. The test of the representatives finds its starting
    // point by that element, so taking the value away would break it.
    std::vector<std::u16string> records{BienInmueble(kFirst, {{u"uso", u"A"}})};
    records.insert(records.end(), representatives.begin(), representatives.end());
    return Element(Element(MapFinca(records), u"lbicenf"), u"bi");
}

// The domicile of a record whose address fields are all blank, up to the end of `dir`. `cv` is
// missing because its numeric test leaves out blanks, while `tv` and `nv` are copied with theirs.
// It stops before `pos`, which a representative without a postal code lacks and a holder or
// community has; their tests append it.
const std::u16string kRepDfSkeleton = u"<loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" + Blanks(25) +
                                      u"</np><nm>" + Blanks(40) + u"</nm><dir><tv>" + Blanks(5) +
                                      u"</tv><nv>" + Blanks(25) + u"</nv></dir>";

// One `rep` per REPRESENTANTE record whose guard finds content, in order and after `debi`, each with its
// domicile: `cv` under its numeric test, `tv` and `nv` as read, `pos` only for a postal code.
TEST(FinentradaFBienInmueble, Representatives) {
    // Of the three records only the first and the third give a `rep`. The second sets `nm`, `km`
    // and `ac`, none of which the guard looks at, and it is skipped without disturbing the order
    // of the others.
    const std::u16string bi = BiWithRepresentatives({
        Representante(u"@47#@48#", {{u"nom", u"ANA"}}),
        Representante(u"", {{u"nm", u"MADRID"}, {u"km", u"00125"}, {u"ac", u"00001"}}),
        Representante(u"",
                      {{u"nif", u"00001234X"}, {u"nom", u"LUIS"},   {u"cpine", u"28"},  {u"np", u"MADRID"},
                       {u"cmc (1)", u"007"},   {u"cmine", u"079"},  {u"nm", u"MADRID"}, {u"nem", u"X"},
                       {u"cvp", u"00012"},     {u"tvp", u"CL"},     {u"nvp", u"MAYOR"}, {u"pnp", u"0001"},
                       {u"pl", u"A"},          {u"snp", u"0002"},   {u"sl", u"B"},      {u"km", u"01250"},
                       {u"bq", u"1"},          {u"es", u"2"},       {u"plant", u"003"}, {u"pu", u"D"},
                       {u"dne", u"Y"},         {u"cpos", u"28001"}, {u"ac", u"00000"}}),
    });
    // `cmc (1)` "007" becomes 7, `km` "01250" becomes 012,50, and `ac` "00000" is left out of
    // `pos`. The first `rep` ends right after `dir`: no part of `loint` has content and its postal
    // code is blank. Its `nif` is written with nine blanks, unlike that of a holder, which is
    // dropped.
    const std::u16string expected =
        u"<debi><uso>A</uso></debi>"
        u"<rep><idr><nif>" +
        Blanks(9) + u"</nif><nom>ANA</nom></idr><df>" + kRepDfSkeleton +
        u"</df></rep>"
        u"<rep><idr><nif>00001234X</nif><nom>LUIS</nom></idr><df><loine><cp>28</cp><cm>079</cm></loine>"
        u"<cmc>7</cmc><np>MADRID</np><nm>MADRID</nm><nem>X</nem><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv>"
        u"<pnp>0001</pnp><plp>A</plp><snp>0002</snp><slp>B</slp><km>012,50</km><td>Y</td></dir>"
        u"<loint><bq>1</bq><es>2</es><pt>003</pt><pu>D</pu></loint><pos><dp>28001</dp></pos></df></rep>";
    // Cuts from `<debi>` to the end of `bi`, so the comparison also shows that nothing follows the
    // last `rep`. Without a `debi`, `find` would give `npos` and `substr` would throw
    // `std::out_of_range`.
    EXPECT_EQ(bi.substr(bi.find(u"<debi>")), expected + u"</bi>") << Narrow(bi);
    EXPECT_EQ(Element(BiWithRepresentatives({}), u"rep"), u"");
}

// The eleven fields of the guard: any one of them with content makes a `rep`; the domicile's other fields
// do not, whatever they hold.
TEST(FinentradaFBienInmueble, TheRepresentativeGuard) {
    // What counts as content depends on the field. A zero in `nvp` or `bq` is enough, but zeros in
    // `nif`, `cpine`, `cmc (1)`, `tvp` and `cpos` are not. The rows from `np` on, apart from the
    // zero `cpos`, hold real values in fields outside the guard and still give no `rep`.
    const struct {
        std::u16string_view field;
        std::u16string_view value;
        bool rep;
    } cases[] = {
        {u"nom", u"A", true},        {u"nif", u"000000001", true}, {u"nif", u"000000000", false},
        {u"cpine", u"01", true},     {u"cpine", u"00", false},     {u"cmc (1)", u"001", true},
        {u"cmc (1)", u"000", false}, {u"tvp", u"CL", true},        {u"tvp", u"00000", false},
        {u"nvp", u"0", true},        {u"bq", u"0", true},          {u"plant", u"A", true},
        {u"es", u"A", true},         {u"pu", u"A", true},          {u"cpos", u"00001", true},
        {u"cpos", u"00000", false},  {u"np", u"MADRID", false},    {u"cmine", u"079", false},
        {u"nm", u"MADRID", false},   {u"nem", u"X", false},        {u"cvp", u"00012", false},
        {u"pnp", u"0001", false},    {u"pl", u"A", false},         {u"snp", u"0001", false},
        {u"sl", u"A", false},        {u"km", u"01250", false},     {u"dne", u"X", false},
        {u"ac", u"00001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.field) + "=" + Narrow(c.value));
        // One representative with a single field set and the rest blank, so the outcome can be put
        // down to that field.
        const std::u16string bi = BiWithRepresentatives({Representante(u"@47#@48#", {{c.field, c.value}})});
        EXPECT_EQ(bi.find(u"<rep>") != std::u16string::npos, c.rep) << Narrow(bi);
    }
}

// Where the failure happens decides what is left. The guard is worked out before `rep` is opened,
// so a bad `cpos` or `cpine` leaves no `rep`, and `cpos` is read even though `nom` already has
// content. Later failures keep what came earlier: `pnp` fails after `tv` and `nv`, and `ac` after
// `dp`, in the order of `DomicileDf`.
TEST(FinentradaFBienInmueble, RepresentativeFailures) {
    const struct {
        const char* what;
        Values representante;
        std::u16string message;
        std::u16string element;  // what the failing step left in `bi`
        std::u16string left;
    } cases[] = {
        {"cpos in the guard: no rep",
         {{u"nom", u"A"}, {u"cpos", u"2800X"}},
         u"'2800X' could not be parsed as double",
         u"rep",
         u""},
        {"cpine in the guard", {{u"cpine", u"X1"}}, u"'X1' could not be parsed as double", u"rep", u""},
        {"pnp in dir",
         {{u"nom", u"A"}, {u"pnp", u"X"}},
         u"'X' could not be parsed as double",
         u"dir",
         u"<dir><tv>" + Blanks(5) + u"</tv><nv>" + Blanks(25) + u"</nv></dir>"},
        {"ac in pos",
         {{u"cpos", u"28001"}, {u"ac", u"A"}},
         u"'A' could not be parsed as double",
         u"pos",
         u"<pos><dp>28001</dp></pos>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The BIEN INMUEBLE stays blank on purpose: its own location then takes the `lors` form,
        // which has no `dir` and no `pos`, so the elements found in `bi` are those of the
        // representative.
        const Outcome outcome = MapOutcome(
            GroupFile(FBody({BienInmueble(kFirst, {}), Representante(u"@47#@48#", c.representante)},
                            {{u"tmov", u"F"}})),
            MapBodyGroup);
        EXPECT_EQ(outcome.message, c.message) << Narrow(outcome.message);
        // The output up to the failure is still well formed, with the open elements closed, which
        // is why the same lookup works on it.
        const std::u16string bi = Element(Element(outcome.output, u"lbicenf"), u"bi");
        EXPECT_EQ(Element(bi, c.element), c.left) << Narrow(outcome.output);
    }
}

// A `cmc (1)` with a fraction passes the guard as a number and is written as the runtime reads an integer:
// the fraction dropped.
TEST(FinentradaFBienInmueble, ARepresentativeCodeWithAFraction) {
    // No other field is set, so the presence of `rep` itself proves that 1.5 counted as not zero.
    // `DomicileDf` then writes the code as an integer, which gives 1.
    const std::u16string bi = BiWithRepresentatives({Representante(u"@47#@48#", {{u"cmc (1)", u"1.5"}})});
    EXPECT_EQ(Element(Element(bi, u"rep"), u"cmc"), u"<cmc>1</cmc>") << Narrow(bi);
}

// `inft` unless `imp` is zero and `pvb` zeros or blank; `vb` is the amount as cut whenever not blank, zeros
// included, `cvb` always. Every `bicf` has one `mov`.
TEST(FinentradaFBienInmueble, TaxDataAndMovement) {
    // `imp` "000000012345" is split before its last two digits into 0000000123,45. An `imp` of
    // zeros is written once `pvb` "V" has opened `inft`, and a blank `pvb` is still written as
    // `cvb`. A `pvb` of "0" counts as empty, so with a blank `imp` there is no `inft`.
    CheckRules({
        {"imp with a blank pvb",
         {{u"imp", u"000000012345"}},
         u"inft",
         u"<inft><dcbl><vb>0000000123,45</vb><cvb> </cvb></dcbl></inft>"},
        {"imp of zeros with a pvb",
         {{u"imp", u"000000000000"}, {u"pvb", u"V"}},
         u"inft",
         u"<inft><dcbl><vb>0000000000,00</vb><cvb>V</cvb></dcbl></inft>"},
        {"imp blank and pvb a zero", {{u"pvb", u"0"}}, u"inft", u""},
        {"a blank tm", {}, u"mov", u"<mov><tmov> </tmov></mov>"},
        {"tm as read", {{u"tm", u"M"}}, u"mov", u"<mov><tmov>M</tmov></mov>"},
    });
}

// The holders' list of one BIEN INMUEBLE with the SITUACION FINAL records after it.
std::u16string Ltit(const std::vector<std::u16string>& holders) {
    // The BIEN INMUEBLE has no values because only the records after it matter here. They must
    // follow it directly to be taken as its holders.
    std::vector<std::u16string> records{BienInmueble(kFirst, {})};
    records.insert(records.end(), holders.begin(), holders.end());
    return Element(Element(MapFinca(records), u"lbicenf"), u"ltit");
}

// One `tit` per SITUACION FINAL record, in order, each with its share, order, identification, domicile,
// further identifiers and date.
TEST(FinentradaFBienInmueble, Holders) {
    // A holder's fields are named differently from a representative's: the street is in `tv` and
    // `nv`, the postal code in `dpos`, `pl (1)` supplies the `pt` element and `pt` supplies `pu`.
    // Mixing the two sets of names would move values to the wrong element. The second holder sets
    // only `nom`, to show what is written without any content.
    const std::u16string ltit = Ltit({
        SituacionFinal({{u"cder", u"PR"},
                        {u"pct", u"05050"},
                        {u"od", u"003"},
                        {u"nif", u"00001234X"},
                        {u"anif", u"S"},
                        {u"nom", u"LUIS"},
                        {u"cpine", u"28"},
                        {u"np", u"MADRID"},
                        {u"cmc (1)", u"079"},
                        {u"cmine", u"079"},
                        {u"nm", u"MADRID"},
                        {u"nem", u"X"},
                        {u"cvp", u"00012"},
                        {u"tv", u"CL"},
                        {u"nv", u"MAYOR"},
                        {u"pnp", u"0001"},
                        {u"pl", u"A"},
                        {u"snp", u"0002"},
                        {u"sl", u"B"},
                        {u"km", u"01250"},
                        {u"bq", u"1"},
                        {u"es", u"2"},
                        {u"pl (1)", u"003"},
                        {u"pt", u"D"},
                        {u"dne", u"Y"},
                        {u"dpos", u"28001"},
                        {u"ac", u"00012"},
                        {u"nifcy", u"12345678Z"},
                        {u"nifcb", u"000000000"},
                        {u"ct", u"CT"},
                        {u"faja", u"2007"},
                        {u"fajm", u"03"},
                        {u"fajd", u"15"}}),
        SituacionFinal({{u"nom", u"ANA"}}),
    });
    // `pct` "05050" gives 050,50, `od` "003" gives 3, and the three date fields are joined into
    // 2007-03-15. `nifcb` holds zeros and is left out of `iatit` between its two neighbours. The
    // second `tit` has neither `iatit` nor `faj`, but keeps a zero share, order 0 and a `pos` with
    // a blank `dp`.
    const std::u16string expected =
        u"<ltit><tit><der><cdr>PR</cdr><pct>050,50</pct></der><ord>3</ord>"
        u"<idpa><nif>00001234X</nif><anif>S</anif><nom>LUIS</nom></idpa>"
        u"<df><loine><cp>28</cp><cm>079</cm></loine><cmc>79</cmc><np>MADRID</np><nm>MADRID</nm><nem>X</nem>"
        u"<dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0001</pnp><plp>A</plp><snp>0002</snp><slp>B</slp>"
        u"<km>012,50</km><td>Y</td></dir><loint><bq>1</bq><es>2</es><pt>003</pt><pu>D</pu></loint>"
        u"<pos><dp>28001</dp><ac>00012</ac></pos></df>"
        u"<iatit><nifcy>12345678Z</nifcy><ct>CT</ct></iatit><faj>2007-03-15</faj></tit>"
        u"<tit><der><cdr>  </cdr><pct>000,00</pct></der><ord>0</ord><idpa><nom>ANA</nom></idpa><df>" +
        kRepDfSkeleton + u"<pos><dp>" + Blanks(5) + u"</dp></pos></df></tit></ltit>";
    EXPECT_EQ(ltit, expected) << Narrow(ltit);
}

// Zeros are treated differently by two similar conversions: `pct` "00000" is written as 000,00,
// while `km` "00000" turns into its default 000,00 and is left out. The year alone decides about
// the date: with "0000" or blanks, a month of 13 and a day of 40 are never looked at and cause no
// failure.
TEST(FinentradaFBienInmueble, HolderRules) {
    const struct {
        const char* what;
        Values holder;
        std::u16string element;
        std::u16string expected;  // "" when left out
    } cases[] = {
        {"pct 10000", {{u"pct", u"10000"}}, u"pct", u"<pct>100,00</pct>"},
        {"pct of zeros is written", {{u"pct", u"00000"}}, u"pct", u"<pct>000,00</pct>"},
        {"pct cut short", {{u"pct", u"12"}}, u"pct", u"<pct>12,</pct>"},
        {"km of zeros", {{u"km", u"00000"}}, u"km", u""},
        {"km cut short", {{u"km", u"12"}}, u"km", u"<km>12,</km>"},
        {"nif of zeros", {{u"nif", u"000000000"}}, u"idpa", u"<idpa><nom>" + Blanks(60) + u"</nom></idpa>"},
        {"a name without its blanks", {{u"nom", u"ANA"}}, u"nom", u"<nom>ANA</nom>"},
        {"cvp of zeros", {{u"cvp", u"00000"}}, u"cv", u""},
        {"loint from pl (1) alone", {{u"pl (1)", u"002"}}, u"loint", u"<loint><pt>002</pt></loint>"},
        {"a bq of a zero", {{u"bq", u"0"}}, u"loint", u"<loint><bq>0</bq></loint>"},
        {"a pl of a zero",
         {{u"pl", u"0"}, {u"tv", u"CL"}},
         u"dir",
         u"<dir><tv>CL</tv><nv>" + Blanks(25) + u"</nv></dir>"},
        {"iatit without content", {{u"ct", u"0000"}}, u"iatit", u""},
        {"iatit with nifcb alone", {{u"nifcb", u"B1"}}, u"iatit", u"<iatit><nifcb>B1</nifcb></iatit>"},
        {"a year of zeros: no date", {{u"faja", u"0000"}, {u"fajm", u"13"}, {u"fajd", u"40"}}, u"faj", u""},
        {"a blank year: no date", {{u"fajm", u"13"}}, u"faj", u""},
        {"ac of zeros", {{u"dpos", u"28001"}, {u"ac", u"00000"}}, u"pos", u"<pos><dp>28001</dp></pos>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One holder per row, so the element looked up cannot come from another `tit`.
        const std::u16string ltit = Ltit({SituacionFinal(c.holder)});
        EXPECT_EQ(Element(ltit, c.element), c.expected) << Narrow(ltit);
    }
}

// The date is put together as text before it is read, so a blank month shows up in the message as
// "2007-  -15". Month 13 and 30 February have the right form but fail on their range, with other
// messages. "20X7" fails earlier, in the numeric test of the year, and therefore complains about a
// double.
TEST(FinentradaFBienInmueble, HolderFailures) {
    const struct {
        Values holder;
        std::u16string message;
    } cases[] = {
        {{{u"faja", u"2007"}, {u"fajd", u"15"}}, u"'2007-  -15' could not be parsed as dateTime"},
        {{{u"faja", u"2007"}, {u"fajm", u"13"}, {u"fajd", u"15"}}, u"month out of range"},
        {{{u"faja", u"2007"}, {u"fajm", u"02"}, {u"fajd", u"30"}}, u"day out of range"},
        {{{u"faja", u"20X7"}}, u"'20X7' could not be parsed as double"},
        {{{u"od", u"0X1"}}, u"'0X1' could not be parsed as long"},
        {{{u"snp", u"X"}}, u"'X' could not be parsed as double"},
    };
    // Only the message is compared here, not the partial output.
    for (const auto& c : cases) {
        const std::u16string message = FailureOf(
            GroupFile(FBody({BienInmueble(kFirst, {}), SituacionFinal(c.holder)}, {{u"tmov", u"F"}})),
            MapBodyGroup);
        EXPECT_EQ(message, c.message) << Narrow(message);
    }
}

// `lcbi` only for a group with COMUNIDADES DE BIENES records, after `ltit`: one `cbi` per record, in order,
// with `nifcb` and `nomcb` as read and the domicile of the community's own fields (`cmc`, `nmun`).
TEST(FinentradaFBienInmueble, Communities) {
    // Returns the whole `lsf`, not just `lcbi`, because the tests below also check the place of
    // `lcbi` after `ltit` and its absence.
    const auto lsf = [](const std::vector<std::u16string>& records) {
        return Element(Element(MapFinca(records), u"lbicenf"), u"lsf");
    };
    // The holder is needed for the check of the order: with none, `ltit` would be written as
    // `<ltit/>` and there would be no `</ltit>` to find. The second community has no values at all
    // and still gets its `cbi`, since there is no guard on content as there is for
    // representatives.
    const std::u16string two = lsf({
        BienInmueble(kFirst, {}),
        SituacionFinal({{u"nom", u"LUIS"}}),
        Comunidad(u"@47#", {{u"nif", u"E12345678"},
                            {u"denom", u"CB"},
                            {u"cpine", u"28"},
                            {u"cmc", u"007"},
                            {u"cmine", u"079"},
                            {u"nmun", u"MADRID"},
                            {u"cvp", u"00012"},
                            {u"tv", u"CL"},
                            {u"km", u"12"},
                            {u"pl", u"0"},
                            {u"pt", u"A"},
                            {u"dpos", u"28001"},
                            {u"ac", u"00003"}}),
        Comunidad(u"", {}),
    });
    // `cmc` "007" gives 7, `km` "12" gives "12," and `pt` "A" lands in `pu`. `pl` "0" counts as
    // empty and leaves no `plp`. `np` was not set and keeps its 25 blanks, while `nmun` supplies
    // `nm`.
    const std::u16string expected =
        u"<lcbi><cbi><idcbf><nifcb>E12345678</nifcb><nomcb>CB</nomcb></idcbf>"
        u"<df><loine><cp>28</cp><cm>079</cm></loine><cmc>7</cmc><np>" +
        Blanks(25) + u"</np><nm>MADRID</nm><dir><cv>00012</cv><tv>CL</tv><nv>" + Blanks(25) +
        u"</nv><km>12,</km></dir><loint><pu>A</pu></loint><pos><dp>28001</dp><ac>00003</ac></pos></df></cbi>"
        u"<cbi><idcbf><nifcb>" +
        Blanks(9) + u"</nifcb><nomcb>" + Blanks(60) + u"</nomcb></idcbf><df>" + kRepDfSkeleton +
        u"<pos><dp>" + Blanks(5) + u"</dp></pos></df></cbi></lcbi>";
    EXPECT_EQ(Element(two, u"lcbi"), expected) << Narrow(two);
    EXPECT_LT(two.find(u"</ltit>"), two.find(u"<lcbi>"));
    // Without such a record no list at all; a community without holders still gets one after an empty ltit.
    EXPECT_EQ(lsf({BienInmueble(kFirst, {}), SituacionFinal()}).find(u"lcbi"), std::u16string::npos);
    // Compares just the beginning, with the length taken from the expected text, because the rest
    // of the `cbi` is covered above.
    EXPECT_EQ(lsf({BienInmueble(kFirst, {}), Comunidad(u"@47#", {{u"denom", u"CB"}})})
                  .substr(0, std::u16string_view(u"<lsf><ltit/><lcbi><cbi>").size()),
              u"<lsf><ltit/><lcbi><cbi>");
    // `cmc` is written as an integer, so a text that is not one stops the mapping with the message
    // for a long.
    EXPECT_EQ(FailureOf(GroupFile(FBody({BienInmueble(kFirst, {}), Comunidad(u"@47#", {{u"cmc", u"0X7"}})},
                                        {{u"tmov", u"F"}})),
                        MapBodyGroup),
              u"'0X7' could not be parsed as long");
}

// Each row pins down how far the mapping got. A test that fails before its element opens leaves
// nothing of it: a bad `cp` leaves `bi` with `idcat` alone, and a bad `cvp` leaves `<locs/>`,
// since the choice between `lous` and `lors` reads it first. A value that fails while being
// written leaves its element empty, as `<cd/>` and `<afv/>` show.
TEST(FinentradaFBienInmueble, FailuresCarryTheRuntimeMessage) {
    const struct {
        const char* what;
        Values bien;
        std::u16string message;
        std::u16string element;  // what the failing step left
        std::u16string left;
    } cases[] = {
        {"cd not an integer: cd stays without text",
         {{u"cd", u"0X"}},
         u"'0X' could not be parsed as long",
         u"locat",
         u"<locat><cd/></locat>"},
        {"cp not a number: before idad",
         {{u"cp", u"A1"}, {u"idayun", u"1"}},
         u"'A1' could not be parsed as double",
         u"bi",
         u"<bi>" + kBlankIdcat + u"</bi>"},
        {"cvp not a number, whatever the street",
         {{u"cvp", u"X"}},
         u"'X' could not be parsed as double",
         u"locs",
         u"<locs/>"},
        {"cmc2 not an integer",
         {{u"cmc2", u"1A"}},
         u"'1A' could not be parsed as long",
         u"dt",
         u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc/></dt>"},
        {"pnp in lous",
         {{u"tvp", u"CL"}, {u"pnp", u"1A"}},
         u"'1A' could not be parsed as double",
         u"dir",
         u"<dir><cv>" + Blanks(5) + u"</cv><tv>CL</tv><nv>" + Blanks(25) + u"</nv></dir>"},
        {"cpos in the lourb guard of lors, after lorus",
         {{u"cpos", u"2800X"}},
         u"'2800X' could not be parsed as double",
         u"lors",
         u"<lors><lorus><cpp><cpo>   </cpo><cpa>" + Blanks(5) + u"</cpa></cpp><npa>" + Blanks(30) +
             u"</npa><cpaj>" + Blanks(5) + u"</cpaj></lorus></lors>"},
        {"pvc not a number: before debi",
         {{u"pvc", u"ABC"}, {u"uso", u"A"}},
         u"'ABC' could not be parsed as double",
         u"debi",
         u""},
        {"afv not zero nor a year: after afv",
         {{u"afv", u"208"}, {u"uso", u"A"}},
         u"'208' could not be parsed as dateTime",
         u"debi",
         u"<debi><afv/></debi>"},
        {"imp not a number: before inft",
         {{u"imp", u"12A"}},
         u"'12A' could not be parsed as double",
         u"inft",
         u""},
        {"pnp in lors is never read", {{u"pnp", u"1A"}, {u"cparaj", u"X"}}, u"none", u"lourb", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // `MapOutcome` is used instead of `FailureOf` because the table checks both the message
        // and the output written up to the failure.
        const Outcome outcome =
            MapOutcome(GroupFile(FBody({BienInmueble(kFirst, c.bien)}, {{u"tmov", u"F"}})), MapBodyGroup);
        EXPECT_EQ(outcome.message, c.message) << Narrow(outcome.message);
        // Looks inside `lbicenf` so that `dt`, `locat` or another name also used by the FINCA's
        // own data cannot be picked up instead.
        EXPECT_EQ(Element(Element(outcome.output, u"lbicenf"), c.element), c.left) << Narrow(outcome.output);
    }
}

}  // namespace
}  // namespace finentrada
