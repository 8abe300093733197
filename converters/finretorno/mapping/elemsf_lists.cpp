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
const Step kHasLsuelocsF = ExistenceTest(kWalkGroupSuelos, kLsuelocsFExists, kSueloLabel);
const Step kMapLsuelocsF = ElementBuilder(out(u"lsuelocs"), {
    FromRecord(kCurrentFincaGroup, RecordIterator(kWalkGroupSuelos, ElementBuilder(out(u"suelocs"), {
        Call(kMapSuelosF),
        Call(kMapExpSuelocsF),
    }))),
});

const Step kHasLuccsF =
    ExistenceTest(kWalkGroupUnidadesConstructivas, kLuccsFExists, kUnidadConstructivaLabel);
const Step kMapLuccsF = ElementBuilder(out(u"luccs"), {
    FromRecord(kCurrentFincaGroup, RecordIterator(kWalkGroupUnidadesConstructivas, ElementBuilder(out(u"uccs"), {
        Call(kMapUcsF),
        Call(kMapExpUccsF),
    }))),
});

const Step kHasLbicsF =
    ExistenceTest(kWalkGroupBienesInmuebles, bien(u"tr"), kLbicsFExists, kBienInmuebleLabel);
const Step kMapLbicsF = ElementBuilder(out(u"lbics"), {
    FromRecord(kCurrentFincaGroup, RecordIterator(kWalkGroupBienesInmueblesKeepingPiece, Call(kMapBijF))),
});
// clang-format on

}  // namespace finretorno
