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
const Step& HasLsuelocsR() {
    static const Step step = [] {
        return AlterationExistence(WalkGroupSuelosKeepingSplitR(), suelo(u"tr"), kSueloSplitR,
                                                       WalkSueloSplitBienesInmuebles(), kLsuelocsRExists);
    }();
    return step;
}
const Step& MapLsuelocsR() {
    static const Step step = [] {
        return ElementBuilder(out(u"lsuelocs"), {
            FromRecord(kCurrentFincaGroupR, RecordIterator(WalkGroupSuelos(), ElementBuilder(out(u"suelocs"), {
                Call(MapSuelosF()),
                Call(MapExpSuelocsF()),
            }))),
        });
    }();
    return step;
}

const Step& HasLuccsR() {
    static const Step step = [] {
        return AlterationExistence(WalkGroupUnidadesConstructivasKeepingSplitR(), ucons(u"tr"),
                                                    kUnidadConstructivaSplitR,
                                                    WalkUnidadConstructivaSplitBienesInmuebles(), kLuccsRExists);
    }();
    return step;
}
const Step& MapLuccsR() {
    static const Step step = [] {
        return ElementBuilder(out(u"luccs"), {
            FromRecord(kCurrentFincaGroupR, RecordIterator(WalkGroupUnidadesConstructivas(), ElementBuilder(out(u"uccs"), {
                Call(MapUcsF()),
                Call(MapExpUccsF()),
            }))),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
