/*
 * Runs the body mapping end to end on EXPEDIENTE records built in memory and compares the XML text
 * it gives. `Expediente` turns a list of field values into one record, `MapGroup` maps a group of
 * such records, and `Blanks` spells out the padding that unset fields leave in the output. Fields
 * not named in a list stay blank, so a test shows just what its own values change. The groups hold
 * no FINCA records, which is why `lelem` is empty in the full outputs. Conversion failures go
 * through `FailureOf` and `MapBodyGroup` instead, where the message is the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finentrada/mapping/finentrada_mapping_test_support.h"

namespace finentrada {
namespace {

using FINENTRADA4::kExpediente;
using testing::Narrow;
using testing::Record;
using testing::Values;

// The counts passed in are the widths of the record's fields: a blank `rexpov` comes out as 13
// spaces, a blank `nombre` as 60. A changed field width therefore changes the expected texts too.
std::u16string Blanks(size_t n) {
    // The count comes first and the character second; swapped arguments would still compile and
    // give a string of another length and content.
    return std::u16string(n, u' ');
}

// Values are keyed by field name, and an empty list gives a record of blanks, the baseline of the
// first test. A new case needs just the fields it is about, plus those that open the guard around
// them.
std::u16string Expediente(Values values) {
    return u"@41#" + Record(kExpediente, u"41", values);
}

// An expediente of blanks: every default and every group that is always there, and nothing else.
TEST(FinentradaBodyMapping, BlankExpedienteGivesTheDefaultsAndTheFixedGroups) {
    // Elements written by plain leaves appear even for blank input, some with a default: blank
    // date parts give 0001-01-01, a blank time 00:00:00, a blank year 0000 and the long `cmc` 0.
    // The guarded `expg`, `inr`, `decl` and `loint` are missing, as are optional leaves such as
    // `nem`, `cv` and `ac`.
    const std::u16string expected =
        u"<luden><uden><exp>"
        u"<tint> </tint><texp>    </texp><fac>0001-01-01</fac>"
        u"<expec><aexpec>0000</aexpec><rexpec>" +
        Blanks(13) +
        u"</rexpec><eoa>   </eoa></expec>"
        u"<fre>0001-01-01</fre><fhm><fm>0001-01-01</fm><hm>00:00:00</hm></fhm>"
        u"<einfg> </einfg>"
        u"<dec><idp><nif>" +
        Blanks(9) + u"</nif><nom>" + Blanks(60) +
        u"</nom></idp>"
        u"<dfn><loine><cp>  </cp><cm>   </cm></loine><cmc>0</cmc><np>" +
        Blanks(25) + u"</np><nm>" + Blanks(40) + u"</nm><dir><tv>" + Blanks(5) + u"</tv><nv>" + Blanks(25) +
        u"</nv></dir><pos><dp>" + Blanks(5) +
        u"</dp></pos></dfn></dec>"
        u"</exp><lelem/></uden></luden>";
    const std::u16string out = testing::MapGroup({Expediente({})});
    EXPECT_EQ(out, expected) << Narrow(out);
}

// The optional groups of `exp` with the tests of their guards, and the conversions of their leaves.
TEST(FinentradaBodyMapping, PopulatedExpediente) {
    // Several values probe an edge. `frea` of zeros gives the default date although `fremm` is 13,
    // so the month isn't checked once the year is zero. `nem` of "0 0" counts as blank and is left
    // out, as are `sl` of "0" and `cdac` of "000". `snp` of "0.3" is above zero and keeps its
    // text. `npncn` is zero here, so it is `npnp` of 000012 that opens `inr`.
    const std::u16string out = testing::MapGroup({Expediente({{u"tinter", u"X"},
                                                              {u"texp", u"ABCD"},
                                                              {u"faca", u"2008"},
                                                              {u"facm", u"11"},
                                                              {u"facd", u"06"},
                                                              {u"negov", u"00001234"},
                                                              {u"cerov", u"999"},
                                                              {u"aexpov", u"2007"},
                                                              {u"rexpov", u"0000000000123"},
                                                              {u"cecoexp", u"280"},
                                                              {u"frea", u"0000"},
                                                              {u"fremm", u"13"},
                                                              {u"ffma", u"2009"},
                                                              {u"ffmm", u"02"},
                                                              {u"ffmd", u"28"},
                                                              {u"hfmhh", u"00"},
                                                              {u"hfmmm", u"30"},
                                                              {u"hfmss", u"00"},
                                                              {u"npncpr", u"28"},
                                                              {u"npncpo", u"0001"},
                                                              {u"npncn", u"000"},
                                                              {u"npnap", u"1999"},
                                                              {u"npnp", u"000012"},
                                                              {u"niu", u"0000"},
                                                              {u"nice", u"0000"},
                                                              {u"nir", u"0003"},
                                                              {u"doa", u"0"},
                                                              {u"iadoa", u"DOC 1"},
                                                              {u"cdac", u"000"},
                                                              {u"dac", u"ACUERDO"},
                                                              {u"eig", u"S"},
                                                              {u"nifpe", u"12345678Z"},
                                                              {u"nombre", u"ANA"},
                                                              {u"cmkvb", u"007"},
                                                              {u"nem", u"0 0"},
                                                              {u"cvp", u"00012"},
                                                              {u"pnp", u"0000"},
                                                              {u"pl", u"A"},
                                                              {u"snp", u"0.3"},
                                                              {u"sl", u"0"},
                                                              {u"km", u"12"},
                                                              {u"dne", u"DNE"},
                                                              {u"pu", u"001"},
                                                              {u"cp", u"28001"},
                                                              {u"apc", u"00000"}})});
    // Leaves copied as text keep their leading zeros, as in 00001234 for `rexpg`, while those
    // written as long lose them: `nir` 0003 becomes 3 and `cmkvb` 007 becomes 7. A `km` of two
    // digits fills just the integer part, hence "12," with nothing after the comma.
    const std::u16string expected =
        u"<luden><uden><exp>"
        u"<tint>X</tint><texp>ABCD</texp><fac>2008-11-06</fac>"
        u"<expg><aexpg>0000</aexpg><rexpg>00001234</rexpg><ero>999</ero></expg>"
        u"<expec><aexpec>2007</aexpec><rexpec>0000000000123</rexpec><eoa>280</eoa></expec>"
        u"<fre>0001-01-01</fre><fhm><fm>2009-02-28</fm><hm>00:30:00</hm></fhm>"
        u"<inr><npn><not><cp>28</cp><cpb>0001</cpb><cnt>000</cnt></not><pn><aprt>1999</aprt><prt>000012</"
        u"prt></pn>"
        u"</npn></inr>"
        u"<decl><idoco>DOC 1</idoco><nbi><nbu>0</nbu><nbr>3</nbr><nbce>0</nbce></nbi></decl>"
        u"<deac>ACUERDO</deac><einfg>S</einfg>"
        u"<dec><idp><nif>12345678Z</nif><nom>ANA</nom></idp>"
        u"<dfn><loine><cp>  </cp><cm>   </cm></loine><cmc>7</cmc><np>" +
        Blanks(25) + u"</np><nm>" + Blanks(40) + u"</nm><dir><cv>00012</cv><tv>" + Blanks(5) + u"</tv><nv>" +
        Blanks(25) +
        u"</nv><plp>A</plp><snp>0.3</snp><km>12,</km><td>DNE</td></dir>"
        u"<loint><pu>001</pu></loint><pos><dp>28001</dp></pos></dfn></dec>"
        u"</exp><lelem/></uden></luden>";
    EXPECT_EQ(out, expected) << Narrow(out);
}

// Each case sets the fields of one guard and looks at the element behind it. `negov` of zeros
// closes `expg` even though `cerov` holds 999. `npncn` of 012 opens `inr` alone, and the blank
// `npnp` is then written as spaces. `bq` of 0000 opens `loint`, because that guard asks for blanks
// and not for zeros. `km` is cut after three digits: 01234 gives 012,34 and 123 gives "123,",
// while zeros equal the default and are left out.
TEST(FinentradaBodyMapping, GuardsOfTheOptionalGroups) {
    struct Case {
        const char* what;
        Values values;
        std::u16string element;
        std::u16string expected;  // "" when the element is left out
    } cases[] = {
        {"negov of zeros", {{u"negov", u"00000000"}, {u"cerov", u"999"}}, u"expg", u""},
        {"npncn with content, npnp zero",
         {{u"npncn", u"012"}},
         u"inr",
         u"<inr><npn><not><cp>  </cp><cpb>    </cpb><cnt>012</cnt></not><pn><aprt>0000</aprt><prt>" +
             Blanks(6) + u"</prt></pn></npn></inr>"},
        {"npncn and npnp zero", {{u"npncn", u"000"}, {u"npnp", u"000000"}}, u"inr", u""},
        {"niu, nice and nir zero", {{u"niu", u"0000"}, {u"nice", u"0000"}, {u"nir", u"0000"}}, u"decl", u""},
        {"only nice",
         {{u"nice", u"12"}},
         u"decl",
         u"<decl><nbi><nbu>0</nbu><nbr>0</nbr><nbce>12</nbce></nbi></decl>"},
        {"km of five digits", {{u"km", u"01234"}}, u"km", u"<km>012,34</km>"},
        {"km of three digits", {{u"km", u"123"}}, u"km", u"<km>123,</km>"},
        {"km of zeros", {{u"km", u"00000"}}, u"km", u""},
        {"bq alone", {{u"bq", u"0000"}}, u"loint", u"<loint><bq>0000</bq></loint>"},
        {"ac not zero",
         {{u"apc", u"00012"}},
         u"pos",
         u"<pos><dp>" + Blanks(5) + u"</dp><ac>00012</ac></pos>"},
    };
    for (const Case& c : cases) {
        // The checks in the loop don't stop it, so a failing run can report several cases, each
        // with its name.
        SCOPED_TRACE(c.what);
        const std::u16string out = testing::MapGroup({Expediente(c.values)});
        // Comparing one element keeps a case independent of the rest of the output; an element
        // that is missing compares equal to the empty string.
        EXPECT_EQ(testing::Element(out, c.element), c.expected) << Narrow(out);
    }
}

TEST(FinentradaBodyMapping, OneUdenPerExpedienteAndNoneForAnEmptyGroup) {
    // `luden` stands outside the iteration over the records, so a group without any still gives
    // the empty element.
    EXPECT_EQ(testing::MapGroup({}), u"<luden/>");
    const std::u16string out =
        testing::MapGroup({Expediente({{u"texp", u"EXP1"}}), Expediente({{u"texp", u"EXP2"}})});
    const size_t first = out.find(u"<uden><exp><tint> </tint><texp>EXP1</texp>");
    const size_t second = out.find(u"<uden><exp><tint> </tint><texp>EXP2</texp>");
    ASSERT_NE(first, std::u16string::npos) << Narrow(out);
    // This has to stop the test: `npos` is the largest `size_t`, so a missing second `uden` would
    // otherwise pass the order check below.
    ASSERT_NE(second, std::u16string::npos) << Narrow(out);
    EXPECT_LT(first, second);
}

// The first failing conversion ends the group with the runtime's message.
TEST(FinentradaBodyMapping, FailuresCarryTheRuntimeMessage) {
    // Each case holds a single bad value, and its message names the type of the conversion that
    // met it first. `negov` fails as double because its guard tests for zero before any leaf
    // writes it. `cerov` and `aegov` are reached just because `negov` of 00000001 opens `expg`.
    // `nice` fails as double in the guard of `decl`, before its leaf could convert it to long. The
    // blank month in 2008-  -06 shows that blanks count as a default date only when the year is
    // blank or zero as well.
    struct Case {
        Values values;
        std::u16string message;
    } cases[] = {
        {{{u"negov", u"1234ABCD"}}, u"'1234ABCD' could not be parsed as double"},
        {{{u"negov", u"00000001"}, {u"cerov", u"9X9"}}, u"'9X9' could not be parsed as int"},
        {{{u"negov", u"00000001"}, {u"aegov", u"20A8"}}, u"'20A8' could not be parsed as dateTime"},
        {{{u"faca", u"2008"}, {u"facm", u"13"}, {u"facd", u"01"}}, u"month out of range"},
        {{{u"frea", u"2008"}, {u"fredd", u"06"}}, u"'2008-  -06' could not be parsed as dateTime"},
        {{{u"niu", u"1"}, {u"nice", u"A"}}, u"'A' could not be parsed as double"},
        {{{u"cmkvb", u"1X5"}}, u"'1X5' could not be parsed as long"},
        {{{u"cvp", u"12A45"}}, u"'12A45' could not be parsed as double"},
    };
    for (const Case& c : cases) {
        // The expected message doubles as the label of the case, since these cases carry no name.
        EXPECT_EQ(testing::FailureOf(testing::GroupFile({Expediente(c.values)}), MapBodyGroup), c.message)
            << Narrow(c.message);
    }
}

}  // namespace
}  // namespace finentrada
