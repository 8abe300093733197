// `debi`: the BIEN INMUEBLE's economic data, only when one of its eight fields has content by its own test,
// and then exactly the children whose fields have. The amounts carry their two implied decimals as cut.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& Debi() {
    static const Step step = [] {
        return Guard(Not(All({Zero(bien(u"pvc")),
                                         TextBlank(bien(u"opv")),
                                         Zero(bien(u"pav")),
                                         Zero(bien(u"afv"), u"0000"),
                                         TextBlank(bien(u"itp")),
                                         TextBlank(bien(u"noedo")),
                                         TextBlank(bien(u"uso")),
                                         DecimalAtDefault(bien(u"cpt"), 3, 6, u"000,000000")})),
            ElementBuilder(out(u"debi"), {
                Guard(Not(Zero(bien(u"pvc"))),
                    ImpliedDecimalConversion(out(u"pvd"), bien(u"pvc"), 10, 2, u"0000000000,00", DecimalVariant::kAlways)),
                TextFieldReader(out(u"opvd"), bien(u"opv")),
                Guard(Not(Zero(bien(u"pav"))),
                    ImpliedDecimalConversion(out(u"pav"), bien(u"pav"), 10, 2, u"0000000000,00", DecimalVariant::kAlways)),
                NumericFieldReader(out(u"afv"), bien(u"afv"), u"0000", Writer::kYear),
                TextFieldReader(out(u"itp"), bien(u"itp")),
                TextFieldReader(out(u"noe"), bien(u"noedo")),
                TextFieldReader(out(u"uso"), bien(u"uso")),
                ImpliedDecimalConversion(out(u"cpt"), bien(u"cpt"), 3, 6, u"000,000000", DecimalVariant::kNotDefault),
            }));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
