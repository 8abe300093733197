// `exp` of a holder's `sft`: the expediente fields of the TITULAR record, from `texp` to `epc`. Unlike
// the property's `exp` it has no `cfpa` and ends with the year `eep`, always written. `bc` is not mapped.

#include "converters/padron/mapping/holder_steps.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"

namespace padron {

using namespace quorix::mapping;
namespace tit = in::tit;

// clang-format off
const Step kTitularExp = ElementBuilder(out::exp, {
    TextFieldReader(out::texp, tit::texp),
    DateAssembly(out::fac, tit::faja, tit::fajm, tit::fajd, DateVariant::kSuppressed),
    NumericFieldReader(tit::eeja, u"0",
        ElementBuilder(out::expg, {
            YearFieldReader(out::aexpg, tit::eeja),
            TrimFieldReader(out::rexpg, tit::rej, u"0"),
            TrimFieldReader(out::ero, tit::ero, u"0", Writer::kInt),
        })),
    NumericFieldReader(tit::eejec, u"0",
        ElementBuilder(out::expec, {
            YearFieldReader(out::aexpec, tit::eejec),
            ZeroBlankReader(out::rexpec, tit::rejec),
            TrimFieldReader(out::eoa, tit::cec, u"0"),
        })),
    YearFieldReader(out::eep, tit::epc),                 // "0000" for a blank field
});
// clang-format on

}  // namespace padron
