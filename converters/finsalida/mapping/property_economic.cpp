// `debi`, the economic data of a property. The amounts are cut from the field, not read as numbers:
// a zero literal shorter than the joined value (`pav`) leaves out only a blank field.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
const Step& Debi() {
    static const Step step = [] {
        return ElementBuilder(out(u"debi"), {
            ImpliedDecimalConversion(out(u"pvd"), bi(u"pvc"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
            TextFieldFilter(out(u"opvd"), bi(u"opv"), 1),
            ImpliedDecimalConversion(out(u"pav"), bi(u"pav"), 10, 2, u"000,00", DecimalVariant::kNotDefault),
            NumericFieldReader(out(u"afv"), bi(u"afv"), u"0000", Writer::kYear),
            TextFieldFilter(out(u"itp"), bi(u"itp"), 1),
            TrimFieldReader(out(u"noe"), bi(u"noedo")),
            TrimFieldReader(out(u"avc"), bi(u"evc"), u"0000", Writer::kYear),
            ImpliedDecimalConversion(out(u"vcat"), bi(u"vcat"), 10, 2, u"0,0", DecimalVariant::kAlways),
            ImpliedDecimalConversion(out(u"vcs"), bi(u"vcatsu"), 10, 12, u"0000000000,00", DecimalVariant::kNotDefault),
            ImpliedDecimalConversion(out(u"vcc"), bi(u"vcatcons"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
            ImpliedDecimalConversion(out(u"bl"), bi(u"bl"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
            TextFieldFilter(out(u"uso"), bi(u"uso"), 1),
            Guard(Not(PaddedBlank(bi(u"cbonif"), 1)), ElementBuilder(out(u"bru"), {             // GuardBru
                ImpliedDecimalConversion(out(u"bvc"), bi(u"bonif"), 10, 2, u"0,0", DecimalVariant::kAlways),
                LeafWriter(out(u"bcl"), bi(u"cbonif")),
            })),
            NumericFieldReader(out(u"sfc"), bi(u"supfc")),
            NumericFieldReader(out(u"sfs"), bi(u"supso")),
            ImpliedDecimalConversion(out(u"cpt"), bi(u"cpt"), 3, 6, u"000,000000", DecimalVariant::kNotDefault),
            NumericFieldReader(out(u"ant"), bi(u"ant"), u"0000", Writer::kYear),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
