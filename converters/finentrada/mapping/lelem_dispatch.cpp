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
const Step kLelem = ElementBuilder(out(u"lelem"), {
    FromRecord(kCurrentExpedienteGroup, Sequence({
        Call(kElemvLoop),
        Call(kElemfLoop),
        Call(kElemrLoop),
    })),
});

// The FINCA records that have `tr`, each with the EXPEDIENTE record's `tinter` compared exactly.
const Step kElemvLoop = RecordIterator(kWalkFincaV, Has(finca(u"tr")),
    FromRecord(kCurrentExpediente, Guard(Equals(expe(u"tinter"), u"V"), Call(kElemv))));

const Step kElemv = ElementBuilder(out(u"elemv"), {
    FromRecord(kCurrentFincaGroupV, Sequence({
        ExistenceTest(kWalkFincaInGroup, kFincaExistsV),                                // HasFincacev
        Guard(FlagIsSet(kFincaExistsV), FromRecord(kCurrentFincaV, Call(kFincacev))),
        Call(kLsuelov),
        Call(kLucv),
        ExistenceTest(kWalkBienInmuebleRecords, kBienInmuebleExistsV),                  // HasLbicenv
        Guard(FlagIsSet(kBienInmuebleExistsV), Call(kLbicenv)),
        Call(kLconsv),
        ExistenceTest(kWalkCultivo, kCultivoExistsV),                                   // HasLsprv
        Guard(FlagIsSet(kCultivoExistsV), Call(kLsprv)),
        ExistenceTest(kWalkRepartoRecords, kRepartoExistsV),                            // HasLreparv
        Guard(FlagIsSet(kRepartoExistsV), Call(kLreparv)),
    })),
});
// clang-format on

}  // namespace finentrada
