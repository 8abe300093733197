// `rep`: a property's representative, with the identification `idr` and the domicile `df`, whose
// `loine` and `dir` are always written and whose names take their defaults when blank.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
const Step& Rep() {
    static const Step step = [] {
        return ElementBuilder(out(u"rep"), {
            ElementBuilder(out(u"idr"), {
                TextFieldReader(out(u"nif"), rep(u"nif"), u"000000000"),
                TextFieldReader(out(u"nom"), rep(u"nom"), PaddedNC(60)),
            }),
            ElementBuilder(out(u"df"), {
                LoineBlock(rep(u"cpine"), rep(u"cmine")),
                TrimFieldReader(out(u"cmc"), rep(u"cmc (1)"), u"0"),
                TextFieldReader(out(u"np"), rep(u"np"), PaddedNC(25)),
                TextFieldReader(out(u"nm"), rep(u"nm"), PaddedNC(40)),
                TextFieldFilter(out(u"nem"), rep(u"nem"), 30),
                DirBlock({rep(u"tvp"), rep(u"nvp"), rep(u"pnp"), rep(u"pl"), rep(u"snp"), rep(u"sl"), rep(u"km"), rep(u"dne")},
                         NumericFieldReader(out(u"cv"), rep(u"cvp"))),
                Guard(Not(LointBlank(rep(u"bq"), rep(u"es"), rep(u"plant"), rep(u"pu"))),        // GuardRepLoint
                      Loint(rep(u"bq"), rep(u"es"), rep(u"plant"), rep(u"pu"))),
                Guard(Not(Zero(rep(u"cpos"))), ElementBuilder(out(u"pos"), {                      // GuardRepPos
                    LeafWriter(out(u"dp"), rep(u"cpos")),
                    NumericFieldReader(out(u"ac", Content::kString), rep(u"ac")),
                })),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
