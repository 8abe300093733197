// The economic data `debi` of a BIEN INMUEBLE record: its guard, a populated block compared whole,
// single fields, failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Values;

// Builds an "F" expediente from a FINCA record and one BIEN INMUEBLE record carrying `values`,
// maps it and cuts `debi` out of the result. A field left out of `values` stays blank in the
// record, and the result is an empty string when the guard writes no block.
std::u16string Debi(Values values) {
    MappingObject mo;
    // The whole group is mapped, not the `debi` step alone, so a failure raised in another block
    // of the same property would come out of this helper too.
    const std::u16string xml = testing::MapGroupText(
        testing::FExpediente({testing::FincaRecord(), testing::BienInmueble(values)}), mo);
    return testing::ElementText(xml, u"debi");
}

// The children come out in the order of the step table, not of the record: `aabi` is given before
// `avcbl` here, yet its `ant` closes the block. Several names change on the way, such as `pvc` to
// `pvd`, `seca` to `sfc` and `vcbe` to `bvc`.
TEST(FinretornoBienInmuebleDebi, APopulatedBlock) {
    // The comma is set by position and no digit is dropped: 000001234567 is cut after ten digits
    // into 0000012345,67, and the share 012345678 after three into 012,345678.
    EXPECT_EQ(
        Debi({
            {u"pvc", u"000000000123"},
            {u"opv", u"9"},
            {u"pav", u"000001234567"},
            {u"afv", u"1985"},
            {u"itp", u"T"},
            {u"noedo", u"0012"},
            {u"aabi", u"1990"},
            {u"avcbl", u"2005"},
            {u"vcat", u"000012345678"},
            {u"vcs", u"000000100000"},
            {u"vcc", u"000000000001"},
            {u"bl", u"000000000010"},
            {u"uso", u"V"},
            {u"vcbe", u"000000000123"},
            {u"clbe", u"A"},
            {u"seca", u"0000000123"},
            {u"sfpc", u"0000000045"},
            {u"cpt", u"012345678"},
        }),
        u"<debi><pvd>0000000001,23</pvd><opvd>9</opvd><pav>0000012345,67</pav><afv>1985</afv><itp>T</itp>"
        u"<noe>0012</noe><avc>2005</avc><vcat>0000123456,78</vcat><vcs>0000001000,00</vcs>"
        u"<vcc>0000000000,01</vcc><bl>0000000000,10</bl><uso>V</uso><bru><bvc>0000000001,23</bvc>"
        u"<bcl>A</bcl></bru><sfc>0000000123</sfc><sfs>0000000045</sfs><cpt>012,345678</cpt>"
        u"<ant>1990</ant></debi>");
}

// The guard looks at the year and the value only; inside, every child follows its own field.
TEST(FinretornoBienInmuebleDebi, TheGuardAndSingleFields) {
    // `vcat` has no guard of its own inside the block, so once a year lets `debi` in, a blank
    // value and a value of zeros both give this same text.
    const std::u16string kZeroValue = u"<vcat>0000000000,00</vcat>";
    const struct {
        const char* what;
        Values fields;
        // The whole expected element, where an empty string stands for no `debi` at all. In the
        // first case `pvc` and `seca` carry values, but the outer guard drops them with the block.
        std::u16string debi;
    } cases[] = {
        {"year and value of zeros",
         {{u"avcbl", u"0000"}, {u"vcat", u"000000000000"}, {u"pvc", u"000000000123"}, {u"seca", u"1"}},
         u""},
        {"a blank record", {}, u""},
        {"a year, a value of zeros",
         {{u"avcbl", u"2005"}, {u"vcat", u"000000000000"}},
         u"<debi><avc>2005</avc>" + kZeroValue + u"</debi>"},
        {"a year, a blank value", {{u"avcbl", u"2005"}}, u"<debi><avc>2005</avc>" + kZeroValue + u"</debi>"},
        {"a value, a year of zeros",
         {{u"avcbl", u"0000"}, {u"vcat", u"000000001234"}},
         u"<debi><avc>0000</avc><vcat>0000000012,34</vcat></debi>"},
        {"zeros and blanks in every child",
         {{u"avcbl", u"2005"},
          {u"pvc", u"000000000000"},
          {u"opv", u"0"},
          {u"afv", u"0000"},
          {u"noedo", u"0000"},
          {u"cpt", u"000000000"},
          {u"seca", u"0000000000"},
          {u"vcbe", u"000000000000"},
          {u"clbe", u"0"}},
         u"<debi><avc>2005</avc>" + kZeroValue + u"</debi>"},
        {"a rural class alone",
         {{u"avcbl", u"2005"}, {u"vcbe", u"000000000000"}, {u"clbe", u"A"}},
         u"<debi><avc>2005</avc>" + kZeroValue + u"<bru><bvc>0000000000,00</bvc><bcl>A</bcl></bru></debi>"},
        {"a rural value alone",
         {{u"avcbl", u"2005"}, {u"vcbe", u"000000000123"}},
         u"<debi><avc>2005</avc>" + kZeroValue + u"<bru><bvc>0000000001,23</bvc><bcl> </bcl></bru></debi>"},
        {"a whole share",
         {{u"avcbl", u"2005"}, {u"cpt", u"100000000"}},
         u"<debi><avc>2005</avc>" + kZeroValue + u"<cpt>100,000000</cpt></debi>"},
    };
    // The cases on `bru` show its two leaves tied together: a class A alone brings an amount of
    // zeros, a value alone brings a blank class, and a class of 0 beside a value of zeros counts
    // as blank and leaves `bru` out.
    for (const auto& c : cases) EXPECT_EQ(Debi(c.fields), c.debi) << c.what;
}

// The message tells which reading failed. With a value of 1 the guard passes and the blank year
// then fails as a dateTime when `avc` is written, whereas 20A5 already fails as a number. A year
// of 0000 beside a value is accepted.
TEST(FinretornoBienInmuebleDebi, FailuresCarryTheirMessages) {
    const struct {
        const char* what;
        Values fields;
        std::u16string message;
    } cases[] = {
        {"a blank year beside a value",
         {{u"vcat", u"000000000001"}},
         u"'    ' could not be parsed as dateTime"},
        {"a year of letters", {{u"avcbl", u"20A5"}}, u"'20A5' could not be parsed as double"},
        {"a value of letters",
         {{u"avcbl", u"2005"}, {u"vcat", u"ABC"}},
         u"'ABC' could not be parsed as double"},
        {"an amount with a blank inside",
         {{u"avcbl", u"2005"}, {u"pvc", u"12 3"}},
         u"'12 3' could not be parsed as double"},
    };
    for (const auto& c : cases) {
        // ADD_FAILURE records the missing exception without leaving the loop, so the remaining
        // cases still run; an exception of another type would end the whole test.
        try {
            Debi(c.fields);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace finretorno
