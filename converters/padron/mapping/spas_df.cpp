// `df` of `spas`: the holder's domicile as the BIEN INMUEBLE record carries it, from `cprov` to
// `acorr`. `df` itself is always there; its blocks follow their guards.

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/spas_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

// clang-format off
const Step kSpasDf = ElementBuilder(out::df, {
    // loine: both codes present, and one zero code is enough to leave it out.
    GuardChain({ZeroLink(bi::cprov), ZeroLink(bi::cmine)},
        ElementBuilder(out::loine, {
            LeafWriter(out::cp, bi::cprov),
            LeafWriter(out::cm, bi::cmine),
        }),
        GuardCombine::kSkipWhenAny),
    NumericFieldReader(out::cmc, bi::cmc, u"0"),
    TextFieldReader(out::np, bi::npro),
    TextFieldReader(out::nm, bi::nmun),
    TextFieldReader(out::nem, bi::nem_2),
    TextFieldReader(bi::tv,                              // the dir test: a blank tv leaves the street out
        ElementBuilder(out::dir, {
            NumericFieldReader(out::cv, bi::cvp_1, u"0"),
            LeafWriter(out::tv, bi::tv),
            TextFieldReader(out::nv, bi::nv, PaddedNC(25)),
            NumericFieldReader(out::pnp, bi::pnp_1, u"0"),
            TextFieldReader(out::plp, bi::pl_1),
            NumericFieldReader(out::snp, bi::snp_1, u"0"),
            TextFieldReader(out::slp, bi::sl_1),
            ImpliedDecimalConversion(out::km, bi::km_1, 3, 2, u"000,00", DecimalVariant::kNotDefault),
            TextFieldReader(out::td, bi::dne_1),
        })),
    GuardChain({TextBlankLink(bi::bq_1), TextBlankLink(bi::es_1), TextBlankLink(bi::plan),
                TextBlankLink(bi::pu_1)},
        ElementBuilder(out::loint, {
            TextFieldReader(out::bq, bi::bq_1),
            TextFieldReader(out::es, bi::es_1),
            TextFieldReader(out::pt, bi::plan),
            TextFieldReader(out::pu, bi::pu_1),
        })),
    GuardChain({DefaultLink(bi::cpos_1, u"00000"), ZeroLink(bi::acorr)},
        ElementBuilder(out::pos, {
            TrimFieldReader(out::dp, bi::cpos_1, u"00000"),  // the postal text as the chain chose it
            NumericFieldReader(out::ac, bi::acorr, u"0"),
        })),
});
// clang-format on

}  // namespace padron
