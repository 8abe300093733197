/*
 * Builds the paths that mapping steps follow through the parsed FINRETORNO4 tree to the records
 * they read. Each path is derived from the syntax by node name on first use and then shared as one
 * constant object. A walk starts at the root or a given number of levels above a named record, and
 * can keep nodes it passes in record slots. Walks chain through those slots, so the start named in
 * a follow-up walk must be the same syntax node that the earlier walk kept.
 */
#include "converters/common/mapping/records/walk_to_record.h"
#include "converters/finretorno/finretorno4_syntax.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;
using quorix::mapping::WalkToRecordFrom;

// A function-local static, so the tree exists before the first walk is built, whichever walk is
// asked for first.
const SyntaxTree& Syntax() {
    static const SyntaxTree syntax{FINRETORNO4::TheSyntax().root, in::kNodeNames};
    return syntax;
}

// The group levels of a walk, without its last (record) level.
quorix::mapping::Walk LevelsOf(quorix::mapping::Walk walk) {
    // Removing the last element of an empty container is undefined, so an empty walk is returned
    // unchanged.
    if (!walk.levels.empty()) walk.levels.pop_back();
    return walk;
}
}  // namespace

const quorix::mapping::Walk& WalkCabecera() {
    // Each pair gives a distance up from the walk's last node and the slot to fill: 1 is the
    // "Split once" that holds CABECERA, 0 would be the record itself.
    static const quorix::mapping::Walk walk = WalkTo(Syntax(), u"CABECERA", {{1, kCurrentHeaderSplit}});
    return walk;
}
const quorix::mapping::Walk& WalkHeaderCola() {
    // The start node, one level above CABECERA, is not part of the path, which reads Split once >
    // COLA.
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"CABECERA", 1, u"COLA");
    return walk;
}
const quorix::mapping::Walk& WalkExpediente() {
    static const quorix::mapping::Walk walk =
        WalkTo(Syntax(), u"EXPEDIENTE", {{1, kCurrentExpedienteGroup}, {0, kCurrentExpediente}});
    return walk;
}
const quorix::mapping::Walk& WalkExpedienteFincas() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroup}, {0, kCurrentFinca}});
    return walk;
}
const quorix::mapping::Walk& WalkExpedienteFincasR() {
    // Same path as WalkExpedienteFincas with different slots, so neither branch overwrites the
    // other's current group and record.
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroupR}, {0, kCurrentFincaR}});
    return walk;
}
const quorix::mapping::Walk& WalkGroupFinca() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"FINCA");
    return walk;
}
const quorix::mapping::Walk& WalkGroupSuelos() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"SUELO");
    return walk;
}
const quorix::mapping::Walk& WalkGroupUnidadesConstructivas() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"UNIDAD CONSTRUCTIVA");
    return walk;
}
const quorix::mapping::Walk& WalkGroupBienesInmuebles() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"BIEN INMUEBLE");
    return walk;
}
const quorix::mapping::Walk& WalkGroupBienesInmueblesKeepingPiece() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"FINCA", 1, u"BIEN INMUEBLE", {{1, kCurrentBienInmuebleGroupF}});
    return walk;
}
const quorix::mapping::Walk& WalkGroupBienesInmueblesKeepingPieceR() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"FINCA", 1, u"BIEN INMUEBLE", {{1, kCurrentBienInmuebleGroupR}});
    return walk;
}
const quorix::mapping::Walk& WalkPieceRepresentantes() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
    return walk;
}
const quorix::mapping::Walk& WalkGroupConstrucciones() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"CONSTRUCCION");
    return walk;
}
const quorix::mapping::Walk& WalkGroupCultivos() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"CULTIVO");
    return walk;
}
const quorix::mapping::Walk& WalkGroupRepartoLevels() {
    // CULTIVO only serves to locate its parent: dropping the last of seven levels leaves the
    // sixth, the node from which WalkLevelRepartos starts.
    static const quorix::mapping::Walk walk = LevelsOf(WalkFrom(Syntax(), u"FINCA", 1, u"CULTIVO"));
    return walk;
}
const quorix::mapping::Walk& WalkLevelRepartos() {
    static const quorix::mapping::Walk walk = WalkToRecordFrom(Syntax(), u"CULTIVO", 1, u"REPARTO");
    return walk;
}
const quorix::mapping::Walk& WalkGroupRepartos() {
    // REPARTO names both a group node and the record inside it, and this walk goes on to the
    // record. The path has nine levels, so 6 up from the end is the third, the "Split once" that
    // holds the CONSTRUCCION records.
    static const quorix::mapping::Walk walk =
        WalkToRecordFrom(Syntax(), u"FINCA", 1, u"REPARTO",
                         {{6, kConstruccionSplit}, {1, kRepartoSplit}, {0, kCurrentReparto}});
    return walk;
}
const quorix::mapping::Walk& WalkRepartoPieces() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"PORCENTAJES REPARTO", 1, u"PORCENTAJES REPARTO", {{0, kCurrentPiece}});
    return walk;
}
const quorix::mapping::Walk& WalkSplitConstrucciones() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"CONSTRUCCION", 1, u"CONSTRUCCION");
    return walk;
}
const quorix::mapping::Walk& WalkPieceSituacionesFinales() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
    return walk;
}
const quorix::mapping::Walk& WalkPieceComunidades() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
    return walk;
}
const quorix::mapping::Walk& WalkGroupSuelosKeepingSplitR() {
    // The distance 1 must match the start of WalkSueloSplitBienesInmuebles, which resumes from the
    // kept node with six levels left to BIEN INMUEBLE.
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"SUELO", {{1, kSueloSplitR}});
    return walk;
}
const quorix::mapping::Walk& WalkSueloSplitBienesInmuebles() {
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"SUELO", 1, u"BIEN INMUEBLE");
    return walk;
}
const quorix::mapping::Walk& WalkGroupUnidadesConstructivasKeepingSplitR() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"FINCA", 1, u"UNIDAD CONSTRUCTIVA", {{1, kUnidadConstructivaSplitR}});
    return walk;
}
const quorix::mapping::Walk& WalkUnidadConstructivaSplitBienesInmuebles() {
    // The node kept for UNIDAD CONSTRUCTIVA lies one "Split once" deeper than the one for SUELO,
    // so five levels remain here.
    static const quorix::mapping::Walk walk = WalkFrom(Syntax(), u"UNIDAD CONSTRUCTIVA", 1, u"BIEN INMUEBLE");
    return walk;
}

}  // namespace finretorno
