// `dt`: the property's location. `locs` holds exactly one form: `lous` unless `cvp` is zero and `tvp`
// and `nvp` are blank, `lors` (location_lors.cpp) exactly then.

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"
#include "converters/padron/mapping/property_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

namespace {

// clang-format off
// Table 2: `lourb`, then `lorus` when `cpol` is not zero.
const Step kLous = ElementBuilder(out::lous, {
    ElementBuilder(out::lourb, {
        ElementBuilder(out::dir, {
            TrimFieldReader(out::cv, bi::cvp, u"0"),
            TextFieldReader(out::tv, bi::tvp, PaddedNC(5)),
            TextFieldReader(out::nv, bi::nvp, PaddedNC(25)),
            NumericFieldReader(out::pnp, bi::pnp, u"0"),
            TextFieldReader(out::plp, bi::pl),
            NumericFieldReader(out::snp, bi::snp, u"0"),
            TextFieldReader(out::slp, bi::sl),
            ImpliedDecimalConversion(out::km, bi::km, 3, 2, u"000,00", DecimalVariant::kNotDefault),
            TextFieldReader(out::td, bi::dne),
        }),
        GuardChain({TextBlankLink(bi::bq), TextBlankLink(bi::es), TextBlankLink(bi::pla), TextBlankLink(bi::pu)},
            ElementBuilder(out::loint, {
                TextFieldReader(out::bq, bi::bq),
                TextFieldReader(out::es, bi::es),
                TextFieldReader(out::pt, bi::pla),
                TextFieldReader(out::pu, bi::pu),
            })),
        NumericFieldReader(out::dp, bi::cpos, u"0"),
        TextFieldReader(out::dm, bi::dm),
    }),
    NumericFieldReader(bi::cpol, u"0", Call(kLorus)),
});
// clang-format on

}  // namespace

// clang-format off
// Table 1.
const Step kDt = ElementBuilder(out::dt, {
    ElementBuilder(out::loine, {
        LeafWriter(out::cp, bi::cp),
        LeafWriter(out::cm, bi::cmi),
    }),
    LeafWriter(out::cmc, bi::cm_1),
    TextFieldReader(out::np, bi::np, PaddedNC(25)),
    TextFieldReader(out::nm, bi::nm, PaddedNC(40)),
    TextFieldReader(out::nem, bi::nem),
    ElementBuilder(out::locs, {
        GuardChain({ZeroLink(bi::cvp), TextBlankLink(bi::tvp), TextBlankLink(bi::nvp)},   // GuardLous
            FromRecord(kCurrentProperty, Call(kLous))),
        Call(kGuardLors),
    }),
});
// clang-format on

}  // namespace padron
