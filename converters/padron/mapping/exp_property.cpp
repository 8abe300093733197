// `exp` of a property: its expediente data as the BIEN INMUEBLE record carries it, from `cac` to
// `eoe`. `blanco` is not mapped.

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
    NumericFieldReader(bi::eexp, u"0",
        ElementBuilder(out::expg, {
            YearFieldReader(out::aexpg, bi::eexp),
            TrimFieldReader(out::rexpg, bi::rexp, u"0"),
            TrimFieldReader(out::ero, bi::ero, u"0", Writer::kInt),
        })),
    NumericFieldReader(bi::eeo, u"0",
        ElementBuilder(out::expec, {
            YearFieldReader(out::aexpec, bi::eeo),
            ZeroBlankReader(out::rexpec, bi::reo),
            TrimFieldReader(out::eoa, bi::eoe, u"0"),
        })),
});
// clang-format on

}  // namespace padron
