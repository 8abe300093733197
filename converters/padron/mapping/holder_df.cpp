// `df` of a holder's `tit`: the domicile fields of the TITULAR record.

#include "converters/padron/mapping/domicile_df.h"
#include "converters/padron/mapping/holder_steps.h"
#include "converters/padron/mapping/padron_input_schema.h"

namespace padron {

namespace tit = in::tit;

// clang-format off
const quorix::mapping::Step kTitularDf = DomicileDf({
    .cp = tit::cp, .cm = tit::cmi, .cmc = tit::cmc, .np = tit::np, .nm = tit::nm, .nem = tit::nem,
    .tv = tit::tvp, .cv = tit::cvp, .nv = tit::nvp, .pnp = tit::pnp, .plp = tit::pl, .snp = tit::snp,
    .slp = tit::sl, .km = tit::km, .td = tit::dne,
    .bq = tit::bq, .es = tit::es, .pt = tit::pt, .pu = tit::pu,
    .dp = tit::cpos, .ac = tit::ac,
});
// clang-format on

}  // namespace padron
