// `lcbi`: one `cbi` per COMUNIDADES DE BIENES record of the property piece, with the community's
// identity and its address (the community's row of the address blocks). Input: the property piece.
// The label is the one the community test stored just before.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Lcbi() {
    static const Step step = [] {
        return ElementBuilder(out(u"lcbi"), {
            RecordIterator(WalkCommunities(), ElementBuilder(out(u"cbi"), {
                ElementBuilder(out(u"idcbf"), {
                    LeafWriter(out(u"nifcb"), cb(u"nif")),
                    LeafWriter(out(u"nomcb"), cb(u"denom")),
                }),
                Call(CommunityDf()),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
