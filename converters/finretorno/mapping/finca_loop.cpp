// `lelems` and the `elemsf` hub. Every FINCA group entered sets the label "11 - FINCA", whatever the
// expediente's branch; an `elemsf` is built for each FINCA record with `tr` of an expediente whose
// `tinter` is exactly "F".

#include "converters/common/mapping/records/existence_pair.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
const Step& Lelems() {
    static const Step step = [] {
        return ElementBuilder(out(u"lelems"), {
            FromRecord(kCurrentExpedienteGroup, Sequence({
                RecordIterator(WalkExpedienteFincas(), Has(fin(u"tr")),
                               FromRecord(kCurrentExpediente, Guard(Equals(expd(u"tinter"), u"F"), Call(MapElemsf()))),
                               u"11 - FINCA"),
                Call(WalkElemsr()),
            })),
        });
    }();
    return step;
}

const Step& MapElemsf() {
    static const Step step = [] {
        return FromRecord(kCurrentFincaGroup, ElementBuilder(out(u"elemsf"), {
            ExistencePair(kFincaExists, ExistenceTest(WalkGroupFinca(), kFincaExists), FromRecord(kCurrentFinca, Call(Fincacs()))),
            ExistencePair(kLsuelocsFExists, Call(HasLsuelocsF()), Call(MapLsuelocsF())),
            ExistencePair(kLuccsFExists, Call(HasLuccsF()), Call(MapLuccsF())),
            ExistencePair(kLbicsFExists, Call(HasLbicsF()), Call(MapLbicsF())),
            ExistencePair(kLconscsFExists, Call(HasLconscsF()), Call(MapLconscsF())),
            ExistencePair(kLsprcsFExists, Call(HasLsprcsF()), Call(MapLsprcsF())),
            ExistencePair(kLreparcsFExists, Call(HasLreparcsF()), Call(MapLreparcsF())),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
