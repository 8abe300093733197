// `ludsa`: one `udsa` per FINCA record of the group, holding the finca's own data `fincacs` and the
// lists of the records of its group, in this order.

#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
const Step kLudsa = ElementBuilder(out(u"ludsa"), {
    RecordIterator(kWalkFinca, Call(kUdsa), u"11 - FINCA"),
});

const Step kUdsa = ElementBuilder(out(u"udsa"), {
    ElementBuilder(out(u"fincacs"), {
        ElementBuilder(out(u"fincas"), {
            Call(kFincaIdentification),
            Call(kFincaDt),
            Guard(Has(fin(u"ssr")), Call(kFincaPhysicalData)),
            Call(kFincaValues),
        }),
        ExpBlock(kFincaExp, ExpForm::kMovr2),
    }),
    FromRecord(kFincaGroup, Call(kLsuelocs)),
    FromRecord(kFincaGroup, Call(kLuccs)),
    Call(kLbics),
    FromRecord(kFincaGroup, Call(kLconscs)),
    FromRecord(kFincaGroup, Call(kLsprcs)),
    FromRecord(kFincaGroup, Call(kLreparcs)),
});
// clang-format on

}  // namespace finsalida
