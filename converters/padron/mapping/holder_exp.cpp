// `exp` of a holder's `sft`: the expediente fields of the TITULAR record, from `texp` to `epc`. Unlike
// the property's `exp` it has no `cfpa` and ends with the year `eep`, always written. `bc` is not mapped.

#include "converters/padron/mapping/expediente_steps.h"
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
    ExpgBlock(tit::eeja, tit::rej, tit::ero),
    ExpecBlock(tit::eejec, tit::rejec, tit::cec),
    YearFieldReader(out::eep, tit::epc),                 // "0000" for a blank field
});
// clang-format on

}  // namespace padron
