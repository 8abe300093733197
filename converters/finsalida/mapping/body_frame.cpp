// `ludsa`: one `udsa` per FINCA record of the group, holding the finca's own data `fincacs` and the
// lists of the records of its group, in this order.

#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
const Step& Ludsa() {
    static const Step step = [] {
        return ElementBuilder(out(u"ludsa"), {
            RecordIterator(WalkFinca(), Call(Udsa()), u"11 - FINCA"),
        });
    }();
    return step;
}

const Step& Udsa() {
    static const Step step = [] {
        return ElementBuilder(out(u"udsa"), {
            ElementBuilder(out(u"fincacs"), {
                ElementBuilder(out(u"fincas"), {
                    Call(FincaIdentification()),
                    Call(FincaDt()),
                    Guard(Has(fin(u"ssr")), Call(FincaPhysicalData())),
                    Call(FincaValues()),
                }),
                ExpBlock(kFincaExp, ExpForm::kMovr2),
            }),
            FromRecord(kFincaGroup, Call(Lsuelocs())),
            FromRecord(kFincaGroup, Call(Luccs())),
            Call(Lbics()),
            FromRecord(kFincaGroup, Call(Lconscs())),
            FromRecord(kFincaGroup, Call(Lsprcs())),
            FromRecord(kFincaGroup, Call(Lreparcs())),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
