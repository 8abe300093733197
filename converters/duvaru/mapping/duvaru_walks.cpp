#include "converters/duvaru/duvaru4_syntax.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

const SyntaxTree kSyntax{DUVARU4::TheSyntax().root, in::kNodeNames};
}  // namespace

const quorix::mapping::Walk kWalkCabecera = WalkTo(kSyntax, u"CABECERA");
const quorix::mapping::Walk kWalkCola = WalkTo(kSyntax, u"COLA");
const quorix::mapping::Walk kWalkExpedientes =
    WalkTo(kSyntax, u"EXPEDIENTE", {{1, kExpedienteGroup}, {0, kExpedienteRecord}});
const quorix::mapping::Walk kWalkElemv =
    WalkFrom(kSyntax, u"EXPEDIENTE", 1, u"BIEN INMUEBLE", {{1, kBiPiece}, {0, kBiRecord}});
const quorix::mapping::Walk kWalkElemr =
    WalkFrom(kSyntax, u"EXPEDIENTE", 1, u"BIEN INMUEBLE", {{0, kElemrRecord}});
const quorix::mapping::Walk kWalkFinalSituations =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
const quorix::mapping::Walk kWalkCommunities =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
const quorix::mapping::Walk kWalkRepresentatives = WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
const quorix::mapping::Walk kWalkInitialSituations =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"SITUACIONES INICIALES");

}  // namespace duvaru
