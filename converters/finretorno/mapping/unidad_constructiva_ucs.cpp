// `ucs` of an UNIDAD CONSTRUCTIVA record: the identification `iducat`, the address `dt` when its
// province or municipality code is not zero or its street or place is named (all four are read, in
// this order, whichever decides), then the building and value data.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {
const DirFields kStreet{ucons(u"cv"),  ucons(u"tv"), ucons(u"nv"), ucons(u"pnp"), ucons(u"pl"),
                        ucons(u"snp"), ucons(u"sl"), ucons(u"km"), ucons(u"dne")};
}  // namespace

// clang-format off
const Step& MapUcsF() {
    static const Step step = [] {
        return ElementBuilder(out(u"ucs"), {
            ElementBuilder(out(u"iducat"), {
                ElementBuilder(out(u"ruc"), {
                    TextFieldReader(out(u"pc1"), ucons(u"pc1"), PaddedNC(7)),
                    TextFieldReader(out(u"pc2"), ucons(u"pc2"), PaddedNC(7)),
                    TextFieldReader(out(u"cuc"), ucons(u"cuc"), PaddedNC(4)),
                }),
                TextFieldReader(out(u"cn"), ucons(u"cluc"), u"NC"),
                ElementBuilder(out(u"locat"), {
                    LeafWriter(out(u"cd"), ucons(u"cd")),
                    LeafWriter(out(u"cmc"), ucons(u"cmc")),
                }),
            }),
            Guard(Not(All({Zero(ucons(u"cpine")), Zero(ucons(u"cmc2")), TextBlank(ucons(u"np")), TextBlank(ucons(u"nv"))})),
                ElementBuilder(out(u"dt"), {
                    ElementBuilder(out(u"loine"), {
                        LeafWriter(out(u"cp"), ucons(u"cpine")),
                        LeafWriter(out(u"cm"), ucons(u"cmine")),
                    }),
                    LeafWriter(out(u"cmc"), ucons(u"cmc2")),
                    TextFieldReader(out(u"np"), ucons(u"np"), PaddedNC(25)),
                    TextFieldReader(out(u"nm"), ucons(u"nm"), PaddedNC(40)),
                    TextFieldReader(out(u"nem"), ucons(u"nem")),
                    ElementBuilder(out(u"lourb"), {
                        Dir(kStreet, StreetCode::kAsItStands),
                    }),
                })),
            Call(MapDfucF()),
            Call(MapDvucF()),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
