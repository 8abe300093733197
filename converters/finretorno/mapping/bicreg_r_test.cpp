// `bicreg`: one per property of the FINCA group without expediente data, after every list of
// `elemsr`, with the property's location and its reference parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/lists_r_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::FincaRecord;
using testing::NoData;
using testing::RElement;
using testing::WithData;

// The property of blanks: `cd` and `cmc` are written even when blank, while `rcl` is missing
// because both `pc1` and `pc2` are blank.
constexpr char16_t kBlankBicreg[] =
    u"<bicreg><idreg><locat><cd>  </cd><cmc>   </cmc></locat></idreg></bicreg>";

// The filter the other way round: a property carrying expediente data gets none.
TEST(FinretornoBicreg, OnlyPropertiesWithoutExpedienteData) {
    // What counts as expediente data: a year of zeros or blanks does not, as it is read as a
    // number. Zeros in the movement type, the reference or the date do count, and so do date
    // fields left blank.
    const struct {
        const char* what;
        std::u16string property;
        bool bicreg;
    } cases[] = {
        {"no expediente data", NoData({{u"aeoa", u"0000"}}), true},
        {"a blank year", NoData(), true},
        {"blank date fields", WithData({}), false},
        {"a year", NoData({{u"aeoa", u"2006"}}), false},
        {"a movement type of zeros", NoData({{u"tegc", u"0000"}}), false},
        {"a reference of zeros", NoData({{u"reoa", u"00000000"}}), false},
        {"a date of zeros", NoData({{u"facaa", u"0000"}, {u"facmm", u"00"}, {u"facdd", u"00"}}), false},
    };
    for (const auto& c : cases) {
        // An absent element is expected as empty text, so one comparison covers both outcomes.
        EXPECT_EQ(RElement({FincaRecord(), c.property}, u"bicreg"), c.bicreg ? kBlankBicreg : u"") << c.what;
    }
}

TEST(FinretornoBicreg, AfterTheListsInPropertyOrder) {
    // The property with data sits between two without, and a REPARTO record comes before the last.
    // The expected elements are A and then C: the middle one is skipped, and the walk goes on past
    // the other record type.
    const std::u16string elemsr = RElement({FincaRecord(), NoData({{u"pc1", u"AAAAAAA"}}), WithData(),
                                            testing::Reparto(), NoData({{u"pc1", u"CCCCCCC"}})},
                                           u"elemsr");
    // Starts at the closing tag of `lreparcs`, so the check also shows that nothing stands between
    // that list and the first `bicreg`.
    const std::u16string tail =
        u"</lreparcs><bicreg><idreg><locat><cd>  </cd><cmc>   </cmc></locat><rcl>"
        u"<pc1>AAAAAAA</pc1><pc2>       </pc2></rcl></idreg></bicreg><bicreg><idreg>"
        u"<locat><cd>  </cd><cmc>   </cmc></locat><rcl><pc1>CCCCCCC</pc1>"
        u"<pc2>       </pc2></rcl></idreg></bicreg></elemsr>";
    // Just the end is compared, which keeps the contents of the lists before it out of this test.
    EXPECT_TRUE(elemsr.ends_with(tail)) << testing::Narrow(elemsr);
}

TEST(FinretornoBicreg, TheIdentification) {
    // The guard of `rcl` looks at `pc1` and `pc2` alone. With one of them given, the other is
    // written as 7 blanks; with neither, a charge 0012 and a control character K disappear
    // together with the element. A charge that is written keeps its leading zeros.
    const struct {
        const char* what;
        std::u16string property;
        std::u16string idreg;
    } cases[] = {
        {"every part given",
         NoData({{u"cd", u"28"},
                 {u"cmc", u"079"},
                 {u"pc1", u"1234567"},
                 {u"pc2", u"AB12345"},
                 {u"car", u"0012"},
                 {u"cc1", u"K"},
                 {u"cc2", u"L"}}),
         u"<idreg><locat><cd>28</cd><cmc>079</cmc></locat><rcl><pc1>1234567</pc1><pc2>AB12345</pc2>"
         u"<car>0012</car><cc1>K</cc1><cc2>L</cc2></rcl></idreg>"},
        // Zeros count as a reference part; a zero charge and zero control characters are left out.
        {"parts of zeros",
         NoData({{u"cd", u"00"},
                 {u"cmc", u"000"},
                 {u"pc1", u"0000000"},
                 {u"car", u"0000"},
                 {u"cc1", u"0"},
                 {u"cc2", u"0"}}),
         u"<idreg><locat><cd>00</cd><cmc>000</cmc></locat><rcl><pc1>0000000</pc1><pc2>       </pc2></rcl>"
         u"</idreg>"},
        {"only the second part", NoData({{u"pc2", u"AB12345"}, {u"cc2", u"L"}}),
         u"<idreg><locat><cd>  </cd><cmc>   </cmc></locat><rcl><pc1>       </pc1><pc2>AB12345</pc2>"
         u"<cc2>L</cc2></rcl></idreg>"},
        {"no reference parts", NoData({{u"car", u"0012"}, {u"cc1", u"K"}}),
         u"<idreg><locat><cd>  </cd><cmc>   </cmc></locat></idreg>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RElement({FincaRecord(), c.property}, u"idreg"), c.idreg) << c.what;
    }
}

// Every property is read, also after one with expediente data. Nothing here sets the record label; the
// FINCA label of the expediente's walk names the failure.
TEST(FinretornoBicreg, Failures) {
    // The two failures come from different places: the year fails in the filter, before any
    // element is built, while the charge is reached only because `pc1` is given and opens the
    // guard of `rcl`.
    const struct {
        const char* what;
        std::u16string property;
        std::u16string message;
    } cases[] = {
        {"a charge that is no number", NoData({{u"pc1", u"1234567"}, {u"car", u"12A"}}),
         u"'12A' could not be parsed as double"},
        {"a year that is no number", NoData({{u"aeoa", u"20A7"}}), u"'20A7' could not be parsed as double"},
    };
    for (const auto& c : cases) {
        // New for each case and declared outside the `try`, so that the label can still be read
        // after the throw and cannot stem from the case before.
        MappingObject mo;
        try {
            testing::MapLists(u"R", {FincaRecord(), WithData(), c.property}, mo);
            // Reached only if the mapping did not throw; without it a case that maps cleanly would
            // pass over the message check unnoticed.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
        EXPECT_EQ(mo.recordLabel, "11 - FINCA") << c.what;
    }
}

}  // namespace
}  // namespace finretorno
