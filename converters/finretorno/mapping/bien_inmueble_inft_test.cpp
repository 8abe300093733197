// The tax data `inft` of a BIEN INMUEBLE record: its seven-field guard, the leaves of `dcbl` each on
// its own field, failures.

#include <gtest/gtest.h>

#include <string>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Values;

// Returns the `inft` of the one property mapped, or an empty string when none of the guard's
// fields carries a value.
std::u16string Inft(Values values) {
    MappingObject mo;
    const std::u16string xml = testing::MapGroupText(
        testing::FExpediente({testing::FincaRecord(), testing::BienInmueble(values)}), mo);
    return testing::ElementText(xml, u"inft");
}

// One field with a value is enough to open the block, and the other leaves then stay out. A class
// of 0 counts as blank. The percentage is written as a number, so 05 becomes 5, while an amount is
// cut by position: 1234567890 fills the ten places before the comma and leaves nothing after it,
// giving `1234567890,`.
TEST(FinretornoBienInmuebleInft, TheGuardAndTheLeaves) {
    const struct {
        const char* what;
        Values fields;
        std::u16string inft;
    } cases[] = {
        {"a blank record", {}, u""},
        {"every field zero",
         {{u"imp", u"000000000000"},
          {u"vcibi", u"000000000000"},
          {u"atotal", u"0000"},
          {u"aibi", u"0000"},
          {u"aparc", u"0000"},
          {u"ptvr", u"00"},
          {u"pvb", u"0"}},
         u""},
        {"a percentage alone", {{u"ptvr", u"05"}}, u"<inft><dcbl><per>5</per></dcbl></inft>"},
        {"a class alone", {{u"pvb", u"V"}}, u"<inft><dcbl><cvb>V</cvb></dcbl></inft>"},
        {"a value, a year of zeros",
         {{u"vcibi", u"000000000123"}, {u"aibi", u"0000"}},
         u"<inft><dcbl><vcr>0000000001,23</vcr></dcbl></inft>"},
        {"an amount of ten digits",
         {{u"imp", u"1234567890"}},
         u"<inft><dcbl><vb>1234567890,</vb></dcbl></inft>"},
        {"all of them",
         {{u"imp", u"000000000123"},
          {u"pvb", u"M"},
          {u"aibi", u"1998"},
          {u"vcibi", u"000000045600"},
          {u"atotal", u"2001"},
          {u"aparc", u"2002"},
          {u"ptvr", u"12"}},
         u"<inft><dcbl><vb>0000000001,23</vb><cvb>M</cvb><evcr>1998</evcr><vcr>0000000456,00</vcr>"
         u"<ert>2001</ert><erp>2002</erp><per>12</per></dcbl></inft>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Inft(c.fields), c.inft) << c.what;
}

// A year of 199 passes the zero test as a number and fails only when written as a year, hence
// dateTime in its message. The percentage 1A fails although the class V alone is enough to open
// the block.
TEST(FinretornoBienInmuebleInft, FailuresCarryTheirMessages) {
    const struct {
        const char* what;
        Values fields;
        std::u16string message;
    } cases[] = {
        {"an amount of letters", {{u"imp", u"12A"}}, u"'12A' could not be parsed as double"},
        {"a last chain field of letters",
         {{u"pvb", u"V"}, {u"ptvr", u"1A"}},
         u"'1A' could not be parsed as double"},
        {"a year of three digits", {{u"aibi", u"199"}}, u"'199' could not be parsed as dateTime"},
    };
    // The text returned by a case is of no use here; what counts is that the call throws and which
    // message it carries.
    for (const auto& c : cases) {
        try {
            Inft(c.fields);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace finretorno
