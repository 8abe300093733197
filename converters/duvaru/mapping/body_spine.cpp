// `luden`: one `uden` per EXPEDIENTE record of the group, with the expediente's `exp` and its property
// list `lelem`. The walk visits every "Repeated split" the syntax made (one per "@41#" section) and
// labels each expediente group before it looks up its record.

#include "converters/common/mapping/records/existence_pair.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step kLuden = ElementBuilder(out(u"luden"), {
    RecordIterator(kWalkExpedientes, ElementBuilder(out(u"uden"), {
        Call(kExp),
        Call(kLelem),
    }), u"41 - EXPEDIENTE"),
});

// WalkElemv, then WalkElemr: `tint` is the expediente's, so a list holds only one of the two kinds.
const Step kLelem = ElementBuilder(out(u"lelem"), {
    FromRecord(kExpedienteGroup,
        RecordIterator(kWalkElemv, Has(bi(u"tr")),
            FromRecord(kExpedienteRecord, Guard(Equals(expte(u"tint"), u"V"),
                FromRecord(kBiRecord, ElementBuilder(out(u"elemv"), {
                    ElementBuilder(out(u"lbicenv"), {
                        Call(kBij),
                    }),
                })))),
            kPropertyLabel)),
    FromRecord(kExpedienteGroup, Call(kElemr)),
});

const Step kBij = ElementBuilder(out(u"bij"), {
    Call(kBi),
    Call(kMov),
    Call(kLsf),
    FromRecord(kBiPiece, ExistencePair(kLsiFound, ExistenceTest(kWalkInitialSituations, kLsiFound, kPropertyLabel), Call(kLsi))),  // HasLsi
});
// clang-format on

}  // namespace duvaru
