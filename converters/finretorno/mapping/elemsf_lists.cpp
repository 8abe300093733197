// The SUELO, UNIDAD CONSTRUCTIVA and BIEN INMUEBLE lists of an `elemsf`. Each test stores its record
// label on entering every node whose records it looks for, also when it finds none, and stops at the
// first record; a BIEN INMUEBLE counts only with its `tr`. The builders visit every record.

#include "converters/common/mapping/records/record_existence.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {
constexpr char16_t kSueloLabel[] = u"12 - SUELO";
constexpr char16_t kUnidadConstructivaLabel[] = u"13 - UNIDAD CONSTRUCTIVA";
constexpr char16_t kBienInmuebleLabel[] = u"RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)";
}  // namespace

// clang-format off
const Step& HasLsuelocsF() {
    static const Step step = [] {
        return ExistenceTest(WalkGroupSuelos(), kLsuelocsFExists, kSueloLabel);
    }();
    return step;
}
const Step& MapLsuelocsF() {
    static const Step step = [] {
        return ElementBuilder(out(u"lsuelocs"), {
            FromRecord(kCurrentFincaGroup, RecordIterator(WalkGroupSuelos(), ElementBuilder(out(u"suelocs"), {
                Call(MapSuelosF()),
                Call(MapExpSuelocsF()),
            }))),
        });
    }();
    return step;
}

const Step& HasLuccsF() {
    static const Step step = [] {
        return ExistenceTest(WalkGroupUnidadesConstructivas(), kLuccsFExists, kUnidadConstructivaLabel);
    }();
    return step;
}
const Step& MapLuccsF() {
    static const Step step = [] {
        return ElementBuilder(out(u"luccs"), {
            FromRecord(kCurrentFincaGroup, RecordIterator(WalkGroupUnidadesConstructivas(), ElementBuilder(out(u"uccs"), {
                Call(MapUcsF()),
                Call(MapExpUccsF()),
            }))),
        });
    }();
    return step;
}

const Step& HasLbicsF() {
    static const Step step = [] {
        return ExistenceTest(WalkGroupBienesInmuebles(), bien(u"tr"), kLbicsFExists, kBienInmuebleLabel);
    }();
    return step;
}
const Step& MapLbicsF() {
    static const Step step = [] {
        return ElementBuilder(out(u"lbics"), {
            FromRecord(kCurrentFincaGroup, RecordIterator(WalkGroupBienesInmueblesKeepingPiece(), Call(MapBijF()))),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
