#include "converters/finentrada/finentrada4_syntax.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

namespace {
using quorix::mapping::Keep;
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

const SyntaxTree kSyntax{FINENTRADA4::TheSyntax().root, in::kNodeNames};

// The walk to the level that holds `record` records: a list opens once per such level.
Walk LevelsOf(Walk walk) {
    if (!walk.levels.empty()) walk.levels.pop_back();
    return walk;
}

// The REPARTO record shares its "Split once" with its pieces and its name with the repeated split above
// them, so no walk names it alone: it is the walk to the pieces, ending at the split's other record.
Walk RepartoRecords(Walk pieces) {
    const auto& split = FINENTRADA4::TheSyntax().repartoSplit;
    if (split.second == nullptr || split.second->name != in::RecordRow(11).localName) {
        pieces.problem = "the pieces' split reads no REPARTO record";
        pieces.levels.clear();
    } else if (!pieces.levels.empty()) {
        pieces.levels.back().member = &in::RecordRow(11);
    }
    return pieces;
}
}  // namespace

const Walk kWalkCabecera = WalkTo(kSyntax, u"CABECERA");
const Walk kWalkCola = WalkTo(kSyntax, u"COLA");
const Walk kWalkExpediente =
    WalkTo(kSyntax, u"EXPEDIENTE", {{1, kCurrentExpedienteGroup}, {0, kCurrentExpediente}});
const Walk kWalkFincaV =
    WalkFrom(kSyntax, u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroupV}, {0, kCurrentFincaV}});
const Walk kWalkFincaF =
    WalkFrom(kSyntax, u"EXPEDIENTE", 1, u"FINCA", {{1, kCurrentFincaGroupF}, {0, kCurrentFincaF}});
const Walk kWalkFincaInGroup = WalkFrom(kSyntax, u"FINCA", 1, u"FINCA");
const Walk kWalkSueloLevels = LevelsOf(WalkFrom(kSyntax, u"FINCA", 1, u"SUELO"));
const Walk kWalkSueloInLevel = WalkFrom(kSyntax, u"SUELO", 1, u"SUELO");
const Walk kWalkUnidadLevels = LevelsOf(WalkFrom(kSyntax, u"FINCA", 1, u"UNIDAD CONSTRUCTIVA"));
const Walk kWalkUnidadInLevel = WalkFrom(kSyntax, u"UNIDAD CONSTRUCTIVA", 1, u"UNIDAD CONSTRUCTIVA");
const Walk kWalkConstruccionLevels = LevelsOf(WalkFrom(kSyntax, u"FINCA", 1, u"CONSTRUCCION"));
const Walk kWalkConstruccionInLevel = WalkFrom(kSyntax, u"CONSTRUCCION", 1, u"CONSTRUCCION");
const Walk kWalkBienInmueble = WalkFrom(kSyntax, u"FINCA", 1, u"BIEN INMUEBLE",
                                        {{1, kCurrentBienInmuebleGroup}, {0, kCurrentBienInmueble}});
const Walk kWalkBienInmuebleRecords = WalkFrom(kSyntax, u"FINCA", 1, u"BIEN INMUEBLE");
const Walk kWalkBienInmuebleR =
    WalkFrom(kSyntax, u"EXPEDIENTE", 1, u"BIEN INMUEBLE", {{1, kCurrentBienInmuebleGroupR}});
const Walk kWalkBienInmuebleInGroup = WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"BIEN INMUEBLE");
const Walk kWalkSituacionFinal = WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
const Walk kWalkComunidades = WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
const Walk kWalkRepresentante = WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
const Walk kWalkSituacionInicial = WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N INICIAL");
const Walk kWalkCultivo = WalkFrom(kSyntax, u"FINCA", 1, u"CULTIVO");
const Walk kWalkReparto = RepartoRecords(
    WalkFrom(kSyntax, u"FINCA", 1, u"PORCENTAJES REPARTO",
             {{6, kCurrentConstructionLevel}, {1, kCurrentApportionment}, {0, kCurrentReparto}}));
const Walk kWalkRepartoRecords = RepartoRecords(WalkFrom(kSyntax, u"FINCA", 1, u"PORCENTAJES REPARTO"));
const Walk kWalkPieces =
    WalkFrom(kSyntax, u"PORCENTAJES REPARTO", 1, u"PORCENTAJES REPARTO", {{0, kCurrentPiece}});

}  // namespace finentrada
