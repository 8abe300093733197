// `lelems` and the `elemsf` hub. Every FINCA group entered sets the label "11 - FINCA", whatever the
// expediente's branch; an `elemsf` is built for each FINCA record with `tr` of an expediente whose
// `tinter` is exactly "F".

#include "converters/common/mapping/records/existence_pair.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
const Step kLelems = ElementBuilder(out(u"lelems"), {
    FromRecord(kCurrentExpedienteGroup, Sequence({
        RecordIterator(kWalkExpedienteFincas, Has(fin(u"tr")),
                       FromRecord(kCurrentExpediente, Guard(Equals(expd(u"tinter"), u"F"), Call(kMapElemsf))),
                       u"11 - FINCA"),
        Call(kWalkElemsr),
    })),
});

const Step kMapElemsf = FromRecord(kCurrentFincaGroup, ElementBuilder(out(u"elemsf"), {
    ExistencePair(kFincaExists, ExistenceTest(kWalkGroupFinca, kFincaExists), FromRecord(kCurrentFinca, Call(kFincacs))),
    ExistencePair(kLsuelocsFExists, Call(kHasLsuelocsF), Call(kMapLsuelocsF)),
    ExistencePair(kLuccsFExists, Call(kHasLuccsF), Call(kMapLuccsF)),
    ExistencePair(kLbicsFExists, Call(kHasLbicsF), Call(kMapLbicsF)),
    ExistencePair(kLconscsFExists, Call(kHasLconscsF), Call(kMapLconscsF)),
    ExistencePair(kLsprcsFExists, Call(kHasLsprcsF), Call(kMapLsprcsF)),
    ExistencePair(kLreparcsFExists, Call(kHasLreparcsF), Call(kMapLreparcsF)),
}));
// clang-format on

}  // namespace finretorno
