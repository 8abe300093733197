// `spas`: the holder data that the BIEN INMUEBLE record itself carries, from `cder` to `nom (1)`.
// `cony` exists only for a `nom (1)` that is not blank (zeros count as blanks), whatever `nifc` holds.

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/spas_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

// clang-format off
const Step kSpas = ElementBuilder(out::spas, {
    ElementBuilder(out::drsp, {
        LeafWriter(out::dr, bi::cder),                   // no blank test: blanks stay
        LeafWriter(out::nt, bi::ntit, Writer::kLong),    // blanks read as 0
        LeafWriter(out::tt, bi::tt, Writer::kLong),
        TextFieldReader(out::ct, bi::ct),
    }),
    ElementBuilder(out::idps, {
        TextFieldReader(out::nif, bi::nif),
        NumericFieldReader(out::cii, bi::cii, u"0"),     // the field's own text, leading zeros kept
        TextFieldReader(out::nom, bi::nom, PaddedNC(60)),
    }),
    Call(kSpasDf),
    TextFieldReader(bi::nom_1,                           // the cony test
        ElementBuilder(out::cony, {
            TextFieldReader(out::nif, bi::nifc),
            LeafWriter(out::nom, bi::nom_1),
        })),
});
// clang-format on

}  // namespace padron
