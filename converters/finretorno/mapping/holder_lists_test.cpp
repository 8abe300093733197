// A property's holders: the final situation `lsf` and the communities of property `lcbi`, with the
// domicile `df` that both build over their own fields; blank and populated records compared whole,
// the guards of the domicile's blocks, failures under the property label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::SituacionFinal;
using testing::Values;

// Takes the default from the mapping's own helper, so these expectations follow a change of the
// padding. `NC(5)` is NC and three blanks.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}
std::u16string Comunidad(Values values = {}) {
    return testing::Rec(FINRETORNO4::kComunidadesDeBienes, u"47", values);
}
// Goes through the mapping of the whole group, not `MapLsfF` or `MapLcbiF` alone, so the existence
// tests, the place in `bij` and the label are covered too. `mo` comes from the caller, who can
// read the label after an exception.
std::u16string Map(const std::vector<std::u16string>& records, MappingObject& mo) {
    return testing::MapGroupText(testing::FExpediente(records), mo);
}
// For tests that look at one element only; the label is lost with the local `mo`.
std::u16string Element(const std::vector<std::u16string>& records, std::u16string_view name) {
    MappingObject mo;
    return testing::ElementText(Map(records, mo), name);
}

// One record from two: the characters of `over` that are not blank laid over `under`.
std::u16string Overlay(std::u16string under, const std::u16string& over) {
    // The result keeps the length of `under`, and characters of `over` beyond it are dropped.
    // Where both have a character, `over` wins; a blank in `over` cannot erase anything, but a
    // zero does overwrite.
    for (size_t i = 0; i < over.size() && i < under.size(); ++i) {
        if (over[i] != u' ') under[i] = over[i];
    }
    return under;
}
// The domicile fields as both holder records name them (the community's municipality is `nmun`).
#define QX_DOMICILE(cmc, nm)                                                                               \
    {u"cpine", u"28"}, {u"cmine", u"079"}, {cmc, u"079"}, {u"np", u"MADRID"}, {nm, u"MADRID"},             \
        {u"nem", u"CENTRO"}, {u"cvp", u"00012"}, {u"tv", u"CL"}, {u"nv", u"MAYOR"}, {u"pnp", u"0012"},     \
        {u"pl", u"B"}, {u"snp", u"0003"}, {u"sl", u"C"}, {u"km", u"01250"}, {u"bq", u"1"}, {u"es", u"02"}, \
        {u"pl (1)", u"003"}, {u"pt", u"A"}, {u"dne", u"JUNTO"}, {u"dpos", u"28013"}, {                     \
        u"ac", u"00010"                                                                                    \
    }
// One expected text serves both holder records because both go through `HolderDf`. Some values
// change names on the way: `pl` becomes `plp`, `pl (1)` becomes `pt`, and the field `pt` becomes
// `pu`. The `km` field `01250` gets its comma after three digits: `012,50`.
constexpr char16_t kFullDf[] =
    u"<df><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
    u"<nem>CENTRO</nem><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp>"
    u"<snp>0003</snp><slp>C</slp><km>012,50</km><td>JUNTO</td></dir><loint><bq>1</bq><es>02</es>"
    u"<pt>003</pt><pu>A</pu></loint><pos><dp>28013</dp><ac>00010</ac></pos></df>";

TEST(FinretornoHolders, BlankAndPopulatedSituacionFinal) {
    // The blank record still counts as a holder. Its plain leaf `cdr` keeps two blanks, `ord` is 0
    // and the name gets its default, while `nif`, `anif` and `iatit` are left out and `df` and
    // `exp` stay as empty elements.
    EXPECT_EQ(Element({FincaRecord(), BienInmueble(), SituacionFinal()}, u"lsf"),
              u"<lsf><sft><tit><der><cdr>  </cdr><pct>000,00</pct></der><ord>0</ord><idpa><nom>" + NC(60) +
                  u"</nom></idpa><df/></tit><exp/></sft></lsf>");
    const std::u16string record = Overlay(SituacionFinal({QX_DOMICILE(u"cmc (1)", u"nm")}),
                                          SituacionFinal({{u"cder", u"PR"},
                                                          {u"pct", u"10000"},
                                                          {u"od", u"007"},
                                                          {u"nif", u"12345678Z"},
                                                          {u"anif", u"1"},
                                                          {u"nom", u"GARCIA LOPEZ"},
                                                          {u"nifcy", u"87654321X"},
                                                          {u"nifcb", u"B1234567X"},
                                                          {u"ct", u"REF"},
                                                          {u"tegc", u"0A00"},
                                                          {u"facaa", u"2007"},
                                                          {u"facmm", u"11"},
                                                          {u"facdd", u"20"},
                                                          {u"aeoa", u"2007"},
                                                          {u"aeoec", u"2008"},
                                                          {u"reoec", u"0000012345000"},
                                                          {u"cecoes", u"123"}}));
    // `reoa` and `cereoa` are not filled, yet `expg` shows both as 0 because its year is there. In
    // `rexpec` the zeros at both ends turn into blanks and the width of 13 is kept:
    // `0000012345000` gives five blanks, 12345 and three blanks.
    EXPECT_EQ(
        Element({FincaRecord(), BienInmueble(), record}, u"lsf"),
        u"<lsf><sft><tit><der><cdr>PR</cdr><pct>100,00</pct></der><ord>7</ord><idpa><nif>12345678Z</nif>"
        u"<anif>1</anif><nom>GARCIA LOPEZ</nom></idpa>" +
            std::u16string(kFullDf) +
            u"<iatit><nifcy>87654321X</nifcy><nifcb>B1234567X</nifcb><ct>REF</ct></iatit></tit>"
            u"<exp><texp>0A00</texp><fac>2007-11-20</fac><expg><aexpg>2007</aexpg><rexpg>0</rexpg>"
            u"<ero>0</ero></expg><expec><aexpec>2008</aexpec><rexpec>     12345   </rexpec>"
            u"<eoa>123</eoa></expec></exp></sft></lsf>");
}

