// The representatives `rep` of a property: one per REPRESENTANTE record of its own piece, blank and
// populated records compared whole, single fields, failures under the property label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::Representante;
using testing::Values;

// PaddedNC is `NC` filled up with blanks, so NC(5) is `NC` and three blanks. The expected texts
// use the mapping's own function: they check where the filler stands and how wide it is, not how
// it is built.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}

// The caller supplies `mo` because the walk leaves its label there, and the label must be readable
// after the call, even one that ended in an exception.
std::u16string Map(const std::vector<std::u16string>& records, MappingObject& mo) {
    return testing::MapGroupText(testing::FExpediente(records), mo);
}
// The `rep` of one REPRESENTANTE record.
std::u16string Rep(Values values) {
    MappingObject mo;
    // A representative is only found inside a property's piece, so the FINCA and property records
    // have to come first. The result keeps the `rep` tags themselves.
    return testing::ElementText(Map({FincaRecord(), BienInmueble(), Representante(values)}, mo), u"rep");
}

TEST(FinretornoBienInmuebleRep, BlankAndPopulatedRecords) {
    // Blank fields end in one of three ways: a default (nif, the `NC` fillers), their blanks as
    // they stand (`cp`, `cm`, `cmc`), or no element at all (`nem`, `cv`, `loint`, `pos`).
    EXPECT_EQ(Rep({}), u"<rep><idr><nif>000000000</nif><nom>" + NC(60) +
                           u"</nom></idr><df><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" +
                           NC(25) + u"</np><nm>" + NC(40) + u"</nm><dir><tv>" + NC(5) + u"</tv><nv>" +
                           NC(25) + u"</nv></dir></df></rep>");
    // `cmc` and `cmc (1)` hold different values so that the 079 in the result proves which one is
    // read. The km 00150 gets its comma after the third digit: 001,50.
    EXPECT_EQ(
        Rep({{u"nif", u"12345678Z"}, {u"nom", u"GARCIA LOPEZ"},
             {u"cpine", u"28"},      {u"np", u"MADRID"},
             {u"cmc", u"999"},       {u"cmc (1)", u"079"},
             {u"cmine", u"079"},     {u"nm", u"MADRID"},
             {u"nem", u"CENTRO"},    {u"cvp", u"00012"},
             {u"tvp", u"CL"},        {u"nvp", u"MAYOR"},
             {u"pnp", u"0012"},      {u"pl", u"B"},
             {u"snp", u"0003"},      {u"sl", u"C"},
             {u"km", u"00150"},      {u"bq", u"1"},
             {u"es", u"02"},         {u"plant", u"003"},
             {u"pu", u"A"},          {u"dne", u"JUNTO"},
             {u"cpos", u"28013"},    {u"ac", u"00010"}}),
        u"<rep><idr><nif>12345678Z</nif><nom>GARCIA LOPEZ</nom></idr><df><loine><cp>28</cp><cm>079</cm>"
        u"</loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm><nem>CENTRO</nem><dir><cv>00012</cv>"
        u"<tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp><snp>0003</snp><slp>C</slp><km>001,50</km>"
        u"<td>JUNTO</td></dir><loint><bq>1</bq><es>02</es><pt>003</pt><pu>A</pu></loint>"
        u"<pos><dp>28013</dp><ac>00010</ac></pos></df></rep>");
}

