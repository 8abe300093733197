// `lelem`: the expediente's FINCA data, by its `tinter` ("V" one `elemv` per FINCA group, "F" one
// `elemf`, any other value the remaining branch); the three loops run for every expediente and their
// tests exclude each other. `elemv` then calls its lists in schema order, each list that has an
// existence test only when the test found a record.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& Lelem() {
    static const Step step = [] {
        return ElementBuilder(out(u"lelem"), {
            FromRecord(kCurrentExpedienteGroup, Sequence({
                Call(ElemvLoop()),
                Call(ElemfLoop()),
                Call(ElemrLoop()),
            })),
        });
    }();
    return step;
}

// The FINCA records that have `tr`, each with the EXPEDIENTE record's `tinter` compared exactly.
const Step& ElemvLoop() {
    static const Step step = [] {
        return RecordIterator(WalkFincaV(), Has(finca(u"tr")),
            FromRecord(kCurrentExpediente, Guard(Equals(expe(u"tinter"), u"V"), Call(Elemv()))));
    }();
    return step;
}

const Step& Elemv() {
    static const Step step = [] {
        return ElementBuilder(out(u"elemv"), {
            FromRecord(kCurrentFincaGroupV, Sequence({
                ExistenceTest(WalkFincaInGroup(), kFincaExistsV),                                // HasFincacev
                Guard(FlagIsSet(kFincaExistsV), FromRecord(kCurrentFincaV, Call(Fincacev()))),
                Call(Lsuelov()),
                Call(Lucv()),
                ExistenceTest(WalkBienInmuebleRecords(), kBienInmuebleExistsV),                  // HasLbicenv
                Guard(FlagIsSet(kBienInmuebleExistsV), Call(Lbicenv())),
                Call(Lconsv()),
                ExistenceTest(WalkCultivo(), kCultivoExistsV),                                   // HasLsprv
                Guard(FlagIsSet(kCultivoExistsV), Call(Lsprv())),
                ExistenceTest(WalkRepartoRecords(), kRepartoExistsV),                            // HasLreparv
                Guard(FlagIsSet(kRepartoExistsV), Call(Lreparv())),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
