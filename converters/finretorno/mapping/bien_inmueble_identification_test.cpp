// A BIEN INMUEBLE record's `bij` and its identification: the cadastral reference `idcat`, the
// additional identification `idad` with the registry data `nfr`, the head of the location `dt`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Values;

// The filler expected where a text field is blank. The width matters because the comparisons
// include trailing blanks: `pc1` takes it at seven characters, `np` at 25 and `nm` at 40.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}

// The `bij` of one BIEN INMUEBLE record in a FINCA group of the "F" branch.
std::u16string Bij(Values values, MappingObject& mo) {
    // `mo` belongs to the caller, so the state left by the walk can still be read when the mapping
    // throws and no text comes back.
    const std::u16string xml = testing::MapGroupText(
        testing::FExpediente({testing::FincaRecord(), testing::BienInmueble(values)}), mo);
    // Cutting out `bij` first keeps the searches in the tests, those for absent tags above all,
    // from matching elements outside the property.
    return testing::ElementText(xml, u"bij");
}
// For tests that need the text alone; the mapping state is dropped on return.
std::u16string Bij(Values values) {
    MappingObject mo;
    return Bij(values, mo);
}

// A blank field ends in one of three ways, and the test holds each apart: text such as `cn` or
// `pc1` takes the padded filler, codes such as `car` or `cmc` are written as the blanks they are,
// and optional parts such as `idad` and `nem` are left out.
TEST(FinretornoBienInmuebleIdentification, ABlankRecord) {
    const std::u16string bij = Bij({});
    EXPECT_EQ(
        testing::ElementText(bij, u"idcat"),
        u"<idcat><cn>NC</cn><rc><pc1>NC     </pc1><pc2>NC     </pc2><car>    </car><cc1> </cc1><cc2> </cc2>"
        u"</rc><locat><cd>  </cd><cmc>   </cmc></locat></idcat>");
    // Without a property number there is no `idad`, and looking up an element that is not there
    // gives an empty string.
    EXPECT_EQ(testing::ElementText(bij, u"idad"), u"");
    const std::u16string dt = testing::ElementText(bij, u"dt");
    // A position of 0 means that `dt` begins with this text. The location `locs` follows it in the
    // same element and is left out of the comparison.
    EXPECT_EQ(dt.find(u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" + NC(25) +
                      u"</np><nm>" + NC(40) + u"</nm>"),
              0u)
        << testing::Narrow(dt);
    // Unlike `np` and `nm`, a blank `nem` takes no filler.
    EXPECT_EQ(dt.find(u"<nem>"), std::u16string::npos);
    // `bi` first, the movement after it.
    EXPECT_EQ(bij.find(u"<bij><bi><idcat>"), 0u);
    // `exp` follows `</bi>` directly, which also shows that a blank record gets no `inft` between
    // the two.
    EXPECT_NE(bij.find(u"</bi><exp>"), std::u16string::npos);
}

// Like-named leaves come from different fields: the `cp` under `rp` is the field `cp`, the one
// under `loine` is `cpine`. In the same way the `cmc` of `locat` is the field `cmc`, while the one
// in `dt` is `cmc2`.
TEST(FinretornoBienInmuebleIdentification, APopulatedRecord) {
    const std::u16string bij = Bij({
        {u"cd", u"28"},         {u"cmc", u"079"},       {u"cn", u"UR"},      {u"pc1", u"1234567"},
        {u"pc2", u"VK4712S"},   {u"car", u"0001"},      {u"cc1", u"A"},      {u"cc2", u"B"},
        {u"nfbi", u"00012345"}, {u"idayun", u"X-1"},    {u"cp", u"28"},      {u"crp", u"012"},
        {u"secc", u"01"},       {u"nfinc (1)", u"123"}, {u"nsubf", u"0007"}, {u"cpine", u"28"},
        {u"np", u"MADRID"},     {u"cmc2", u"079"},      {u"cmine", u"079"},  {u"nm", u"MADRID"},
        {u"nem", u"CENTRO"},
    });
    EXPECT_EQ(
        testing::ElementText(bij, u"idcat"),
        u"<idcat><cn>UR</cn><rc><pc1>1234567</pc1><pc2>VK4712S</pc2><car>0001</car><cc1>A</cc1><cc2>B</cc2>"
        u"</rc><locat><cd>28</cd><cmc>079</cmc></locat></idcat>");
    // The finca number given as 123 comes out filled with zeros to 000123, while a right-aligned
    // one keeps its leading blanks, as an edge case of the next test shows.
    EXPECT_EQ(testing::ElementText(bij, u"idad"),
              u"<idad><nfbi>00012345</nfbi><iia>X-1</iia><nfr><rp><cp>28</cp><crp>012</crp></rp><sc>01</sc>"
              u"<fr>000123</fr><sfr>0007</sfr></nfr></idad>");
    const std::u16string dt = testing::ElementText(bij, u"dt");
    EXPECT_EQ(
        dt.find(u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
                u"<nem>CENTRO</nem>"),
        0u)
        << testing::Narrow(dt);
}