TEST(FinretornoBienInmuebleRep, EdgeCasesOfSingleFields) {
    // Zeros count as missing in some fields and as a value in others: nom 00 falls back to the
    // filler, cpine 00 is written. With cpos 00000 the filled ac disappears too, because it sits
    // inside the block that the guard drops.
    const struct {
        const char* what;
        Values fields;
        std::vector<std::u16string> present;
        std::vector<std::u16string> absent;
    } cases[] = {
        {"a nif and a name of zeros",
         {{u"nif", u"000000000"}, {u"nom", u"00"}},
         {u"<nif>000000000</nif><nom>" + NC(60)},
         {}},
        {"codes as they stand",
         {{u"cpine", u"00"}, {u"cmine", u"000"}},
         {u"<loine><cp>00</cp><cm>000</cm></loine>"},
         {}},
        {"a street code of zeros", {{u"cvp", u"00000"}}, {u"<dir><tv>"}, {u"<cv>"}},
        {"km of zeros", {{u"km", u"00000"}}, {}, {u"<km>"}},
        {"a stair alone, a door of zeros",
         {{u"es", u"02"}, {u"pu", u"000"}},
         {u"<loint><es>02</es></loint>"},
         {}},
        {"a postal code without a year", {{u"cpos", u"28001"}}, {u"<pos><dp>28001</dp></pos>"}, {}},
        {"a postal code of zeros", {{u"cpos", u"00000"}, {u"ac", u"00010"}}, {}, {u"<pos>", u"<ac>"}},
    };
    for (const auto& c : cases) {
        const std::u16string rep = Rep(c.fields);
        // A part that starts with the parent's tag, such as `<dir><tv>`, also proves that nothing
        // was written between the two.
        for (const std::u16string& part : c.present)
            EXPECT_NE(rep.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(rep);
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(rep.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(rep);
    }
}

// Each `bi` holds the representatives of its own piece, in record order, after its other blocks.
TEST(FinretornoBienInmuebleRep, EachPropertyGetsTheRepresentativesOfItsPiece) {
    MappingObject mo;
    const std::u16string xml = Map(
        {FincaRecord(), BienInmueble({{u"avcbl", u"2005"}}), Representante({{u"nif", u"A"}}), BienInmueble(),
         Representante({{u"nif", u"B"}}), Representante({{u"nif", u"C"}}), BienInmueble()},
        mo);
    std::vector<std::u16string> reps;
    // Each `bi` is cut out before its representatives are counted, so those of a later property
    // cannot slip into this entry.
    for (size_t at = xml.find(u"<bi>"); at != std::u16string::npos; at = xml.find(u"<bi>", at + 1)) {
        const std::u16string bi = testing::ElementText(xml.substr(at), u"bi");
        std::u16string nifs;
        // The 5 is the length of `<nif>`, so one character after the tag is taken; the second
        // property's two representatives give `BC`, which also fixes their order.
        for (size_t r = bi.find(u"<rep>"); r != std::u16string::npos; r = bi.find(u"<rep>", r + 1))
            nifs += bi.substr(bi.find(u"<nif>", r) + 5, 1);
        reps.push_back(nifs);
        // The third property has no representatives, so its end is not checked.
        if (!nifs.empty()) {
            EXPECT_TRUE(bi.ends_with(u"</rep></bi>")) << testing::Narrow(bi);
        }
    }
    EXPECT_EQ(reps, (std::vector<std::u16string>{u"A", u"BC", u""}));
    // A `rep` follows directly on whichever block its property wrote last, here `debi` in one and
    // `dt` in another.
    EXPECT_NE(xml.find(u"</debi><rep>"), std::u16string::npos);
    EXPECT_NE(xml.find(u"</dt><rep>"), std::u16string::npos);
}

TEST(FinretornoBienInmuebleRep, FailuresCarryTheirMessagesAndThePropertyLabel) {
    // The last case needs a cpos that is not zero, otherwise the guard would skip ac and nothing
    // would fail.
    const struct {
        Values fields;
        std::u16string text;
    } cases[] = {
        {{{u"cvp", u"12A45"}}, u"12A45"},
        {{{u"pnp", u"1 2"}}, u"1 2"},
        {{{u"cpos", u"2800A"}}, u"2800A"},
        {{{u"cpos", u"28001"}, {u"ac", u"0001X"}}, u"0001X"},
    };
    for (const auto& c : cases) {
        // Declared outside the try block so that the label set before the throw can still be read
        // after it.
        MappingObject mo;
        try {
            Map({FincaRecord(), BienInmueble(), Representante(c.fields)}, mo);
            ADD_FAILURE() << testing::Narrow(c.text) << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, u"'" + c.text + u"' could not be parsed as double");
        }
        EXPECT_EQ(mo.recordLabel, "RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)");
    }
}

}  // namespace
}  // namespace finretorno
