// The SUELO and UNIDAD CONSTRUCTIVA lists of an `elemsr`. Each exists when the group holds a record of
// its kind with `tr` and a property of the group carries expediente data; it then holds every record of
// its kind. An entry's content and its movr2 `exp` are those of the "F" branch's entry, built from the
// same fields by the same rules. No step labels.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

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
