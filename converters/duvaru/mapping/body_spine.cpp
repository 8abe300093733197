// `luden`: one `uden` per EXPEDIENTE record of the group, with the expediente's `exp` and its property
// list `lelem`. The walk visits every "Repeated split" the syntax made (one per "@41#" section) and
// labels each expediente group before it looks up its record.

#include "converters/common/mapping/records/existence_pair.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Luden() {
    static const Step step = [] {
        return ElementBuilder(out(u"luden"), {
            RecordIterator(WalkExpedientes(), ElementBuilder(out(u"uden"), {
                Call(Exp()),
                Call(Lelem()),
            }), u"41 - EXPEDIENTE"),
        });
    }();
    return step;
}

// WalkElemv, then WalkElemr: `tint` is the expediente's, so a list holds only one of the two kinds.
const Step& Lelem() {
    static const Step step = [] {
        return ElementBuilder(out(u"lelem"), {
            FromRecord(kExpedienteGroup,
                RecordIterator(WalkElemv(), Has(bi(u"tr")),
                    FromRecord(kExpedienteRecord, Guard(Equals(expte(u"tint"), u"V"),
                        FromRecord(kBiRecord, ElementBuilder(out(u"elemv"), {
                            ElementBuilder(out(u"lbicenv"), {
                                Call(Bij()),
                            }),
                        })))),
                    kPropertyLabel)),
            FromRecord(kExpedienteGroup, Call(Elemr())),
        });
    }();
    return step;
}

const Step& Bij() {
    static const Step step = [] {
        return ElementBuilder(out(u"bij"), {
            Call(Bi()),
            Call(Mov()),
            Call(Lsf()),
            FromRecord(kBiPiece, ExistencePair(kLsiFound, ExistenceTest(WalkInitialSituations(), kLsiFound, kPropertyLabel), Call(Lsi()))),  // HasLsi
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
