// The expediente block `exp` in each of the ten records that carry it, with the field names of each
// and its form: the property's `movr` always writes the type and the date, every other `movr2`
// leaves out a blank type and the default date.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "converters/finsalida/mapping/finsalida_mapping_test_support.h"

namespace finsalida {
namespace {

using quorix::layout::RecordLayout;
using testing::Blanks;
using testing::Line;

// Writes `value` into the line at the field's columns.
void Put(std::u16string& line, const RecordLayout& layout, std::u16string_view field,
         std::u16string_view value) {
    size_t column = 0;
    for (const quorix::layout::FieldRow& row : layout.fields) {
        if (row.name == field) {
            line.replace(column, value.size(), value);
            return;
        }
        column += static_cast<size_t>(row.width);
    }
    ADD_FAILURE() << "no field " << testing::Narrow(field);
}

// The names of the block's ten fields in one record, in the order type, year, month, day, first
// expediente (year, reference, code), second expediente (year, reference, code).
using Names = std::array<std::u16string_view, 10>;

struct Instance {
    const char* what;
    const RecordLayout* layout;
    std::u16string_view type;
    Names names;
    bool movr;
};

const Instance kInstances[] = {
    {"FINCA",
     &FINSALIDA4::kFinca,
     u"11",
     {u"tipex", u"faca", u"facm", u"facd", u"eeo", u"reo", u"ero", u"eeoec", u"reoec", u"cec"},
     false},
    {"SUELO",
     &FINSALIDA4::kSuelo,
     u"12",
     {u"tipex", u"faca", u"facm", u"facd", u"eeg", u"reo", u"ero", u"eeoec (1)", u"reoec", u"ecoe"},
     false},
    {"UNIDAD CONSTRUCTIVA",
     &FINSALIDA4::kUnidadConstructiva,
     u"13",
     {u"tipex", u"faca", u"facm", u"facd", u"eeo", u"reo", u"ero", u"eeec", u"reec", u"cecoe"},
     false},
    {"BIEN INMUEBLE",
     &FINSALIDA4::kBienInmueble,
     u"15",
     {u"texp", u"faca", u"facm", u"facd", u"eexpc", u"rexp", u"ero", u"eec", u"rec", u"cec"},
     true},
    {"final situation",
     &FINSALIDA4::kSituacionFinal,
     u"46",
     {u"tipex", u"faca", u"facm", u"facd", u"eexpc", u"rexpg", u"cer", u"eexpec", u"rexpec", u"cec"},
     false},
    {"CONSTRUCCION",
     &FINSALIDA4::kConstruccion,
     u"14",
     {u"tipex", u"faca", u"facm", u"facd", u"eeo", u"reo", u"ero", u"eeoec", u"reoec", u"cecoe"},
     false},
    {"CULTIVO",
     &FINSALIDA4::kCultivo,
     u"17",
     {u"tipex", u"faca", u"facm", u"facd", u"eeo (1)", u"reo(1)", u"ero", u"eec", u"reec", u"ecoe"},
     false},
    {"piece of lerep, irepc",
     &FINSALIDA4::kPorcentajesReparto,
     u"irepc",
     {u"tipex", u"faca", u"facam", u"facd", u"eeg", u"reg", u"ero", u"eeec", u"reec", u"ceco"},
     false},
    {"piece of lerep, irepl",
     &FINSALIDA4::kPorcentajesReparto,
     u"irepl",
     {u"tipex", u"faca", u"facam", u"facd", u"eeg", u"reg", u"ero", u"eeec", u"reec", u"ceco"},
     false},
    {"piece of lcrep",
     &FINSALIDA4::kPorcentajesReparto,
     u"lcrep",
     {u"tipex", u"faca", u"facam", u"facd", u"eeg", u"reg", u"ero", u"eeec", u"reec", u"ceco"},
     false},
};

// The `exp` of the instance's record, its ten fields holding `values`.
std::u16string MapExp(const Instance& instance, const std::array<std::u16string_view, 10>& values) {
    std::u16string record = instance.layout == &FINSALIDA4::kPorcentajesReparto
                                ? Line(*instance.layout, {}, 59)
                                : Line(*instance.layout, {{u"tr", instance.type}});
    for (size_t i = 0; i < values.size(); ++i) Put(record, *instance.layout, instance.names[i], values[i]);
    const std::u16string finca = Line(FINSALIDA4::kFinca, {{u"tr", u"11"}});
    std::vector<std::u16string> source;
    std::u16string_view container;
    if (instance.layout == &FINSALIDA4::kFinca) {
        source = {record};
        container = u"fincacs";
    } else if (instance.layout == &FINSALIDA4::kSituacionFinal) {
        source = {finca, Line(FINSALIDA4::kBienInmueble, {{u"tr", u"15"}}), record};
        container = u"sft";
    } else if (instance.layout == &FINSALIDA4::kPorcentajesReparto) {
        // A construction whose `cmr` chooses the pass, and a REPARTO line with this one piece.
        const bool lcrep = instance.type == u"lcrep";
        std::u16string reparto = Line(FINSALIDA4::kReparto,
                                      {{u"tr", u"16"}, {u"noec", u"0001"}, {u"ccat", lcrep ? u"AB" : u"  "}});
        reparto.replace(54, record.size(), record);
        source = {
            finca,
            Line(FINSALIDA4::kConstruccion,
                 {{u"tr", u"14"}, {u"noec", u"0001"}, {u"cmr", instance.type == u"irepl" ? u"AL1" : u"AB1"}}),
            reparto};
        container = instance.type == u"irepl" ? u"irepl" : u"irepc";
    } else {
        source = {finca, record};
        container = instance.layout == &FINSALIDA4::kSuelo                ? u"suelocs"
                    : instance.layout == &FINSALIDA4::kUnidadConstructiva ? u"uccs"
                    : instance.layout == &FINSALIDA4::kBienInmueble       ? u"bij"
                    : instance.layout == &FINSALIDA4::kConstruccion       ? u"conscs"
                                                                          : u"sprcs";
    }
    MappingObject mo;
    const std::u16string text = testing::MapGroup(source, mo);
    // The property's `exp` follows its `bi`, whose own blocks hold no `exp`.
    return testing::Element(testing::Element(text, container), u"exp");
}

TEST(ExpedientMapping, EveryInstanceReadsItsOwnFields) {
    const std::u16string full =
        u"<exp><texp>1000</texp><fac>2006-07-15</fac><expg><aexpg>2004</aexpg><rexpg>00012345</"
        u"rexpg><ero>95</ero>"
        u"</expg><expec><aexpec>2005</aexpec><rexpec>        12345</rexpec><eoa>012</eoa></expec></exp>";
    for (const Instance& instance : kInstances) {
        SCOPED_TRACE(instance.what);
        EXPECT_EQ(MapExp(instance, {u"1000", u"2006", u"07", u"15", u"2004", u"00012345", u"095", u"2005",
                                    u"0000000012345", u"012"}),
                  full);
    }
}

TEST(ExpedientMapping, BlankFieldsByForm) {
    for (const Instance& instance : kInstances) {
        SCOPED_TRACE(instance.what);
        // Blank or zero type and year; the month and day are not read then.
        EXPECT_EQ(
            MapExp(instance, {u"0000", u"0000", u"13", u"99", u"0000", u"XX", u"XX", u"    ", u"", u""}),
            instance.movr ? u"<exp><texp>NC  </texp><fac>0001-01-01</fac></exp>" : u"<exp/>");
        // The first of January of year one is the default date too; a type of two zeros is stored as
        // "00": zero-blank for `movr`, not four blanks for `movr2`.
        EXPECT_EQ(MapExp(instance, {u"00", u"0001", u"01", u"01", u"", u"", u"", u"", u"", u""}),
                  instance.movr ? u"<exp><texp>NC  </texp><fac>0001-01-01</fac></exp>"
                                : u"<exp><texp>00</texp></exp>");
        // A reference and a code of blanks inside the expedientes.
        EXPECT_EQ(
            MapExp(instance, {u"", u"", u"", u"", u"2004", u"", u"", u"2005", u"", u""}),
            std::u16string(instance.movr ? u"<exp><texp>NC  </texp><fac>0001-01-01</fac>" : u"<exp>") +
                u"<expg><aexpg>2004</aexpg><rexpg>0</rexpg><ero>0</ero></expg><expec><aexpec>2005</aexpec>"
                u"<rexpec>" +
                Blanks(13) + u"</rexpec><eoa>0</eoa></expec></exp>");
    }
}

}  // namespace
}  // namespace finsalida