TEST(FinretornoHolders, BlankAndPopulatedComunidad) {
    // Unlike a holder's `nif`, which is left out when blank, a community's falls back to nine
    // zeros, so `nifcb` is there even for a blank record.
    EXPECT_EQ(Element({FincaRecord(), BienInmueble(), Comunidad()}, u"lcbi"),
              u"<lcbi><cbi><idcbf><nifcb>000000000</nifcb><nomcb>" + NC(60) +
                  u"</nomcb></idcbf><df/></cbi></lcbi>");
    // The community record calls its municipality name `nmun` and its code plain `cmc`, hence the
    // macro's two arguments.
    const std::u16string record = Overlay(Comunidad({QX_DOMICILE(u"cmc", u"nmun")}),
                                          Comunidad({{u"nif", u"E12345678"}, {u"denom", u"HERMANOS SL"}}));
    EXPECT_EQ(Element({FincaRecord(), BienInmueble(), record}, u"lcbi"),
              u"<lcbi><cbi><idcbf><nifcb>E12345678</nifcb><nomcb>HERMANOS SL</nomcb></idcbf>" +
                  std::u16string(kFullDf) + u"</cbi></lcbi>");
}

TEST(FinretornoHolders, ListsInRecordOrderAndTheirPlaceInBij) {
    // Two holders and two communities of one property: in record order; `lcbi` last in `bij`.
    const std::u16string bij =
        Element({FincaRecord(), BienInmueble(), SituacionFinal({{u"od", u"001"}}),
                 SituacionFinal({{u"od", u"002"}}), Comunidad({{u"nif", u"A"}}), Comunidad({{u"nif", u"B"}})},
                u"bij");
    const size_t lsf = bij.find(u"<lsf>");
    // Has to stop the test: `npos` is the largest `size_t`, so the later check that `exp` comes
    // before `lsf` would hold for any position found.
    ASSERT_NE(lsf, std::u16string::npos) << std::string(bij.begin(), bij.end());
    EXPECT_LT(bij.find(u"<ord>1</ord>"), bij.find(u"<ord>2</ord>"));
    EXPECT_LT(bij.find(u"<nifcb>A</nifcb>"), bij.find(u"<nifcb>B</nifcb>"));
    // The first open `exp` is the property's own movement, which precedes the holders; the
    // holders' blank movements are written as `<exp/>` and do not match.
    EXPECT_LT(bij.find(u"<exp>"), lsf);
    EXPECT_TRUE(bij.ends_with(u"</cbi></lcbi></bij>"));
    // A property without holders: an empty `lsf` and no `lcbi`.
    const std::u16string alone = Element({FincaRecord(), BienInmueble()}, u"bij");
    EXPECT_NE(alone.find(u"<lsf/>"), std::u16string::npos);
    // Searched without the closing bracket so that an empty `<lcbi/>` would be caught as well.
    EXPECT_EQ(alone.find(u"<lcbi"), std::u16string::npos);
}

