// The movement `exp` of the list entries in its two types: movr2 after `suelos` and `ucs`, movr in a
// `bij`; blank and populated records compared whole, single fields, failures with their messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Values;

// The `exp` of one SUELO entry.
std::u16string SueloExp(Values values, MappingObject& mo) {
    const std::u16string xml =
        testing::MapGroupText(testing::FExpediente({testing::FincaRecord(), testing::Suelo(values)}), mo);
    return testing::ElementText(testing::ElementText(xml, u"suelocs"), u"exp");
}
std::u16string SueloExp(Values values) {
    MappingObject mo;
    return SueloExp(values, mo);
}
// The `exp` that a `bij` gets of one BIEN INMUEBLE record.
std::u16string BijExp(Values values) {
    std::string label;
    return testing::RunOnRecords(
        MapExpBijF(), WalkGroupBienesInmuebles(),
        testing::FExpediente({testing::FincaRecord(), testing::BienInmueble(values)}), label);
}

// Both types over the same movement fields (the BIEN INMUEBLE record names the year of `expec` aeoec).
struct Movement {
    Values suelo;
    Values bien;
    std::u16string movr2;
    std::u16string movr;
};

TEST(FinretornoMovement, BlankAndPopulatedRecordsInBothTypes) {
    const Movement cases[] = {
        {{},
         {},
         u"<exp/>",
         u"<exp><texp>    </texp><fac>0001-01-01</fac><expg><aexpg>0000</aexpg><rexpg>NC      </rexpg>"
         u"<ero>0</ero></expg></exp>"},
        {{{u"tegc", u"T1"},
          {u"facaa", u"2007"},
          {u"facmm", u"05"},
          {u"facdd", u"09"},
          {u"aeoa", u"2005"},
          {u"cereoa", u"950"},
          {u"aeoc", u"2006"},
          {u"reoec", u"0012300000000"},
          {u"cecoes", u"907"}},
         {{u"tegc", u"T1"},
          {u"facaa", u"2007"},
          {u"facmm", u"05"},
          {u"facdd", u"09"},
          {u"aeoa", u"2005"},
          {u"cereoa", u"950"},
          {u"aeoec", u"2006"},
          {u"reoec", u"0012300000000"},
          {u"cecoes", u"907"}},
         u"<exp><texp>T1</texp><fac>2007-05-09</fac><expg><aexpg>2005</aexpg><rexpg>0</rexpg><ero>950</ero>"
         u"</expg><expec><aexpec>2006</aexpec><rexpec>  123        </rexpec><eoa>907</eoa></expec></exp>",
         u"<exp><texp>T1</texp><fac>2007-05-09</fac><expg><aexpg>2005</aexpg><rexpg>NC      </rexpg>"
         u"<ero>950</ero></expg><expec><aexpec>2006</aexpec><rexpec>  123        </rexpec><eoa>907</eoa>"
         u"</expec></exp>"},
        // Zeros: movr2 leaves out the date and both blocks, movr writes its defaults.
        {{{u"tegc", u"0000"}, {u"facaa", u"0000"}, {u"aeoa", u"0000"}, {u"aeoc", u"0000"}},
         {{u"tegc", u"0000"}, {u"facaa", u"0000"}, {u"aeoa", u"0000"}, {u"aeoec", u"0000"}},
         u"<exp/>",
         u"<exp><texp>0000</texp><fac>0001-01-01</fac><expg><aexpg>0000</aexpg><rexpg>NC      </rexpg>"
         u"<ero>0</ero></expg></exp>"},
        {{{u"aeoa", u"2006"}, {u"reoa", u"00000001"}, {u"cereoa", u"095"}},
         {{u"aeoa", u"2006"}, {u"reoa", u"00000001"}, {u"cereoa", u"095"}},
         u"<exp><expg><aexpg>2006</aexpg><rexpg>00000001</rexpg><ero>95</ero></expg></exp>",
         u"<exp><texp>    </texp><fac>0001-01-01</fac><expg><aexpg>2006</aexpg><rexpg>00000001</rexpg>"
         u"<ero>95</ero></expg></exp>"},
    };
    for (const Movement& c : cases) {
        EXPECT_EQ(SueloExp(c.suelo), c.movr2);
        EXPECT_EQ(BijExp(c.bien), c.movr);
    }
}

