// A SUELO record's `suelos`: blank and populated records compared whole, the edge cases of single
// fields, and the failures with their messages and label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Values;

// The `suelos` of one SUELO record in a FINCA group of the "F" branch.
std::u16string Suelos(Values values, MappingObject& mo) {
    // Runs the whole mapping of a group file, so the label, the FINCA group and the SUELO list
    // around the record are set up as in a real run; only then is the one element cut out.
    const std::u16string xml =
        testing::MapGroupText(testing::FExpediente({testing::FincaRecord(), testing::Suelo(values)}), mo);
    return testing::ElementText(xml, u"suelos");
}
// For cases that succeed, where nobody needs the label.
std::u16string Suelos(Values values) {
    MappingObject mo;
    return Suelos(values, mo);
}

// Each indicator takes "N" when its field is blank or "0". The text is shared by the blank record
// and by the case that sets two indicators to "0".
const std::u16string kAllNo =
    u"<ccvs><nfach>N</nfach><ilf>N</ilf><ifir>N</ifir><ide>N</ide><isdm>N</isdm><iit>N</iit><ivpp>N</ivpp>"
    u"</ccvs>";

// Every optional element left out, every default written, the frontage, surfaces and prices empty.
TEST(FinretornoSuelo, ABlankRecord) {
    // `subp`, `cd` and `cmc` are written with their blanks and `pc1` and `pc2` with the padded NC
    // default. `dfsu` and `fpon` show that a parent stays as an empty element when all its
    // children are left out.
    EXPECT_EQ(Suelos({}),
              u"<suelos><idsucat><rsu><pc1>NC     </pc1><pc2>NC     </pc2><subp>    </subp></rsu>"
              u"<locat><cd>  </cd><cmc>   </cmc></locat></idsucat><dfsu/><dvs><fpon/>" +
                  kAllNo +
                  u"<cccsc><vccad>0,00</vccad><iadf>N</iadf><vcccs>0,00</vcccs><icce>N</icce>"
                  u"<iccunl>N</iccunl></cccsc></dvs></suelos>");
}

// Digits without a separator get their comma by position: `lf` "01250" becomes 012,50, `vade`
// "075" becomes 0,75 and `vfacs` "120" becomes 1,20. `fond` goes through an integer, so "015"
// loses its zero, while `sups` keeps the text "0001234" as it stands.
TEST(FinretornoSuelo, APopulatedRecord) {
    const std::u16string suelos = Suelos({
        {u"cd", u"28"},     {u"cm", u"079"},   {u"pc1", u"1234567"},  {u"pc2", u"AB12345"}, {u"car", u"0001"},
        {u"lf", u"01250"},  {u"tf", u"FA"},    {u"sups", u"0001234"}, {u"fond", u"015"},    {u"cv", u"00120"},
        {u"ctv", u"003"},   {u"zv", u"R1234"}, {u"zur", u"U123"},     {u"ctva", u"5"},      {u"nfach", u"S"},
        {u"ialf", u"S"},    {u"iccfi", u"0"},  {u"iccde", u"S"},      {u"iccsdm", u" "},    {u"ccit", u"S"},
        {u"iccvpo", u"S"},  {u"vade", u"075"}, {u"iccdf", u"S"},      {u"vfacs", u"120"},   {u"iccsce", u"S"},
        {u"iccaunl", u"0"},
    });
    EXPECT_EQ(
        suelos,
        u"<suelos><idsucat><rsu><pc1>1234567</pc1><pc2>AB12345</pc2><subp>0001</subp></rsu>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></idsucat>"
        u"<dfsu><fach><long>012,50</long><tipof>FA</tipof></fach><sup>0001234</sup><fondo>15</fondo></dfsu>"
        u"<dvs><fpon><cvpv>00120</cvpv><ctvpv>003</ctvpv><zv>R1234</zv></fpon><zu>U123</zu><ctv>5</ctv>"
        u"<ccvs><nfach>S</nfach><ilf>S</ilf><ifir>N</ifir><ide>S</ide><isdm>N</isdm><iit>S</iit>"
        u"<ivpp>S</ivpp></ccvs><cccsc><vccad>0,75</vccad><iadf>S</iadf><vcccs>1,20</vcccs><icce>S</icce>"
        u"<iccunl>N</iccunl></cccsc></dvs></suelos>");
}

