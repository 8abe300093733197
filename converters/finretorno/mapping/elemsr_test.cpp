// The "R" branch: an `elemsr` per FINCA record of an "R" expediente, its `fincacs` decided by the
// expediente-data test on the group's properties and built as the "F" branch builds it from the same
// fields, and failures reported under the FINCA label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::Values;

std::u16string Expediente(std::u16string_view tinter, const std::vector<std::u16string>& records) {
    std::vector<std::u16string> body = {testing::Expediente({{u"tinter", tinter}})};
    for (std::u16string& line : testing::Tagged(records)) body.push_back(std::move(line));
    return testing::GroupFile(body);
}
std::u16string Map(std::u16string_view tinter, const std::vector<std::u16string>& records,
                   MappingObject& mo) {
    return testing::MapGroupText(Expediente(tinter, records), mo);
}
std::u16string MapR(const std::vector<std::u16string>& records) {
    MappingObject mo;
    return Map(u"R", records, mo);
}

// A property without expediente data: blank `tegc` and `reoa`, zero `aeoa`, the date 0001-01-01.
std::u16string NoData(Values values = {}) {
    std::u16string record = BienInmueble(values);
    for (const auto& [field, text] : {std::pair<std::u16string_view, std::u16string_view>{u"aeoa", u"0000"},
                                      {u"facaa", u"0001"},
                                      {u"facmm", u"01"},
                                      {u"facdd", u"01"}}) {
        const std::u16string with = BienInmueble({{field, text}});
        for (size_t i = 0; i < record.size(); ++i) {
            if (with[i] != u' ' && record[i] == u' ') record[i] = with[i];
        }
    }
    return record;
}

TEST(FinretornoElemsr, TheExpedienteDataTest) {
    const struct {
        const char* what;
        std::u16string property;
        bool fincacs;
    } cases[] = {
        {"no expediente data", NoData(), false},
        {"blank date fields", BienInmueble({{u"aeoa", u"0000"}}), true},
        {"a movement type of zeros", NoData({{u"tegc", u"0000"}}), true},
        {"a reference of zeros", NoData({{u"reoa", u"00000000"}}), true},
        {"a year", NoData({{u"aeoa", u"2007"}}), true},
        {"a negative year above -1", NoData({{u"aeoa", u"-0.5"}}), false},
        {"another date", NoData({{u"facdd", u"02"}}), true},
    };
    for (const auto& c : cases) {
        const std::u16string xml = MapR({FincaRecord(), c.property});
        const std::u16string elemsr = testing::ElementText(xml, u"elemsr");
        EXPECT_EQ(elemsr.find(u"<fincacs>") != std::u16string::npos, c.fincacs) << c.what;
        if (!c.fincacs) {
            // Only the property's identification, as a property without expediente data.
            EXPECT_EQ(
                elemsr,
                u"<elemsr><bicreg><idreg><locat><cd>  </cd><cmc>   </cmc></locat></idreg></bicreg></elemsr>")
                << c.what;
        }
    }
    // A group without properties: an empty `elemsr`. The first property with data decides `fincacs`;
    // the BIEN INMUEBLE list then reads every property's year, so a later one that is no number fails.
    EXPECT_EQ(testing::ElementText(MapR({FincaRecord()}), u"elemsr"), u"<elemsr/>");
    EXPECT_NE(MapR({FincaRecord(), NoData(), BienInmueble({{u"aeoa", u"2007"}})}).find(u"<fincacs>"),
              std::u16string::npos);
    EXPECT_THROW(
        MapR({FincaRecord(), NoData(), BienInmueble({{u"aeoa", u"2007"}}), BienInmueble({{u"aeoa", u"X"}})}),
        quorix::StringParseException);
}

TEST(FinretornoElemsr, TheFincaDataOfBothBranches) {
    // The same FINCA record in an "F" and in an "R" expediente gives the same `fincacs`.
    const std::u16string finca = FincaRecord({{u"bice", u"BI"},
                                              {u"pcat1", u"1234567"},
                                              {u"pcat2", u"AB12345"},
                                              {u"cd", u"28"},
                                              {u"cm", u"079"},
                                              {u"cpine", u"00"},
                                              {u"cmine", u"000"},
                                              {u"np", u"MADRID"},
                                              {u"tv", u"CL"},
                                              {u"nvp", u"MAYOR"},
                                              {u"km", u"5"},
                                              {u"ssr", u"0000150"},
                                              {u"coorx", u"12345"},
                                              {u"apv", u"2007"},
                                              {u"tegc", u"ALTA"},
                                              {u"movb", u"B"}});
    const std::u16string property = BienInmueble({{u"aeoa", u"2007"}});
    MappingObject f;
    MappingObject r;
    const std::u16string fFincacs = testing::ElementText(Map(u"F", {finca, property}, f), u"fincacs");
    const std::u16string rXml = Map(u"R", {finca, property}, r);
    ASSERT_NE(fFincacs, u"");
    EXPECT_EQ(testing::ElementText(rXml, u"fincacs"), fFincacs);
    EXPECT_EQ(rXml.find(u"<elemsf"), std::u16string::npos);
    EXPECT_NE(fFincacs.find(u"<km>5,</km>"), std::u16string::npos);
    // Two FINCA groups: one `elemsr` each, in order.
    const std::u16string two = MapR(
        {FincaRecord({{u"pcat1", u"AAAAAAA"}}), property, FincaRecord({{u"pcat1", u"BBBBBBB"}}), property});
    EXPECT_LT(two.find(u"<elemsr><fincacs><fincas><idfcat><pc><pc1>AAAAAAA"),
              two.find(u"<elemsr><fincacs><fincas><idfcat><pc><pc1>BBBBBBB"));
}

TEST(FinretornoElemsr, FailuresUnderTheFincaLabel) {
    const struct {
        const char* what;
        std::vector<std::u16string> records;
    } cases[] = {
        {"a property's year that is no number", {FincaRecord(), BienInmueble({{u"aeoa", u"20A7"}})}},
        {"a FINCA date out of range",
         {FincaRecord({{u"facaa", u"2007"}, {u"facmm", u"13"}, {u"facdd", u"01"}}),
          BienInmueble({{u"aeoa", u"2007"}})}},
    };
    for (const auto& c : cases) {
        MappingObject mo;
        EXPECT_THROW(Map(u"R", c.records, mo), quorix::Exception) << c.what;
        EXPECT_EQ(mo.recordLabel, "11 - FINCA") << c.what;
    }
}

}  // namespace
}  // namespace finretorno
