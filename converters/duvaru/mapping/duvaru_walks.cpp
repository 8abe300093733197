/*
 * Finds each record path the mapping iterates over by record name in the DUVARU4 syntax tree,
 * once, on first use. The header and trailer walks start at the tree's top; the expediente walk
 * does too, and also fills slots, while the others start at an EXPEDIENTE or BIEN INMUEBLE group.
 * Steps keep references to these walks, so each lives in a function-local static.
 */
#include "converters/duvaru/duvaru4_syntax.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

// Built on first call, so a walk can ask for the tree at any time, whatever the initialization
// order of the source files.
const SyntaxTree& Syntax() {
    static const SyntaxTree syntax{DUVARU4::TheSyntax().root, in::kNodeNames};
    return syntax;
}
}  // namespace

const quorix::mapping::Walk& WalkCabecera() {
    static const quorix::mapping::Walk walk = WalkTo(Syntax(), u"CABECERA");
    return walk;
}
const quorix::mapping::Walk& WalkCola() {
    static const quorix::mapping::Walk walk = WalkTo(Syntax(), u"COLA");
    return walk;
}
const quorix::mapping::Walk& WalkExpedientes() {
    static const quorix::mapping::Walk walk =
        WalkTo(Syntax(), u"EXPEDIENTE", {{1, kExpedienteGroup}, {0, kExpedienteRecord}});
    return walk;
}
const quorix::mapping::Walk& WalkElemv() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"EXPEDIENTE", 1, u"BIEN INMUEBLE", {{1, kBiPiece}, {0, kBiRecord}});
    return walk;
}
// Same path as WalkElemv, but the record goes to kElemrRecord, so the `elemr` pass leaves kBiPiece
// and kBiRecord untouched.
const quorix::mapping::Walk& WalkElemr() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"EXPEDIENTE", 1, u"BIEN INMUEBLE", {{0, kElemrRecord}});
    return walk;
}
const quorix::mapping::Walk& WalkFinalSituations() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
    return walk;
}
const quorix::mapping::Walk& WalkCommunities() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
    return walk;
}
const quorix::mapping::Walk& WalkRepresentatives() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
    return walk;
}
const quorix::mapping::Walk& WalkInitialSituations() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"SITUACIONES INICIALES");
    return walk;
}

}  // namespace duvaru
