// `lors`, the second location form: built only when `cvp` is zero and `tvp` and `nvp` are blank, the
// exact opposite of the first form's guard, with one `lorus` block.

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"
#include "converters/padron/mapping/property_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

// clang-format off
const Step kLorus = ElementBuilder(out::lorus, {
    NumericFieldReader(out::cma, bi::cmo, u"0"),
    NumericFieldReader(out::czc, bi::czc, u"0"),
    ElementBuilder(out::cpp, {
        TrimFieldReader(out::cpo, bi::cpol, u"0"),
        TrimFieldReader(out::cpa, bi::cp_1, u"0"),
    }),
    TextFieldReader(out::npa, bi::npar),
});

const Step kGuardLors = GuardChain({ZeroLink(bi::cvp), TextBlankLink(bi::tvp), TextBlankLink(bi::nvp)},
    ElementBuilder(out::lors, {
        FromRecord(kCurrentProperty, Call(kLorus)),
    }),
    GuardCombine::kBuildWhenAll);
// clang-format on

}  // namespace padron
