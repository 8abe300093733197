/*
 * Resolves record names against the FINENTRADA4 syntax tree into the paths that the mapping's
 * loops follow. Each walk is built on its first call and kept in a function-local static, so later
 * calls return the same object. Some walks start at the root. The others start one level above a
 * named record, so that an inner loop can begin at a group or level that an outer walk reached.
 * Slots named in a walk are filled as it is followed, which is why some paths exist twice, with
 * and without slots.
 */
#include "converters/finentrada/finentrada4_syntax.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

namespace {
using quorix::mapping::Keep;
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

// The one tree all walks are resolved against. Being built on first use, it is ready whenever the
// first walk asks for it, whatever the order of static initialisation between source files.
const SyntaxTree& Syntax() {
    static const SyntaxTree syntax{FINENTRADA4::TheSyntax().root, in::kNodeNames};
    return syntax;
}

// The walk to the level that holds `record` records: a list opens once per such level.
Walk LevelsOf(Walk walk) {
    // Dropping the last level leaves the parent: "Split once > SUELO" becomes "Split once". The
    // test matters because `pop_back` on an empty vector is undefined.
    if (!walk.levels.empty()) walk.levels.pop_back();
    return walk;
}

// The REPARTO record shares its "Split once" with its pieces and its name with the repeated split above
// them, so no walk names it alone: it is the walk to the pieces, ending at the split's other record.
Walk RepartoRecords(Walk pieces) {
    // The member put in below is only right while the split's second record is REPARTO, so the
    // syntax is checked first. On a mismatch the walk carries a problem text and no levels.
    const auto& split = FINENTRADA4::TheSyntax().repartoSplit;
    if (split.second == nullptr || split.second->name != in::RecordRow(11).localName) {
        pieces.problem = "the pieces' split reads no REPARTO record";
        pieces.levels.clear();
    } else if (!pieces.levels.empty()) {
        // Only the member changes. A slot set on this level stays, so WalkReparto's
        // kCurrentReparto receives the REPARTO record and not a piece.
        pieces.levels.back().member = &in::RecordRow(11);
    }
    return pieces;
}
}  // namespace

const Walk& WalkCabecera() {
    static const Walk walk = WalkTo(Syntax(), u"CABECERA");
    return walk;
}
const Walk& WalkCola() {
    static const Walk walk = WalkTo(Syntax(), u"COLA");
    return walk;
}
const Walk& WalkExpediente() {
    // The first number of each pair counts levels up from the end of the path: 0 is the EXPEDIENTE
    // record, 1 the "Split once" above it.
    static const Walk walk =
        WalkTo(Syntax(), u"EXPEDIENTE", {{1, kCurrentExpedienteGroup}, {0, kCurrentExpediente}});
    return walk;
}
const Walk& WalkFincaV() {
    static const Walk walk =
        WalkFrom(Syntax(), u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroupV}, {0, kCurrentFincaV}});
    return walk;
}
// Same path as WalkFincaV, but with slots of its own, so following one does not overwrite the
// FINCA the other is at.
const Walk& WalkFincaF() {
    static const Walk walk =
        WalkFrom(Syntax(), u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroupF}, {0, kCurrentFincaF}});
    return walk;
}
const Walk& WalkFincaInGroup() {
    static const Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"FINCA");
    return walk;
}
const Walk& WalkSueloLevels() {
    static const Walk walk = LevelsOf(WalkFrom(Syntax(), u"FINCA", 1, u"SUELO"));
    return walk;
}
const Walk& WalkSueloInLevel() {
    static const Walk walk = WalkFrom(Syntax(), u"SUELO", 1, u"SUELO");
    return walk;
}
const Walk& WalkUnidadLevels() {
    static const Walk walk = LevelsOf(WalkFrom(Syntax(), u"FINCA", 1, u"UNIDAD CONSTRUCTIVA"));
    return walk;
}
const Walk& WalkUnidadInLevel() {
    static const Walk walk = WalkFrom(Syntax(), u"UNIDAD CONSTRUCTIVA", 1, u"UNIDAD CONSTRUCTIVA");
    return walk;
}
const Walk& WalkConstruccionLevels() {
    static const Walk walk = LevelsOf(WalkFrom(Syntax(), u"FINCA", 1, u"CONSTRUCCION"));
    return walk;
}
const Walk& WalkConstruccionInLevel() {
    static const Walk walk = WalkFrom(Syntax(), u"CONSTRUCCION", 1, u"CONSTRUCCION");
    return walk;
}
const Walk& WalkBienInmueble() {
    static const Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"BIEN INMUEBLE",
                                      {{1, kCurrentBienInmuebleGroup}, {0, kCurrentBienInmueble}});
    return walk;
}
const Walk& WalkBienInmuebleRecords() {
    static const Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"BIEN INMUEBLE");
    return walk;
}
// Crosses all FINCA groups of the expediente in one path, so no FINCA slot is set on the way.
const Walk& WalkBienInmuebleR() {
    static const Walk walk =
        WalkFrom(Syntax(), u"EXPEDIENTE", 1, u"BIEN INMUEBLE", {{1, kCurrentBienInmuebleGroupR}});
    return walk;
}
const Walk& WalkBienInmuebleInGroup() {
    static const Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"BIEN INMUEBLE");
    return walk;
}
const Walk& WalkSituacionFinal() {
    static const Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
    return walk;
}
const Walk& WalkComunidades() {
    static const Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
    return walk;
}
const Walk& WalkRepresentante() {
    static const Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
    return walk;
}
const Walk& WalkSituacionInicial() {
    static const Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N INICIAL");
    return walk;
}
const Walk& WalkCultivo() {
    static const Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"CULTIVO");
    return walk;
}
// Counting up from the record in the nine-level path, 0 is the REPARTO record, 1 the "Split once"
// it shares with its pieces, and 6 the third "Split once" from the top, which holds the
// CONSTRUCCION records. A level added to the syntax between them would shift the 6.
const Walk& WalkReparto() {
    static const Walk walk = RepartoRecords(
        WalkFrom(Syntax(), u"FINCA", 1, u"PORCENTAJES REPARTO",
                 {{6, kCurrentConstructionLevel}, {1, kCurrentApportionment}, {0, kCurrentReparto}}));
    return walk;
}
const Walk& WalkRepartoRecords() {
    static const Walk walk = RepartoRecords(WalkFrom(Syntax(), u"FINCA", 1, u"PORCENTAJES REPARTO"));
    return walk;
}
// Starts at the "Split once" that WalkReparto keeps in kCurrentApportionment, so it reaches the
// pieces of that REPARTO alone.
const Walk& WalkPieces() {
    static const Walk walk =
        WalkFrom(Syntax(), u"PORCENTAJES REPARTO", 1, u"PORCENTAJES REPARTO", {{0, kCurrentPiece}});
    return walk;
}

}  // namespace finentrada
