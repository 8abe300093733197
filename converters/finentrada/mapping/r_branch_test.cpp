#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finentrada/mapping/v_branch_test_support.h"
#include "platform/testing/files/test_files.h"

namespace finentrada {
namespace {

using namespace testing;

constexpr std::u16string_view kFirst = u"@13#@14#@1515#@15#";
constexpr std::u16string_view kNext = u"@47#@48#@49#@15#";

using qx_testing::Count;

// Two FINCA groups of one expediente, with two and one BIEN INMUEBLE records.
std::vector<std::u16string> TwoFincas(std::u16string_view tinter) {
    return {
        Expediente(tinter),
        Finca({{u"tmov", u"F"}}),
        BienInmueble(kFirst, {{u"pc1", u"1"}}),
        SituacionFinal({{u"nom", u"X"}}),
        BienInmueble(kNext, {{u"pc1", u"2"}}),
        Finca({{u"tmov", u"B"}}),
        Construccion(u"@13#@14#"),
        BienInmueble(u"@1515#@15#", {{u"pc1", u"3"}}),
    };
}

// `tinter` compared whole and exactly: "V" and "F" have branches of their own, every other text the
// remaining one, with an `elemr` per BIEN INMUEBLE record across the expediente's FINCA groups, in order.
TEST(FinentradaRBranch, OneElemrPerRecordOfAnExpedienteNeitherVNorF) {
    const struct {
        std::u16string tinter;
        size_t elemr;
    } cases[] = {{u"V", 0}, {u"F", 0}, {u"R", 3}, {u" ", 3}, {u"f", 3}, {u"v", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.tinter));
        const std::u16string out = MapGroup(TwoFincas(c.tinter));
        EXPECT_EQ(Count(out, u"<elemr>"), c.elemr) << Narrow(out);
    }
    const std::u16string out = MapGroup(TwoFincas(u"R"));
    const std::u16string rcl = u"</pc1><pc2>" + Blanks(7) + u"</pc2></rcl>";
    const std::u16string entry = u"<elemr><bicreg><idreg><locat><cd>0</cd><cmc>0</cmc></locat><rcl><pc1>";
    EXPECT_EQ(Element(out, u"lelem"), u"<lelem>" + entry + u"1" + rcl + u"</idreg></bicreg></elemr>" + entry +
                                          u"2" + rcl + u"</idreg></bicreg></elemr>" + entry + u"3" + rcl +
                                          u"</idreg></bicreg></elemr></lelem>")
        << Narrow(out);
}

// The registry identification: the codes as numbers, `rcl` only for a `pc1` with content, and in it `car`
// only when not blank (zeros are content) and `cc1` and `cc2` only with a character other than 0.
TEST(FinentradaRBranch, RegistryIdentification) {
    const struct {
        const char* what;
        Values bien;
        std::u16string expected;
    } cases[] = {
        {"a blank record: locat alone",
         {},
         u"<bicreg><idreg><locat><cd>0</cd><cmc>0</cmc></locat></idreg></bicreg>"},
        {"pc1 of zeros",
         {{u"pc1", u"0000000"}, {u"pc2", u"AB"}, {u"cd", u"08"}, {u"cmc", u"004"}},
         u"<bicreg><idreg><locat><cd>8</cd><cmc>4</cmc></locat></idreg></bicreg>"},
        {"pc1 with content",
         {{u"pc1", u"0012345"}, {u"car", u"0000"}, {u"cc1", u"0"}, {u"cc2", u"X"}},
         u"<bicreg><idreg><locat><cd>0</cd><cmc>0</cmc></locat><rcl><pc1>0012345</pc1><pc2>" + Blanks(7) +
             u"</pc2><car>0000</car><cc2>X</cc2></rcl></idreg></bicreg>"},
        {"a blank car, a zero cc2",
         {{u"pc1", u"1"}, {u"pc2", u"2"}, {u"cc1", u"Y"}, {u"cc2", u"0"}},
         u"<bicreg><idreg><locat><cd>0</cd><cmc>0</cmc></locat><rcl><pc1>1</pc1><pc2>2</pc2><cc1>Y</cc1>"
         u"</rcl></idreg></bicreg>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string out =
            MapGroup({Expediente(u"R"), Finca({{u"tmov", u"M"}}), BienInmueble(kFirst, c.bien)});
        EXPECT_EQ(Element(out, u"bicreg"), c.expected) << Narrow(out);
    }
}

// One group with an expediente of each kind: each gets its own branch and nothing of the others.
TEST(FinentradaRBranch, EachExpedienteGetsItsOwnBranch) {
    const std::vector<std::u16string> group{
        Expediente(u"V"), Finca({{u"tmov", u"A"}}), BienInmueble(kFirst, {{u"tm", u"A"}}),
        Expediente(u"F"), Finca({{u"tmov", u"F"}}), BienInmueble(kFirst, {{u"tm", u"A"}}),
        Expediente(u"R"), Finca({{u"tmov", u"F"}}), BienInmueble(kFirst, {{u"tm", u"A"}}),
    };
    const std::u16string out = MapGroup(group);
    std::vector<std::u16string> branches;
    for (size_t at = out.find(u"<lelem>"); at != std::u16string::npos; at = out.find(u"<lelem>", at + 1)) {
        const std::u16string lelem = Element(out, u"lelem", at);
        branches.push_back(lelem.substr(7, lelem.find_first_of(u">/", 8) - 7));
        EXPECT_EQ(Count(lelem, u"<elemv>") + Count(lelem, u"<elemf>") + Count(lelem, u"<elemr>"), 1u)
            << Narrow(lelem);
    }
    EXPECT_EQ(branches, (std::vector<std::u16string>{u"<elemv", u"<elemf", u"<elemr"})) << Narrow(out);
}

TEST(FinentradaRBranch, FailuresCarryTheRuntimeMessage) {
    const Outcome outcome = MapOutcome(
        GroupFile({Expediente(u"R"), Finca(), BienInmueble(kFirst, {{u"cd", u"08"}, {u"cmc", u"A1"}})}),
        MapBodyGroup);
    EXPECT_EQ(outcome.message, u"'A1' could not be parsed as long");
    EXPECT_EQ(
        Element(outcome.output, u"lelem"),
        u"<lelem><elemr><bicreg><idreg><locat><cd>8</cd><cmc/></locat></idreg></bicreg></elemr></lelem>")
        << Narrow(outcome.output);
}

}  // namespace
}  // namespace finentrada
