// The SUELO, UNIDAD CONSTRUCTIVA and BIEN INMUEBLE lists of an `elemsf`: the tests on a FINCA group
// with the labels they leave, and the lists with one entry per record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/slot_store.h"
#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "platform/testing/files/test_files.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::Representante;
using testing::Suelo;
using testing::UnidadConstructiva;

using qx_testing::Count;

// Each test on the first FINCA group of an expediente. A test stores its label in every node where it
// looks for its records, whether it finds one or not; where the group has no such node, the label
// stays as it was ("11 - FINCA" here). Every property group holds an empty piece before its first
// property, which the test passes by.
TEST(FinretornoElemsfLists, TheTestsFindTheirRecordsAndLeaveTheirLabels) {
    const struct {
        const char* what;
        const quorix::mapping::Step* test;
        quorix::mapping::FlagSlot flag;
        std::vector<std::u16string> records;
        bool found;
        std::string label;
    } cases[] = {
        {"no SUELO", &HasLsuelocsF(), kLsuelocsFExists, {FincaRecord()}, false, "12 - SUELO"},
        {"a SUELO", &HasLsuelocsF(), kLsuelocsFExists, {FincaRecord(), Suelo()}, true, "12 - SUELO"},
        {"no UNIDAD CONSTRUCTIVA",
         &HasLuccsF(),
         kLuccsFExists,
         {FincaRecord(), Suelo()},
         false,
         "13 - UNIDAD CONSTRUCTIVA"},
        {"an UNIDAD CONSTRUCTIVA",
         &HasLuccsF(),
         kLuccsFExists,
         {FincaRecord(), UnidadConstructiva()},
         true,
         "13 - UNIDAD CONSTRUCTIVA"},
        {"no property group",
         &HasLbicsF(),
         kLbicsFExists,
         {FincaRecord(), UnidadConstructiva()},
         false,
         "11 - FINCA"},
        {"a property after the empty piece",
         &HasLbicsF(),
         kLbicsFExists,
         {FincaRecord(), BienInmueble(), Representante()},
         true,
         "RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)"},
    };
    for (const auto& c : cases) {
        FINRETORNO4::FINRETORNO4Document document;
        document.Parse(testing::FExpediente(c.records));
        const std::vector<quorix::text::CTextNode*> groups = testing::FincaGroups(&document.generator);
        ASSERT_EQ(groups.size(), 1u) << c.what;
        std::string label = "11 - FINCA";
        quorix::mapping::SlotStore state(kSlotCounts, label);
        quorix::mapping::RunStep(*c.test, groups.front(), state, nullptr);
        EXPECT_EQ(state.Flag(c.flag), c.found) << c.what;
        EXPECT_EQ(label, c.label) << c.what;
    }
}

// The lists stand in their order, each only where its FINCA group holds its records, with one entry
// per record; a group without list records has `fincacs` alone.
TEST(FinretornoElemsfLists, OneEntryPerRecordInTheGroupThatHoldsIt) {
    MappingObject mo;
    const std::u16string xml = testing::MapGroupText(
        testing::FExpediente({FincaRecord(), Suelo(), Suelo(), Suelo(), UnidadConstructiva(), BienInmueble(),
                              BienInmueble(), FincaRecord(), UnidadConstructiva(), FincaRecord()}),
        mo);
    std::vector<std::u16string> elemsf;
    for (size_t at = xml.find(u"<elemsf>"); at != std::u16string::npos; at = xml.find(u"<elemsf>", at + 1))
        elemsf.push_back(testing::ElementText(xml.substr(at), u"elemsf"));
    ASSERT_EQ(elemsf.size(), 3u);
    const struct {
        size_t suelocs, uccs, bij;
        std::vector<std::u16string> lists;  // in document order
    } expected[] = {
        {3, 1, 2, {u"<lsuelocs>", u"<luccs>", u"<lbics>"}},
        {0, 1, 0, {u"<luccs>"}},
        {0, 0, 0, {}},
    };
    for (size_t i = 0; i < elemsf.size(); ++i) {
        const std::u16string& e = elemsf[i];
        EXPECT_EQ(Count(e, u"<suelocs"), expected[i].suelocs) << i;
        EXPECT_EQ(Count(e, u"<uccs"), expected[i].uccs) << i;
        EXPECT_EQ(Count(e, u"<bij"), expected[i].bij) << i;
        size_t last = 0;
        for (const std::u16string& list : expected[i].lists) {
            const size_t at = e.find(list);
            EXPECT_NE(at, std::u16string::npos) << i << testing::Narrow(list);
            EXPECT_GE(at, last) << i << testing::Narrow(list);
            last = at;
        }
        for (std::u16string_view list : {u"<lsuelocs", u"<luccs", u"<lbics"})
            EXPECT_EQ(Count(e, list), Count(e, list) > 0 ? 1u : 0u) << i;
    }
}

}  // namespace
}  // namespace finretorno
