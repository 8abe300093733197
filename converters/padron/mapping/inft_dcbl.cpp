// `inft` of a property: the value block `dcbl`, which hangs on `ivb` (blank or all zeros: no `dcbl`,
// whatever the other fields hold), then the holder data `spas`. Input: the BIEN INMUEBLE record.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

namespace {
constexpr char16_t kNoValue[] = u"0000000000,00";
}  // namespace

// clang-format off
const Step& Inft() {
    static const Step step = [] {
        return ElementBuilder(out(u"inft"), {
            Guard(Not(DecimalAtDefault(bi(u"ivb"), 10, 2, kNoValue)),                                   // dcbl guard
                ElementBuilder(out(u"dcbl"), {
                    ImpliedDecimalConversion(out(u"vb"), bi(u"ivb"), 10, 2, kNoValue, DecimalVariant::kNotDefault),
                    TextFieldReader(out(u"cvb"), bi(u"cpvb")),
                    NumericFieldReader(out(u"evcr"), bi(u"eeibi"), u"0000", Writer::kYear),
                    ImpliedDecimalConversion(out(u"vcr"), bi(u"vceei"), 10, 2, kNoValue, DecimalVariant::kNotDefault),
                    NumericFieldReader(out(u"ert"), bi(u"ert"), u"0000", Writer::kYear),
                    NumericFieldReader(out(u"erp"), bi(u"erp"), u"0000", Writer::kYear),
                    NumericFieldReader(out(u"per"), bi(u"per"), u"0", Writer::kLong),
                })),
            Call(Spas()),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
