// `df` of a holder's `tit`: the domicile fields of the TITULAR record.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

// clang-format off
const quorix::mapping::Step& TitularDf() {
    static const quorix::mapping::Step step = [] {
        return DomicileDf({
            .cp = tit(u"cp"), .cm = tit(u"cmi"), .cmc = tit(u"cmc"), .np = tit(u"np"), .nm = tit(u"nm"), .nem = tit(u"nem"),
            .tv = tit(u"tvp"), .cv = tit(u"cvp"), .nv = tit(u"nvp"), .pnp = tit(u"pnp"), .plp = tit(u"pl"), .snp = tit(u"snp"),
            .slp = tit(u"sl"), .km = tit(u"km"), .td = tit(u"dne"),
            .bq = tit(u"bq"), .es = tit(u"es"), .pt = tit(u"pt"), .pu = tit(u"pu"),
            .dp = tit(u"cpos"), .ac = tit(u"ac"),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