TEST(FinretornoHolders, DomicileBlocksAndSingleFields) {
    // Each block hangs on its key fields alone. One non-zero code brings `loine` with both leaves,
    // so `000` or blanks appear beside it. `dir` needs a type or a name, and the missing one gets
    // its default; a number or `km` without either is dropped. `pos` depends on `dpos` only, so an
    // area code alone writes nothing.
    const struct {
        const char* what;
        Values fields;
        std::u16string df;
    } cases[] = {
        {"codes of zeros", {{u"cpine", u"00"}, {u"cmine", u"000"}}, u"<df/>"},
        {"a province alone",
         {{u"cpine", u"28"}, {u"cmine", u"000"}},
         u"<df><loine><cp>28</cp><cm>000</cm></loine></df>"},
        {"a municipality alone", {{u"cmine", u"079"}}, u"<df><loine><cp>  </cp><cm>079</cm></loine></df>"},
        {"a place name of zeros", {{u"np", u"0000"}, {u"cmc (1)", u"000"}}, u"<df/>"},
        {"a street type alone", {{u"tv", u"CL"}}, u"<df><dir><tv>CL</tv><nv>" + NC(25) + u"</nv></dir></df>"},
        {"a street name alone",
         {{u"nv", u"MAYOR"}},
         u"<df><dir><tv>" + NC(5) + u"</tv><nv>MAYOR</nv></dir></df>"},
        {"street details without type or name", {{u"pnp", u"0012"}, {u"km", u"01250"}}, u"<df/>"},
        {"a left-aligned km",
         {{u"nv", u"MAYOR"}, {u"km", u"5"}},
         u"<df><dir><tv>" + NC(5) + u"</tv><nv>MAYOR</nv><km>5,</km></dir></df>"},
        {"a door alone", {{u"pt", u"A"}}, u"<df><loint><pu>A</pu></loint></df>"},
        {"a postal code without area",
         {{u"dpos", u"28001"}, {u"ac", u"00000"}},
         u"<df><pos><dp>28001</dp></pos></df>"},
        {"an area without postal code", {{u"dpos", u"00000"}, {u"ac", u"12345"}}, u"<df/>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Element({FincaRecord(), BienInmueble(), SituacionFinal(c.fields)}, u"df"), c.df) << c.what;
    }
    // `pct` is split by position, not by value: `05` left-aligned has blanks where the other
    // digits belong, and these fall away after the comma is placed, which gives `05,`. In the case
    // of zeros, `<idpa><nom>` proves in one fragment that both `nif` and `anif` are left out.
    const struct {
        const char* what;
        Values fields;
        std::u16string present;
        std::u16string absent;
    } leaves[] = {
        {"a share of zeros", {{u"pct", u"00000"}}, u"<pct>000,00</pct>", u""},
        {"a share of half", {{u"pct", u"05000"}}, u"<pct>050,00</pct>", u""},
        {"a left-aligned share", {{u"pct", u"05"}}, u"<pct>05,</pct>", u""},
        {"a nif of zeros, an anif 0", {{u"nif", u"000000000"}, {u"anif", u"0"}}, u"<idpa><nom>", u"<nif>"},
        {"a name of zeros", {{u"nom", u"000"}}, u"<nom>" + NC(60) + u"</nom>", u""},
        {"a cadastral reference alone", {{u"ct", u"REF"}}, u"<iatit><ct>REF</ct></iatit>", u""},
        {"no tax data", {{u"nifcy", u"000000000"}}, u"<df/></tit>", u"<iatit>"},
    };
    for (const auto& c : leaves) {
        const std::u16string sft = Element({FincaRecord(), BienInmueble(), SituacionFinal(c.fields)}, u"sft");
        EXPECT_NE(sft.find(c.present), std::u16string::npos) << c.what;
        // An empty string is found at position 0 of any text, so a case with nothing to rule out
        // must skip this check.
        if (!c.absent.empty()) {
            EXPECT_EQ(sft.find(c.absent), std::u16string::npos) << c.what;
        }
    }
}

TEST(FinretornoHolders, FailuresUnderThePropertyLabel) {
    // The street code needs `nv` beside it: without a type or a name the guard drops `dir`, and
    // `ABCDE` would never be read as a number. The postal code needs no companion, because the
    // guard of `pos` itself tests it for zero.
    const struct {
        const char* what;
        std::u16string record;
    } cases[] = {
        {"a letter in a holder's street code", SituacionFinal({{u"nv", u"MAYOR"}, {u"cvp", u"ABCDE"}})},
        {"a holder's month out of range",
         SituacionFinal({{u"facaa", u"2007"}, {u"facmm", u"13"}, {u"facdd", u"01"}})},
        {"a letter in an ord", SituacionFinal({{u"od", u"0A1"}})},
        {"a letter in a community's postal code", Comunidad({{u"dpos", u"2800A"}})},
    };
    for (const auto& c : cases) {
        MappingObject mo;
        EXPECT_THROW(Map({FincaRecord(), BienInmueble(), c.record}, mo), quorix::Exception) << c.what;
        // Checked after the exception, on the `mo` that the failed mapping used. Holder and
        // community cases expect the same label, that of the property they belong to.
        EXPECT_EQ(mo.recordLabel, "RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)") << c.what;
    }
}

#undef QX_DOMICILE

}  // namespace
}  // namespace finretorno
