// `inft` of a property: the value block `dcbl`, which hangs on `ivb` (blank or all zeros: no `dcbl`,
// whatever the other fields hold), then the holder data `spas`. Input: the BIEN INMUEBLE record.

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"
#include "converters/padron/mapping/spas_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

namespace {
constexpr char16_t kNoValue[] = u"0000000000,00";
}  // namespace

// clang-format off
const Step kInft = ElementBuilder(out::inft, {
    ImpliedDecimalConversion(bi::ivb, 10, 2, kNoValue,                                       // dcbl guard
        ElementBuilder(out::dcbl, {
            ImpliedDecimalConversion(out::vb, bi::ivb, 10, 2, kNoValue, DecimalVariant::kNotDefault),
            TextFieldReader(out::cvb, bi::cpvb),
            NumericFieldReader(out::evcr, bi::eeibi, u"0000", Writer::kYear),
            ImpliedDecimalConversion(out::vcr, bi::vceei, 10, 2, kNoValue, DecimalVariant::kNotDefault),
            NumericFieldReader(out::ert, bi::ert, u"0000", Writer::kYear),
            NumericFieldReader(out::erp, bi::erp, u"0000", Writer::kYear),
            NumericFieldReader(out::per, bi::per, u"0", Writer::kLong),
        })),
    Call(kSpas),
});
// clang-format on

}  // namespace padron
