/*
 * Builds the routes by which mapping steps get from one syntax node to the records below it.
 * Routes are looked up by node name in one shared syntax tree, and each getter builds its route on
 * the first call and then returns the same object. A `WalkFrom` route begins below an ancestor of
 * its first name, so it has to start from a node of that kind: the finca routes from the one
 * `WalkFinca` stores, the property routes from the one `WalkBienInmueble` stores.
 */
#include "converters/common/mapping/records/walk_to_record.h"
#include "converters/finsalida/finsalida4_syntax.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

const SyntaxTree& Syntax() {
    static const SyntaxTree syntax{FINSALIDA4::TheSyntax().root, in::kNodeNames};
    return syntax;
}
}  // namespace

const quorix::mapping::Walk& WalkCabecera() {
    // The number in a pair counts levels up from the target: 1 keeps the parent "Split once" of
    // CABECERA, 0 would keep the record itself.
    static const quorix::mapping::Walk walk = WalkTo(Syntax(), u"CABECERA", {{1, kHeaderSplit}});
    return walk;
}
const quorix::mapping::Walk& WalkCola() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"CABECERA", 1, u"COLA");
    return walk;
}
const quorix::mapping::Walk& WalkFinca() {
    static const quorix::mapping::Walk walk = WalkTo(Syntax(), u"FINCA", {{1, kFincaGroup}});
    return walk;
}
const quorix::mapping::Walk& WalkSuelo() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"SUELO");
    return walk;
}
const quorix::mapping::Walk& WalkUnidadConstructiva() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"UNIDAD CONSTRUCTIVA");
    return walk;
}
const quorix::mapping::Walk& WalkBienInmueble() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"FINCA", 1, u"BIEN INMUEBLE", {{1, kPropertyPiece}});
    return walk;
}
const quorix::mapping::Walk& WalkSituacionFinal() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
    return walk;
}
const quorix::mapping::Walk& WalkComunidades() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
    return walk;
}
const quorix::mapping::Walk& WalkRepresentante() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
    return walk;
}
const quorix::mapping::Walk& WalkConstruccion() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"CONSTRUCCION");
    return walk;
}
const quorix::mapping::Walk& WalkCultivo() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"CULTIVO");
    return walk;
}
const quorix::mapping::Walk& WalkReparto() {
    // REPARTO names both an outer node and the record inside it; the route ends at the inner one.
    // Counting up from there, 1 is the line's split and 5 the split that holds CONSTRUCCION.
    static const quorix::mapping::Walk walk = quorix::mapping::WalkToRecordFrom(
        Syntax(), u"FINCA", 1, u"REPARTO", {{5, kConstruccionSplit}, {1, kRepartoGroup}, {0, kReparto}});
    return walk;
}
const quorix::mapping::Walk& WalkPiece() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"PORCENTAJES REPARTO", 1, u"PORCENTAJES REPARTO", {{0, kPiece}});
    return walk;
}
const quorix::mapping::Walk& WalkJoinConstruccion() {
    // Has the single level CONSTRUCCION, so it works only from that record's direct parent, which
    // `WalkReparto` keeps in `kConstruccionSplit`.
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"CONSTRUCCION", 1, u"CONSTRUCCION");
    return walk;
}

}  // namespace finsalida
