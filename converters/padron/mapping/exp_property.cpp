// `exp` of a property: its expediente data as the BIEN INMUEBLE record carries it, from `cac` to
// `eoe`. `blanco` is not mapped.

#include "converters/padron/mapping/expediente_steps.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

// clang-format off
const Step kExp = ElementBuilder(out::exp, {
    TextFieldReader(out::cfpa, bi::cac),
    TextFieldReader(out::texp, bi::tex),
    DateAssembly(out::fac, bi::faa, bi::fam, bi::fad, DateVariant::kSuppressed),
    ExpgBlock(bi::eexp, bi::rexp, bi::ero),
    ExpecBlock(bi::eeo, bi::reo, bi::eoe),
});
// clang-format on

}  // namespace padron
