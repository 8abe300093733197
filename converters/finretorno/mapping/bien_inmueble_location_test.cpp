// The location `locs` of a BIEN INMUEBLE record: the urban form with its address, interior and rural
// blocks; the rustic form when the street carries nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Values;

// The filler for blank text, here for the street type at 5 characters, the street name at 25 and
// the place name at 30.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}

// Maps one property after its FINCA record and narrows the result in two steps, first to `bij` and
// then to its `locs`, so that the location compared is the property's own.
std::u16string Locs(Values values) {
    MappingObject mo;
    const std::u16string xml = testing::MapGroupText(
        testing::FExpediente({testing::FincaRecord(), testing::BienInmueble(values)}), mo);
    return testing::ElementText(testing::ElementText(xml, u"bij"), u"locs");
}

// One case for ExpectParts: the fields set on an otherwise blank record and the fragments looked
// for in its `locs`. A fragment such as `</lourb><lorus>` also pins down that the two blocks are
// neighbours.
struct Part {
    const char* what;
    Values fields;
    std::vector<std::u16string> present;
    std::vector<std::u16string> absent;
};

// Checks with EXPECT rather than ASSERT, so a case reports each fragment that is wrong, together
// with the whole `locs` it was looked for in.
void ExpectParts(const Part& c) {
    const std::u16string locs = Locs(c.fields);
    for (const std::u16string& part : c.present)
        EXPECT_NE(locs.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(locs);
    for (const std::u16string& part : c.absent)
        EXPECT_EQ(locs.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(locs);
}

// A street code alone selects the urban form and leaves type and name to their fillers; interior,
// postal code and rural block are then missing altogether.
TEST(FinretornoBienInmuebleLocation, AStreetCodeAloneAndAFullUrbanLocation) {
    EXPECT_EQ(Locs({{u"cvp", u"00012"}}), u"<locs><lous><lourb><dir><cv>00012</cv><tv>" + NC(5) +
                                              u"</tv><nv>" + NC(25) + u"</nv></dir></lourb></lous></locs>");
    // With each block filled, the order is that of the step table: `dne` closes `dir` as `td`, and
    // `npa` comes before `cpaj` although the field `npar` is given last. The kilometre 00150 is
    // cut after three digits into 001,50.
    EXPECT_EQ(
        Locs({{u"cvp", u"00012"},  {u"tvp", u"CL"},     {u"nvp", u"MAYOR"},  {u"pnp", u"0012"},
              {u"pl", u"B"},       {u"snp", u"0014"},   {u"sl", u"C"},       {u"km", u"00150"},
              {u"bq", u"1"},       {u"es", u"02"},      {u"plant", u"003"},  {u"pu", u"A"},
              {u"dne", u"JUNTO"},  {u"cpos", u"28013"}, {u"dm", u"02"},      {u"cma", u"012"},
              {u"czc", u"05"},     {u"cpol", u"001"},   {u"cpar", u"00002"}, {u"cparaj", u"00300"},
              {u"npar", u"PARAJE"}}),
        u"<locs><lous><lourb><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp>"
        u"<snp>0014</snp><slp>C</slp><km>001,50</km><td>JUNTO</td></dir><loint><bq>1</bq><es>02</es>"
        u"<pt>003</pt><pu>A</pu></loint><dp>28013</dp><dm>02</dm></lourb><lorus><cma>012</cma>"
        u"<czc>05</czc><cpp><cpo>001</cpo><cpa>00002</cpa></cpp><npa>PARAJE</npa><cpaj>00300</cpaj></lorus>"
        u"</lous></locs>");
}

// The street type CL is set in most cases only to select the urban form. A code, type and name
// made of zeros count as no street. A missing code is written as blanks, not as the filler. The
// interior and rural blocks each need a value of their own: polygon 001 brings `lorus` in and
// takes the parcel of zeros with it, while zeros in both leave it out.
TEST(FinretornoBienInmuebleLocation, EdgeCasesOfTheUrbanForm) {
    const Part cases[] = {
        {"no street", {{u"cvp", u"00000"}, {u"tvp", u"00"}, {u"nvp", u"0000"}}, {}, {u"<lous>"}},
        {"a street type alone",
         {{u"tvp", u"CL"}},
         {u"<dir><cv>     </cv><tv>CL</tv><nv>" + NC(25)},
         {u"<lorus>"}},
        {"a name of zeros under another field",
         {{u"tvp", u"CL"}, {u"nvp", u"0000"}},
         {u"<nv>" + NC(25) + u"</nv>"},
         {}},
        {"km", {{u"tvp", u"CL"}, {u"km", u"12345"}}, {u"<km>123,45</km>"}, {}},
        {"km of zeros", {{u"tvp", u"CL"}, {u"km", u"00000"}}, {}, {u"<km>"}},
        {"numbers of zeros", {{u"tvp", u"CL"}, {u"pnp", u"0000"}, {u"pl", u"0"}}, {}, {u"<pnp>", u"<plp>"}},
        {"an interior of zeros and blanks",
         {{u"tvp", u"CL"}, {u"bq", u"0000"}, {u"plant", u"000"}},
         {},
         {u"<loint>"}},
        {"a stair alone",
         {{u"tvp", u"CL"}, {u"bq", u"0000"}, {u"es", u"01"}},
         {u"<loint><es>01</es></loint>"},
         {}},
        {"a postal code of zeros", {{u"tvp", u"CL"}, {u"cpos", u"00000"}}, {}, {u"<dp>"}},
        {"polygon and parcel of zeros",
         {{u"tvp", u"CL"}, {u"cpol", u"000"}, {u"cpar", u"00000"}},
         {},
         {u"<lorus>"}},
        {"a polygon alone",
         {{u"tvp", u"CL"}, {u"cpol", u"001"}, {u"cpar", u"00000"}, {u"cma", u"000"}},
         {u"</lourb><lorus><cpp><cpo>001</cpo><cpa>00000</cpa></cpp></lorus></lous>"},
         {}},
    };
    for (const Part& c : cases) ExpectParts(c);
}

// The rustic form writes its `lorus` even when the record is blank: polygon, parcel and `cpaj`
// come out as blanks and the place name as its filler, and only `cma` and `czc` are left out.
TEST(FinretornoBienInmuebleLocation, TheRusticFormOfABlankRecord) {
    EXPECT_EQ(Locs({}), u"<locs><lors><lorus><cpp><cpo>   </cpo><cpa>     </cpa></cpp><npa>" + NC(30) +
                            u"</npa><cpaj>     </cpaj></lorus></lors></locs>");
}

// Any one street field is enough to turn the record to the urban form. In the rustic form zeros
// are dropped from `cma` and `czc` but kept in polygon, parcel and `cparaj`, and a place name of 0
// takes the filler as a blank one does.
TEST(FinretornoBienInmuebleLocation, EdgeCasesOfTheRusticForm) {
    const Part cases[] = {
        {"a street code", {{u"cvp", u"00001"}}, {u"<lous>"}, {u"<lors>"}},
        {"a street name", {{u"nvp", u"MAYOR"}}, {u"<lous>"}, {u"<lors>"}},
        {"codes of zeros",
         {{u"cma", u"000"}, {u"czc", u"00"}},
         {u"<lors><lorus><cpp>"},
         {u"<cma>", u"<czc>"}},
        {"codes", {{u"cma", u"012"}, {u"czc", u"05"}}, {u"<lorus><cma>012</cma><czc>05</czc><cpp>"}, {}},
        {"polygon and parcel of zeros, which the urban form leaves out",
         {{u"cpol", u"000"}, {u"cpar", u"00000"}},
         {u"<cpp><cpo>000</cpo><cpa>00000</cpa></cpp>"},
         {}},
        {"a place name of a zero", {{u"npar", u"0"}}, {u"<npa>" + NC(30) + u"</npa>"}, {}},
        {"a place name", {{u"npar", u"LA VEGA"}}, {u"<npa>LA VEGA</npa>"}, {}},
        {"a code of zeros", {{u"cparaj", u"00000"}}, {u"<cpaj>00000</cpaj>"}, {}},
    };
    // The same check serves both forms; here the fragments start at `lors` or `lorus` where the
    // position inside the block matters.
    for (const Part& c : cases) ExpectParts(c);
}

// The street code is read as a number to choose between the two forms, so a text in its place is
// not taken for a missing street but stops the mapping.
TEST(FinretornoBienInmuebleLocation, AStreetCodeThatIsNoNumberFails) {
    for (const std::u16string code : {u"NC", u"NOAPL"}) {
        try {
            Locs({{u"cvp", code}});
            ADD_FAILURE() << testing::Narrow(code) << ": no failure";
        } catch (const quorix::Exception& e) {
            // The message quotes the code as given, so each run of the loop expects its own text.
            EXPECT_EQ(e.message.value, u"'" + code + u"' could not be parsed as double");
        }
    }
    // A rustic code with a letter among its digits fails while `lors` is built.
    EXPECT_THROW(Locs({{u"cma", u"0A1"}}), quorix::StringParseException);
}

}  // namespace
}  // namespace finretorno