// Each row sets only the fields it is about; the rest of the record is blank and gives the
// defaults of ABlankRecord.
TEST(FinretornoSuelo, EdgeCasesOfSingleFields) {
    const struct {
        const char* what;
        Values fields;
        // Fragments and not whole output, so that a row fails only for its own field. Where a
        // parent is expected empty, as in `<dfsu/>`, the fragment also proves that no sibling was
        // written.
        std::vector<std::u16string> present;
        std::vector<std::u16string> absent;
    } cases[] = {
        {"pc1 and pc2 of zeros",
         {{u"pc1", u"0000000"}, {u"pc2", u"0"}},
         {u"<pc1>NC     </pc1><pc2>NC     </pc2>"},
         {}},
        {"a frontage type of zeros", {{u"tf", u"00"}, {u"lf", u"01250"}}, {u"<dfsu/>"}, {u"<fach>"}},
        {"a frontage without length",
         {{u"tf", u"FA"}, {u"lf", u"00000"}},
         {u"<fach><tipof>FA</tipof></fach>"},
         {}},
        {"a blank length", {{u"tf", u"FA"}}, {u"<fach><tipof>FA</tipof></fach>"}, {}},
        {"a short length", {{u"tf", u"FA"}, {u"lf", u"12"}}, {u"<long>12,</long>"}, {}},
        {"surfaces of zeros", {{u"sups", u"0000000"}, {u"fond", u"000"}}, {u"<dfsu/>"}, {}},
        {"a surface INF is not zero", {{u"sups", u"INF"}}, {u"<dfsu><sup>INF</sup></dfsu>"}, {}},
        {"a depth with a fraction: the integer read drops it",
         {{u"fond", u"1.5"}},
         {u"<fondo>1</fondo>"},
         {}},
        {"a price of zeros", {{u"cv", u"00000"}}, {u"<fpon/>"}, {}},
        {"ctva 0 never gives ctv", {{u"ctva", u"0"}}, {}, {u"<ctv>"}},
        {"zeros in the coefficients",
         {{u"vade", u"000"}, {u"vfacs", u"00"}},
         {u"<vccad>0,00</vccad>", u"<vcccs>0,0</vcccs>"},
         {}},
        {"an indicator 0 or blank", {{u"ialf", u"0"}, {u"nfach", u"0"}}, {kAllNo}, {}},
    };
    for (const auto& c : cases) {
        const std::u16string suelos = Suelos(c.fields);
        for (const std::u16string& part : c.present)
            EXPECT_NE(suelos.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(suelos);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(suelos.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(suelos);
    }
}

// The text in quotes is the value without the padding of its field. `fond` "INF" gets past the
// test for zero, since it is a valid double, and fails only when read as an integer; the same text
// in `sups` is accepted and written.
TEST(FinretornoSuelo, FailuresCarryTheirMessagesAndTheSueloLabel) {
    const struct {
        const char* what;
        Values fields;
        std::u16string message;
    } cases[] = {
        {"a surface of letters", {{u"sups", u"12A"}}, u"'12A' could not be parsed as double"},
        {"a depth that is a number but no integer",
         {{u"fond", u"INF"}},
         u"'INF' could not be parsed as long"},
        {"a price with a blank inside", {{u"cv", u"1 2"}}, u"'1 2' could not be parsed as double"},
    };
    // A new `mo` for each row, so that a label left by an earlier row cannot satisfy the check.
    for (const auto& c : cases) {
        MappingObject mo;
        try {
            Suelos(c.fields, mo);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining rows still run.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
        // Checked after the catch because the label has to survive the exception. In the "R"
        // branch the same fields fail under the FINCA label.
        EXPECT_EQ(mo.recordLabel, "12 - SUELO") << c.what;
    }
}

}  // namespace
}  // namespace finretorno