// Zeros do not mean the same in each field. A property number of zeros drops `idad`, and `cn` or
// `pc1` of zeros takes the filler, but a section of 00 is kept as it stands. The registry block
// `nfr` needs a province or a finca number other than zero; once one of them brings it in, a finca
// number of zeros is written too, and a blank one is left out.
TEST(FinretornoBienInmuebleIdentification, EdgeCasesOfSingleFields) {
    const std::u16string one = u"<nfbi>00000001</nfbi>";
    const struct {
        const char* what;
        Values fields;
        // Fragments that must occur somewhere in the `bij`. Those that run over several tags also
        // fix the order of the elements and that nothing stands between them.
        std::vector<std::u16string> present;
        std::vector<std::u16string> absent;
    } cases[] = {
        {"a property number of zeros", {{u"nfbi", u"00000000"}}, {}, {u"<idad>"}},
        {"a property number", {{u"nfbi", u"00000001"}}, {u"<idad>" + one + u"</idad>"}, {}},
        {"province and finca of zeros",
         {{u"nfbi", u"1"}, {u"cp", u"00"}, {u"nfinc (1)", u"000000"}, {u"idayun", u"0A"}},
         {u"<idad><nfbi>1</nfbi><iia>0A</iia></idad>"},
         {u"<nfr>"}},
        {"a province alone",
         {{u"nfbi", u"1"}, {u"cp", u"08"}},
         {u"<nfr><rp><cp>08</cp><crp>NC   </crp></rp><sc>NC</sc></nfr>"},
         {u"<fr>"}},
        {"a finca number of zeros",
         {{u"nfbi", u"1"}, {u"cp", u"08"}, {u"nfinc (1)", u"000000"}},
         {u"<fr>000000</fr>"},
         {}},
        {"a right-aligned finca number",
         {{u"nfbi", u"1"}, {u"nfinc (1)", u"   123"}},
         {u"<rp><cp>  </cp>", u"<fr>   123</fr>"},
         {}},
        {"a section of zeros", {{u"nfbi", u"1"}, {u"cp", u"08"}, {u"secc", u"00"}}, {u"<sc>00</sc>"}, {}},
        {"cn and pc1 of zeros",
         {{u"cn", u"00"}, {u"pc1", u"0000000"}},
         {u"<cn>NC</cn>", u"<pc1>NC     </pc1>"},
         {}},
        {"np and nem of zeros",
         {{u"np", u"000"}, {u"nem", u"00"}},
         {u"<np>" + NC(25) + u"</np>"},
         {u"<nem>"}},
    };
    // Each case maps its record once and looks for all its fragments in that one text, which is
    // printed whole when a search fails.
    for (const auto& c : cases) {
        const std::u16string bij = Bij(c.fields);
        for (const std::u16string& part : c.present)
            EXPECT_NE(bij.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(bij);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(bij.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(bij);
    }
}

TEST(FinretornoBienInmuebleIdentification, APropertyNumberThatIsNoNumberFailsUnderThePropertyLabel) {
    // Declared outside the try block because the label is read after the exception has ended the
    // mapping.
    MappingObject mo;
    try {
        Bij({{u"nfbi", u"ABC"}}, mo);
        ADD_FAILURE() << "no failure";
    } catch (const quorix::Exception& e) {
        EXPECT_EQ(e.message.value, u"'ABC' could not be parsed as double");
    }
    // The "F" walk sets the label as it reaches the property records, and the exception leaves it
    // in place, so the failure is reported under the properties and not under the FINCA record
    // before them.
    EXPECT_EQ(mo.recordLabel, "RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)");
}

}  // namespace
}  // namespace finretorno