// `expec` of the movr type: left out while its three fields are all blank or zero, then written with
// its year as it stands ("0000" is no blank and reads as the year 0).
TEST(FinretornoMovement, TheMovrExpecAndItsThreeFields) {
    const struct {
        Values fields;
        std::u16string expec;  // empty: no expec
    } cases[] = {
        {{{u"cecoes", u"000"}, {u"aeoec", u"0000"}, {u"reoec", u"0000000000000"}}, u""},
        {{{u"cecoes", u"000"}, {u"aeoec", u"0000"}, {u"reoec", u"A"}},
         u"<expec><aexpec>0000</aexpec><rexpec>A</rexpec><eoa>000</eoa></expec>"},
        {{{u"aeoec", u"1999"}},
         u"<expec><aexpec>1999</aexpec><rexpec>" + std::u16string(13, u' ') +
             u"</rexpec><eoa>0</eoa></expec>"},
        {{{u"cecoes", u"012"}},
         u"<expec><aexpec>0000</aexpec><rexpec>" + std::u16string(13, u' ') +
             u"</rexpec><eoa>012</eoa></expec>"},
    };
    for (const auto& c : cases) EXPECT_EQ(testing::ElementText(BijExp(c.fields), u"expec"), c.expec);
}

// A record of each list type with the same movement fields gives the same movr2 block.
TEST(FinretornoMovement, AnUnidadConstructivaGivesTheSameBlockAsASuelo) {
    const Values fields = {{u"tegc", u"T1"},   {u"facaa", u"2007"}, {u"facmm", u"05"},  {u"facdd", u"09"},
                           {u"aeoa", u"2005"}, {u"reoa", u"12"},    {u"aeoc", u"2006"}, {u"reoec", u"0012"}};
    MappingObject mo;
    const std::u16string xml =
        testing::MapGroupText(testing::FExpediente({testing::FincaRecord(), testing::Suelo(fields),
                                                    testing::UnidadConstructiva(fields)}),
                              mo);
    const std::u16string uccsExp = testing::ElementText(testing::ElementText(xml, u"uccs"), u"exp");
    EXPECT_EQ(uccsExp, testing::ElementText(testing::ElementText(xml, u"suelocs"), u"exp"));
    EXPECT_NE(uccsExp.find(u"<fac>2007-05-09</fac>"), std::u16string::npos) << testing::Narrow(uccsExp);
}

TEST(FinretornoMovement, FailuresCarryTheirMessages) {
    const struct {
        const char* what;
        Values fields;
        std::u16string message;
    } cases[] = {
        {"a year of letters", {{u"facaa", u"20A7"}}, u"'20A7' could not be parsed as double"},
        {"month 13", {{u"facaa", u"2007"}, {u"facmm", u"13"}, {u"facdd", u"01"}}, u"month out of range"},
        {"day 31 in April", {{u"facaa", u"2007"}, {u"facmm", u"04"}, {u"facdd", u"31"}}, u"day out of range"},
        {"an office that is no integer",
         {{u"aeoa", u"2006"}, {u"cereoa", u"9A"}},
         u"'9A' could not be parsed as int"},
        {"a block year that is no year", {{u"aeoa", u"20.6"}}, u"'20.6' could not be parsed as dateTime"},
    };
    for (const auto& c : cases) {
        MappingObject mo;
        try {
            SueloExp(c.fields, mo);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
        EXPECT_EQ(mo.recordLabel, "12 - SUELO") << c.what;
    }
    // movr: an office of letters fails although it is never tested for blank, and so does a chain field.
    EXPECT_THROW(BijExp({{u"cereoa", u"9A"}}), quorix::StringParseException);
    EXPECT_THROW(BijExp({{u"cecoes", u"00A"}}), quorix::StringParseException);
}

}  // namespace
}  // namespace finretorno
