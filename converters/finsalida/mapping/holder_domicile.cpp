// `df`: the domicile of a final-situation holder. Unlike a representative's, `loine` needs a province
// code, `dir` a street name that is not 25 blanks (zeros pass), and blank names are left out. The
// record's second `pl` field is the floor `pt`, its `pt` field the door `pu`.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
const Step& TitDf() {
    static const Step step = [] {
        return ElementBuilder(out(u"df"), {
            Guard(Not(PaddedBlank(sf(u"cpine"), 2)), LoineBlock(sf(u"cpine"), sf(u"cmine"))),       // GuardTitLoine
            TextFieldFilter(out(u"cmc"), sf(u"cmc (1)"), 3),
            TextFieldFilter(out(u"np"), sf(u"np"), 25),
            TextFieldFilter(out(u"nm"), sf(u"nm"), 40),
            TextFieldFilter(out(u"nem"), sf(u"nem"), 30),
            Guard(Not(Equals(sf(u"nv"), u"                         ")),                            // TestTitNv
                DirBlock({sf(u"tv"), sf(u"nv"), sf(u"pnp"), sf(u"pl"), sf(u"snp"), sf(u"sl"), sf(u"km"), sf(u"dne")},
                         NumericFieldReader(out(u"cv"), sf(u"cvp")))),
            Guard(Not(LointBlank(sf(u"bq"), sf(u"es"), sf(u"pl (1)"), sf(u"pt"))),                  // GuardTitLoint
                  Loint(sf(u"bq"), sf(u"es"), sf(u"pl (1)"), sf(u"pt"))),
            Guard(Not(Zero(sf(u"dpos"), u"00000")), ElementBuilder(out(u"pos"), {                    // GuardTitPos
                LeafWriter(out(u"dp"), sf(u"dpos")),
                NumericFieldReader(out(u"ac", Content::kString), sf(u"ac")),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
