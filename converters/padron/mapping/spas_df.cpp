// `df` of `spas`: the holder's domicile as the BIEN INMUEBLE record carries it, from `cprov` to
// `acorr`. `df` itself is always there; its blocks follow their guards.

#include "converters/padron/mapping/domicile_df.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/spas_steps.h"

namespace padron {

namespace bi = in::bi;

// clang-format off
const quorix::mapping::Step kSpasDf = DomicileDf({
    .cp = bi::cprov, .cm = bi::cmine, .cmc = bi::cmc, .np = bi::npro, .nm = bi::nmun, .nem = bi::nem_2,
    .tv = bi::tv, .cv = bi::cvp_1, .nv = bi::nv, .pnp = bi::pnp_1, .plp = bi::pl_1, .snp = bi::snp_1,
    .slp = bi::sl_1, .km = bi::km_1, .td = bi::dne_1,
    .bq = bi::bq_1, .es = bi::es_1, .pt = bi::plan, .pu = bi::pu_1,
    .dp = bi::cpos_1, .ac = bi::acorr,
});
// clang-format on

}  // namespace padron
