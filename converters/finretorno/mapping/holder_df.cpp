// `df`, the domicile of a holder of a property (a final-situation holder, a community of property):
// always there, with each sub-block only when its own fields are not all empty.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
Step HolderDf(const HolderDfFields& in) {
    return ElementBuilder(out(u"df"), {
        Guard(Not(All({Zero(in.cpine), Zero(in.cmine)})), ElementBuilder(out(u"loine"), {
            LeafWriter(out(u"cp"), in.cpine),
            LeafWriter(out(u"cm"), in.cmine),
        })),
        NumericFieldReader(out(u"cmc"), in.cmc),
        TextFieldReader(out(u"np"), in.np),
        TextFieldReader(out(u"nm"), in.nm),
        TextFieldReader(out(u"nem"), in.nem),
        Guard(Has(in.nv), Guard(Not(All({TextBlank(in.tv), TextBlank(in.nv)})),
            Dir(DirFields{in.cvp, in.tv, in.nv, in.pnp, in.pl, in.snp, in.sl, in.km, in.dne},
                StreetCode::kWhenNotZero))),
        Loint(LointFields{in.bq, in.es, in.plant, in.pt}),
        Guard(Not(Zero(in.dpos)), ElementBuilder(out(u"pos"), {
            LeafWriter(out(u"dp"), in.dpos),
            NumericFieldReader(out(u"ac", Content::kString), in.ac),
        })),
    });
}
// clang-format on

}  // namespace finretorno
