#include "converters/common/mapping/records/walk_to_record.h"
#include "converters/finretorno/finretorno4_syntax.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;
using quorix::mapping::WalkToRecordFrom;

const SyntaxTree kSyntax{FINRETORNO4::TheSyntax().root, in::kNodeNames};

// The group levels of a walk, without its last (record) level.
quorix::mapping::Walk LevelsOf(quorix::mapping::Walk walk) {
    if (!walk.levels.empty()) walk.levels.pop_back();
    return walk;
}
}  // namespace

const quorix::mapping::Walk kWalkCabecera = WalkTo(kSyntax, u"CABECERA", {{1, kCurrentHeaderSplit}});
const quorix::mapping::Walk kWalkHeaderCola = WalkFrom(kSyntax, u"CABECERA", 1, u"COLA");
const quorix::mapping::Walk kWalkExpediente =
    WalkTo(kSyntax, u"EXPEDIENTE", {{1, kCurrentExpedienteGroup}, {0, kCurrentExpediente}});
const quorix::mapping::Walk kWalkExpedienteFincas =
    WalkFrom(kSyntax, u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroup}, {0, kCurrentFinca}});
const quorix::mapping::Walk kWalkExpedienteFincasR =
    WalkFrom(kSyntax, u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroupR}, {0, kCurrentFincaR}});
const quorix::mapping::Walk kWalkGroupFinca = WalkFrom(kSyntax, u"FINCA", 1, u"FINCA");
const quorix::mapping::Walk kWalkGroupSuelos = WalkFrom(kSyntax, u"FINCA", 1, u"SUELO");
const quorix::mapping::Walk kWalkGroupUnidadesConstructivas =
    WalkFrom(kSyntax, u"FINCA", 1, u"UNIDAD CONSTRUCTIVA");
const quorix::mapping::Walk kWalkGroupBienesInmuebles = WalkFrom(kSyntax, u"FINCA", 1, u"BIEN INMUEBLE");
const quorix::mapping::Walk kWalkGroupBienesInmueblesKeepingPiece =
    WalkFrom(kSyntax, u"FINCA", 1, u"BIEN INMUEBLE", {{1, kCurrentBienInmuebleGroupF}});
const quorix::mapping::Walk kWalkGroupBienesInmueblesKeepingPieceR =
    WalkFrom(kSyntax, u"FINCA", 1, u"BIEN INMUEBLE", {{1, kCurrentBienInmuebleGroupR}});
const quorix::mapping::Walk kWalkPieceRepresentantes =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
const quorix::mapping::Walk kWalkGroupConstrucciones = WalkFrom(kSyntax, u"FINCA", 1, u"CONSTRUCCION");
const quorix::mapping::Walk kWalkGroupCultivos = WalkFrom(kSyntax, u"FINCA", 1, u"CULTIVO");
const quorix::mapping::Walk kWalkGroupRepartoLevels = LevelsOf(WalkFrom(kSyntax, u"FINCA", 1, u"CULTIVO"));
const quorix::mapping::Walk kWalkLevelRepartos = WalkToRecordFrom(kSyntax, u"CULTIVO", 1, u"REPARTO");
const quorix::mapping::Walk kWalkGroupRepartos = WalkToRecordFrom(
    kSyntax, u"FINCA", 1, u"REPARTO", {{6, kConstruccionSplit}, {1, kRepartoSplit}, {0, kCurrentReparto}});
const quorix::mapping::Walk kWalkRepartoPieces =
    WalkFrom(kSyntax, u"PORCENTAJES REPARTO", 1, u"PORCENTAJES REPARTO", {{0, kCurrentPiece}});
const quorix::mapping::Walk kWalkSplitConstrucciones = WalkFrom(kSyntax, u"CONSTRUCCION", 1, u"CONSTRUCCION");
const quorix::mapping::Walk kWalkPieceSituacionesFinales =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
const quorix::mapping::Walk kWalkPieceComunidades =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
const quorix::mapping::Walk kWalkGroupSuelosKeepingSplitR =
    WalkFrom(kSyntax, u"FINCA", 1, u"SUELO", {{1, kSueloSplitR}});
const quorix::mapping::Walk kWalkSueloSplitBienesInmuebles = WalkFrom(kSyntax, u"SUELO", 1, u"BIEN INMUEBLE");
const quorix::mapping::Walk kWalkGroupUnidadesConstructivasKeepingSplitR =
    WalkFrom(kSyntax, u"FINCA", 1, u"UNIDAD CONSTRUCTIVA", {{1, kUnidadConstructivaSplitR}});
const quorix::mapping::Walk kWalkUnidadConstructivaSplitBienesInmuebles =
    WalkFrom(kSyntax, u"UNIDAD CONSTRUCTIVA", 1, u"BIEN INMUEBLE");

}  // namespace finretorno
