// The SUELO and UNIDAD CONSTRUCTIVA lists of an `elemsr`. Each exists when the group holds a record of
// its kind with `tr` and a property of the group carries expediente data; it then holds every record of
// its kind. An entry's content and its movr2 `exp` are those of the "F" branch's entry, built from the
// same fields by the same rules. No step labels.

#include "converters/common/mapping/flag_condition.h"
#include "converters/common/mapping/raise_flag.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

// Every record with `tr` reached by `records` starts the walk to the group's properties again from the
// "Split once" that holds it (kept in `split`); the first property that carries expediente data raises
// `flag`, and from then on nothing more is read.
// clang-format off
Step AlterationExistence(const Walk& records, const quorix::MemberInfo& tr, RecordSlot split,
                         const Walk& properties, FlagSlot flag) {
    const Cond open = Not(FlagIsSet(flag));
    return RecordIterator(records, Has(tr), Guard(open, FromRecord(split, RecordIterator(properties,
        Guard(open, Guard(CarriesExpedienteData(), RaiseFlag(flag)))))));
}
// clang-format on

}  // namespace

Step MovementExpR(const MovementFields& in) {
    return MovementExp(in, MovementForm::kMovr2);
}

// clang-format off
const Step kHasLsuelocsR = AlterationExistence(kWalkGroupSuelosKeepingSplitR, suelo(u"tr"), kSueloSplitR,
                                               kWalkSueloSplitBienesInmuebles, kLsuelocsRExists);
const Step kMapLsuelocsR = ElementBuilder(out(u"lsuelocs"), {
    FromRecord(kCurrentFincaGroupR, RecordIterator(kWalkGroupSuelos, ElementBuilder(out(u"suelocs"), {
        Call(kMapSuelosF),
        Call(kMapExpSuelocsF),
    }))),
});

const Step kHasLuccsR = AlterationExistence(kWalkGroupUnidadesConstructivasKeepingSplitR, ucons(u"tr"),
                                            kUnidadConstructivaSplitR,
                                            kWalkUnidadConstructivaSplitBienesInmuebles, kLuccsRExists);
const Step kMapLuccsR = ElementBuilder(out(u"luccs"), {
    FromRecord(kCurrentFincaGroupR, RecordIterator(kWalkGroupUnidadesConstructivas, ElementBuilder(out(u"uccs"), {
        Call(kMapUcsF),
        Call(kMapExpUccsF),
    }))),
});
// clang-format on

}  // namespace finretorno
