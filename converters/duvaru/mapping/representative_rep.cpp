// `rep`: the property's representatives. Every leaf of `idr`, `loine`, `df` and `dir` walks all the
// piece's REPRESENTANTE records itself, so leaves of one kind stand together ("nif, nif, nom, nom");
// the address is the representative's row of the address blocks. Input: the property piece. The label
// is the one the representative test stored just before.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Rep() {
    static const Step step = [] {
        return ElementBuilder(out(u"rep"), {
            ElementBuilder(out(u"idr"), {
                RecordIterator(WalkRepresentatives(), LeafWriter(out(u"nif"), rep(u"nif"))),
                RecordIterator(WalkRepresentatives(), LeafWriter(out(u"nom"), rep(u"nom"))),
            }),
            Call(RepresentativeDf()),
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
