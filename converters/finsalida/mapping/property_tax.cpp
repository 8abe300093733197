// `inft`, the tax data of a property: only for an amount `imp` that is neither blank nor all zeros,
// whatever its other tax fields hold. `vb` is the amount as cut.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
const Step& Inft() {
    static const Step step = [] {
        return Guard(Not(DecimalAtDefault(bi(u"imp"), 10, 2, u"0000000000,00")),    // MapImp
            ElementBuilder(out(u"inft"), {
                ElementBuilder(out(u"dcbl"), {
                    ImpliedDecimalConversion(out(u"vb"), bi(u"imp"), 10, 2, u"0000000000,00", DecimalVariant::kAlways),
                    TextFieldFilter(out(u"cvb"), bi(u"pvb"), 1),
                    NumericFieldReader(out(u"evcr"), bi(u"eibi"), u"0000", Writer::kYear),
                    ImpliedDecimalConversion(out(u"vcr"), bi(u"vcat ibi"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
                    NumericFieldReader(out(u"ert"), bi(u"erct"), u"0000", Writer::kYear),
                    NumericFieldReader(out(u"erp"), bi(u"ercp"), u"0000", Writer::kYear),
                    NumericFieldReader(out(u"per"), bi(u"pt"), u"0", Writer::kLong),
                }),
            }));
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
