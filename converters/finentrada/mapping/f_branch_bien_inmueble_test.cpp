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
constexpr std::u16string_view kNext = u"@47#@48#@49#@15#";

std::vector<std::u16string> FBody(const std::vector<std::u16string>& records, Values finca) {
    std::vector<std::u16string> body{Expediente(u"F"), Finca(finca)};
    body.insert(body.end(), records.begin(), records.end());
    return body;
}

// An "F" expediente with one FINCA (of movement "F" unless given) and the records after it.
std::u16string MapFinca(const std::vector<std::u16string>& records, Values finca = {{u"tmov", u"F"}}) {
    return MapGroup(FBody(records, finca));
}

const std::u16string kBlankIdcat = u"<idcat><cn>  </cn><rc><pc1>" + Blanks(7) + u"</pc1><pc2>" + Blanks(7) +
                                   u"</pc2><car>" + Blanks(4) +
                                   u"</car><cc1> </cc1><cc2> </cc2></rc><locat><cd>0</cd><cmc>0</cmc></locat>"
                                   u"</idcat>";
const std::u16string kBlankDt =
    u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" + Blanks(25) + u"</np><nm>" + Blanks(40) +
    u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>" + Blanks(5) + u"</cpa></cpp><npa>" + Blanks(30) +
    u"</npa><cpaj>" + Blanks(5) + u"</cpaj></lorus></lors></locs></dt>";

// The FINCA's movement decides about the list, never the records' own: "B" gives none, any other text
// (blank, another letter, a lower-case b) a list, empty when the group has no BIEN INMUEBLE.
TEST(FinentradaFBienInmueble, TheFincaMovementGuardsTheList) {
    const struct {
        const char* what;
        std::u16string tmov;
        bool withRecord;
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
        if (c.withRecord) records.push_back(BienInmueble(kFirst, {{u"tm", u"B"}}));
        const std::u16string out = MapFinca(records, {{u"tmov", c.tmov}});
        EXPECT_EQ(Element(out, u"lbicenf"), c.expected) << Narrow(out);
    }
}

// Every BIEN INMUEBLE of the group, in order, after the FINCA's land and construction units; blank
// identification fields keep their blanks, the codes are numbers.
TEST(FinentradaFBienInmueble, OneEntryPerRecordInOrder) {
    const std::u16string out = MapFinca({
        Suelo(),
        Unidad(u"@13#"),
        BienInmueble(u"@14#@1515#@15#", {{u"tm", u" "}, {u"pc1", u"1"}, {u"cd", u"07"}, {u"cc1", u"X"}}),
        SituacionFinal(),
        BienInmueble(kNext, {{u"tm", u"A"}, {u"pc1", u"2"}, {u"cmc", u"004"}}),
    });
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
    EXPECT_LT(elemf.find(u"<lucf>"), elemf.find(u"<lbicenf>")) << Narrow(out);
}

struct RuleCase {
    const char* what;
    Values bien;
    std::u16string element;
    std::u16string expected;  // "" when left out
};

void CheckRules(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string out = MapFinca({BienInmueble(kFirst, c.bien)});
        EXPECT_EQ(Element(Element(out, u"lbicenf"), c.element), c.expected) << Narrow(out);
    }
}

// `idad` when `cp` is not zero or `secc` or `idayun` has a character other than zeros and blanks; `nfr`
// when `cp` or `secc` has, always with `rp`, `sc` and `fr`, and `sfr` only for a `nsubf` with content.
TEST(FinentradaFBienInmueble, AdministrativeIdentification) {
    const std::u16string fr = u"<fr>" + Blanks(6) + u"</fr>";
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome =
            MapOutcome(GroupFile(FBody({BienInmueble(kFirst, c.bien)}, {{u"tmov", u"F"}})), MapBodyGroup);
        EXPECT_EQ(outcome.message, c.message) << Narrow(outcome.message);
        EXPECT_EQ(Element(Element(outcome.output, u"lbicenf"), c.element), c.left) << Narrow(outcome.output);
    }
}

}  // namespace
}  // namespace finentrada
