/*
 * Drives MapBodyGroup over small files built in memory and checks the resulting text, whole or by
 * fragments. Each file is a header line, any number of type 53 property lines and a trailer, with
 * fields placed by column and the rest left blank. The caller's MappingObject receives the record
 * label, which must still be readable after a mapping has thrown. The cases cover defaults,
 * elements that come and go with a field, the choice of location form, and the label a failure
 * leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/padron/mapping/padron_mapping_test_support.h"
#include "platform/testing/files/test_files.h"
#include "runtime/values/exception.h"

namespace padron {
namespace {

using testing::Line;
using testing::Placed;

std::u16string Header() {
    return Line(u"01", {{3, u"G"}});
}
std::u16string Trailer() {
    return Line(u"90", {{3, u"0000001"}});
}

// Properties arrive as finished lines and keep their order. An empty list puts the trailer
// straight after the header, which is the case that must give an empty `ludsa`.
std::u16string GroupFile(const std::vector<std::u16string>& properties) {
    std::vector<std::u16string> lines{Header()};
    for (const std::u16string& p : properties) lines.push_back(u"@53#" + p);
    lines.push_back(Trailer());
    return testing::Join(lines);
}

// The mapping object belongs to the caller, so its label can be checked even when this call throws
// and returns no text.
std::u16string MapProperty(std::initializer_list<Placed> fields, MappingObject& mo) {
    return testing::MapToText(GroupFile({Line(u"53", fields)}), mo, MapBodyGroup);
}

// Every default and every always-present group, and nothing else.
TEST(PadronBodyMapping, PropertyWithEveryOptionalFieldBlank) {
    MappingObject mo;
    // Blank `cvp`, `tvp` and `nvp` select `lors`, where `cpo` and `cpa` default to 0 while `cma`
    // and `czc` vanish. `exp` and `lsf` appear empty: their contents are optional, the elements
    // themselves are not.
    const std::u16string expected =
        u"<ludsa><udsa><lbics><bij>"
        u"<bi>"
        u"<idcat><cn>NC</cn>"
        u"<rc><pc1>NC     </pc1><pc2>NC     </pc2><car>    </car><cc1> </cc1><cc2> </cc2></rc>"
        u"<locat><cd>  </cd><cmc>   </cmc></locat></idcat>"
        u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc>"
        u"<np>NC                       </np><nm>NC                                      </nm>"
        u"<locs><lors><lorus><cpp><cpo>0</cpo><cpa>0</cpa></cpp></lorus></lors></locs></dt>"
        u"<debi><avc>0000</avc><vcat>0,0</vcat></debi>"
        u"</bi>"
        u"<inft><spas><drsp><dr>  </dr><nt>0</nt><tt>0</tt></drsp>"
        u"<idps><nom>NC                                                          "
        u"</nom></idps><df/></spas></inft>"
        u"<exp/><lsf/>"
        u"</bij></lbics></udsa></ludsa>";
    EXPECT_EQ(MapProperty({}, mo), expected);
    // The holders' walk runs last for every property, so its label stays.
    EXPECT_EQ(mo.recordLabel, "54 - TITULAR");
}

TEST(PadronBodyMapping, OneUdsaPerPropertyAndNoneForAnEmptyGroup) {
    MappingObject mo;
    EXPECT_EQ(testing::MapToText(GroupFile({}), mo, MapBodyGroup), u"<ludsa/>");
    // `pc1` starts at column 10 and is seven characters wide, so both values fill it exactly and
    // can be searched for without padding.
    const std::u16string two = testing::MapToText(
        GroupFile({Line(u"53", {{10, u"1111111"}}), Line(u"53", {{10, u"2222222"}})}), mo, MapBodyGroup);
    EXPECT_EQ(qx_testing::Count(two, u"<udsa>"), 2u);
    const size_t first = two.find(u"<pc1>1111111</pc1>");
    const size_t second = two.find(u"<pc1>2222222</pc1>");
    // Both positions must exist before they are compared: npos is the largest size_t, so a missing
    // second property would pass the order test.
    ASSERT_NE(first, std::u16string::npos);
    ASSERT_NE(second, std::u16string::npos);
    EXPECT_LT(first, second);
}

// One row of a test table: fields to place, then fragments that must and must not occur in the
// output. The initializer_list only refers to its backing array, which lives as long as the table
// declared in the test; a row copied beyond that scope would dangle.
struct PropertyCase {
    const char* what;
    std::initializer_list<Placed> fields;
    std::vector<std::u16string> present;
    std::vector<std::u16string> absent;
};

// Columns of the property record: nf 30, iia 38, cbi 8, np 55, nem 126, cvp 156, tvp 161, nvp 166,
// pnp 191, km 201, bq 206, es 210, pla 212, pu 215, cpos 243, dm 248, cmo 250, czc 253, cpol 255,
// cp (1) 258, vcat 297, vcsu 309, imp 346, cb 358, sup 359, cpr 379.
TEST(PadronBodyMapping, FieldRulesOfTheProperty) {
    const std::u16string nc23 = u"NC" + std::u16string(23, u' ');
    // Rows about a field inside `lous` also set a street field, since otherwise `lors` is chosen
    // and the field is never written. Amounts are cut by position: `vcat` 000012345678 splits 10
    // and 2 into 0000123456,78, and `cpr` 100000000 splits 3 and 6 into 100,000000. `bru` hangs on
    // `cb`: a code of 1 with a blank amount writes 0,0, and a code of 0 drops a filled amount.
    const PropertyCase cases[] = {
        {"cvp given, tvp and nvp blank: first form with defaults",
         {{156, u"00012"}},
         {u"<lous><lourb><dir><cv>00012</cv><tv>NC   </tv><nv>" + nc23 + u"</nv></dir>"},
         {u"<lors>"}},
        {"cvp blank, tvp given", {{161, u"CL"}}, {u"<dir><cv>0</cv><tv>CL</tv>"}, {u"<lors>"}},
        {"nvp alone decides for the first form",
         {{166, u"MAYOR"}},
         {u"<locs><lous><lourb><dir><cv>0</cv><tv>NC   </tv><nv>MAYOR</nv></dir>"},
         {u"<lors>"}},
        {"cvp between 0 and 1 is not zero", {{156, u"0.5"}}, {u"<lous>"}, {u"<lors>"}},
        {"zeros count as blank for tvp and nvp",
         {{156, u"00000"}, {161, u"00000"}, {166, u"0 0"}},
         {u"<lors>"},
         {u"<lous>"}},
        {"km cut 3 and 2", {{161, u"CL"}, {201, u"12345"}}, {u"<km>123,45</km>"}, {}},
        {"short km", {{161, u"CL"}, {201, u"12"}}, {u"<km>12,</km>"}, {}},
        {"km of zeros", {{161, u"CL"}, {201, u"00000"}}, {}, {u"<km>"}},
        {"loint with its one non-blank field",
         {{161, u"CL"}, {206, u"0000"}, {210, u"01"}},
         {u"<loint><es>01</es></loint>"},
         {}},
        {"loint fields all blank or zeros", {{161, u"CL"}, {206, u"0000"}, {212, u"000"}}, {}, {u"<loint>"}},
        {"cpol not zero builds lorus in the first form",
         {{156, u"1"}, {255, u"028"}},
         {u"</lourb><lorus><cpp><cpo>028</cpo><cpa>0</cpa></cpp></lorus></lous>"},
         {}},
        {"cpol zero: no lorus in the first form", {{156, u"1"}, {255, u"000"}}, {}, {u"<lorus>"}},
        {"second form with its codes",
         {{250, u"023"}, {253, u"00"}, {255, u"000"}, {258, u"00123"}},
         {u"<lors><lorus><cma>023</cma><cpp><cpo>000</cpo><cpa>00123</cpa></cpp></lorus></lors>"},
         {u"<czc>"}},
        {"pnp and dm", {{161, u"CL"}, {191, u"0012"}, {248, u"00"}}, {u"<pnp>0012</pnp>"}, {u"<dm>"}},
        {"cpos of zeros", {{161, u"CL"}, {243, u"00000"}}, {}, {u"<dp>"}},
        {"nf not zero builds idad", {{30, u"00012345"}}, {u"<idad><nfbi>00012345</nfbi></idad>"}, {}},
        {"nf with iia", {{30, u"1"}, {38, u"ABC"}}, {u"<idad><nfbi>1</nfbi><iia>ABC</iia></idad>"}, {}},
        {"nf of zeros", {{30, u"00000000"}}, {}, {u"<idad>"}},
        {"cbi of zeros takes the default", {{8, u"00"}}, {u"<cn>NC</cn>"}, {}},
        {"np of zeros, nem blank", {{55, u"000"}}, {u"<np>" + nc23 + u"</np>"}, {u"<nem>"}},
        {"amounts",
         {{297, u"000012345678"}, {309, u"000000000001"}},
         {u"<vcat>0000123456,78</vcat><vcs>0000000000,01</vcs>"},
         {u"<vcc>"}},
        {"bru with its code",
         {{346, u"000000123456"}, {358, u"1"}},
         {u"<bru><bvc>0000001234,56</bvc><bcl>1</bcl></bru>"},
         {}},
        {"no bru for a zero code", {{346, u"000000123456"}, {358, u"0"}}, {}, {u"<bru>"}},
        {"bru with a blank amount", {{358, u"1"}}, {u"<bru><bvc>0,0</bvc><bcl>1</bcl></bru>"}, {}},
        {"year of the values", {{293, u"2008"}}, {u"<debi><avc>2008</avc><vcat>0,0</vcat>"}, {}},
        {"surfaces and coefficient",
         {{359, u"0000000001"}, {369, u"0000000000"}, {379, u"100000000"}},
         {u"<sfc>0000000001</sfc><cpt>100,000000</cpt>"},
         {u"<sfs>"}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh mapping object for each row keeps the label of one case out of the next.
        MappingObject mo;
        const std::u16string out = MapProperty(c.fields, mo);
        for (const std::u16string& part : c.present)
            EXPECT_NE(out.find(part), std::u16string::npos) << testing::Narrow(part) << "\n"
                                                            << testing::Narrow(out);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(out.find(part), std::u16string::npos) << testing::Narrow(part) << "\n"
                                                            << testing::Narrow(out);
    }
}

// A value that does not convert fails the property while its record type's label is set.
TEST(PadronBodyMapping, ConversionFailuresCarryThePropertyLabel) {
    // Some rows also set what brings the mapping to the bad field: `tvp` CL opens `dir` so that
    // `pnp` is read, and `cvp` 1 selects `lous` so that the `cpol` test runs, while `cmo` is
    // reached with the street left blank. A bad `cvp` already fails in the choice between the
    // forms.
    const std::initializer_list<Placed> failing[] = {
        {{30, u"ABC"}},                  // nf
        {{156, u"ABCDE"}},               // cvp, whatever the rest holds
        {{161, u"CL"}, {191, u"12,5"}},  // pnp inside dir
        {{156, u"1"}, {255, u"X"}},      // the cpol test
        {{250, u"1A"}},                  // cmo in the second form
        {{359, u"12,5"}},                // sup
        {{293, u"20A9"}},                // epc as a year
    };
    for (const auto& fields : failing) {
        MappingObject mo;
        EXPECT_THROW(MapProperty(fields, mo), quorix::Exception);
        EXPECT_EQ(mo.recordLabel, "53 - BIEN INMUEBLE");
    }
}

// The label is set again for every property, so a property that fails after others were mapped is
// reported as a property even though the holders' walk of the one before it left its own label.
TEST(PadronBodyMapping, EveryPropertyStartsWithThePropertyLabel) {
    MappingObject mo;
    // The first property is valid, so its holders' walk has set the TITULAR label by the time the
    // second fails on `nf`. The exception ends the whole group, and no text comes back for the
    // first one either.
    const std::u16string group = GroupFile({Line(u"53", {{30, u"00000001"}}), Line(u"53", {{30, u"ABC"}})});
    EXPECT_THROW(testing::MapToText(group, mo, MapBodyGroup), quorix::StringParseException);
    EXPECT_EQ(mo.recordLabel, "53 - BIEN INMUEBLE");
}

}  // namespace
}  // namespace padron
