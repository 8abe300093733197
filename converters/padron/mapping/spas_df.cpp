// `df` of `spas`: the holder's domicile as the BIEN INMUEBLE record carries it, from `cprov` to
// `acorr`. `df` itself is always there; its blocks follow their guards.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

// clang-format off
const quorix::mapping::Step& SpasDf() {
    static const quorix::mapping::Step step = [] {
        return DomicileDf({
            .cp = bi(u"cprov"), .cm = bi(u"cmine"), .cmc = bi(u"cmc"), .np = bi(u"npro"), .nm = bi(u"nmun"), .nem = bi(u"nem 2"),
            .tv = bi(u"tv"), .cv = bi(u"cvp (1)"), .nv = bi(u"nv"), .pnp = bi(u"pnp (1)"), .plp = bi(u"pl (1)"), .snp = bi(u"snp (1)"),
            .slp = bi(u"sl (1)"), .km = bi(u"km (1)"), .td = bi(u"dne (1)"),
            .bq = bi(u"bq (1)"), .es = bi(u"es (1)"), .pt = bi(u"plan"), .pu = bi(u"pu (1)"),
            .dp = bi(u"cpos (1)"), .ac = bi(u"acorr"),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
