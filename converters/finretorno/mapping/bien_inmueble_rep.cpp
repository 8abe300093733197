// `rep`, one per REPRESENTANTE record of a property's piece, last in its `bi`: the representative's
// identity and address, whose street `dir` is always written and whose postal block `pos` exists for
// a postal code that is not zero. The walk reads the piece from the branch's slot and, given a label,
// sets it at every node where it looks for representatives.

#include <utility>

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {
const DirFields kStreet{repr(u"cvp"), repr(u"tvp"), repr(u"nvp"), repr(u"pnp"), repr(u"pl"),
                        repr(u"snp"), repr(u"sl"),  repr(u"km"),  repr(u"dne")};
const LointFields kInterior{repr(u"bq"), repr(u"es"), repr(u"plant"), repr(u"pu")};
}  // namespace

// clang-format off
Step Rep(RecordSlot piece, std::u16string label) {
    return FromRecord(piece, RecordIterator(WalkPieceRepresentantes(),
        ElementBuilder(out(u"rep"), {
            ElementBuilder(out(u"idr"), {
                TextFieldReader(out(u"nif"), repr(u"nif"), u"000000000"),
                TextFieldReader(out(u"nom"), repr(u"nom"), PaddedNC(60)),
            }),
            ElementBuilder(out(u"df"), {
                ElementBuilder(out(u"loine"), {
                    LeafWriter(out(u"cp"), repr(u"cpine")),
                    LeafWriter(out(u"cm"), repr(u"cmine")),
                }),
                LeafWriter(out(u"cmc"), repr(u"cmc (1)")),
                TextFieldReader(out(u"np"), repr(u"np"), PaddedNC(25)),
                TextFieldReader(out(u"nm"), repr(u"nm"), PaddedNC(40)),
                TextFieldReader(out(u"nem"), repr(u"nem")),
                Dir(kStreet, StreetCode::kWhenNotZero),
                Loint(kInterior),
                Guard(Not(Zero(repr(u"cpos"))), ElementBuilder(out(u"pos"), {
                    LeafWriter(out(u"dp"), repr(u"cpos")),
                    NumericFieldReader(out(u"ac", Content::kString), repr(u"ac")),
                })),
            }),
        }),
        std::move(label)));
}
// clang-format on

const Step& MapRepF() {
    static const Step step = [] {
        return Rep(kCurrentBienInmuebleGroupF, u"RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)");
    }();
    return step;
}

}  // namespace finretorno
