#include "converters/common/mapping/records/walk_to_record.h"
#include "converters/finsalida/finsalida4_syntax.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

const SyntaxTree kSyntax{FINSALIDA4::TheSyntax().root, in::kNodeNames};
}  // namespace

const quorix::mapping::Walk kWalkCabecera = WalkTo(kSyntax, u"CABECERA", {{1, kHeaderSplit}});
const quorix::mapping::Walk kWalkCola = WalkFrom(kSyntax, u"CABECERA", 1, u"COLA");
const quorix::mapping::Walk kWalkFinca = WalkTo(kSyntax, u"FINCA", {{1, kFincaGroup}});
const quorix::mapping::Walk kWalkSuelo = WalkFrom(kSyntax, u"FINCA", 1, u"SUELO");
const quorix::mapping::Walk kWalkUnidadConstructiva = WalkFrom(kSyntax, u"FINCA", 1, u"UNIDAD CONSTRUCTIVA");
const quorix::mapping::Walk kWalkBienInmueble =
    WalkFrom(kSyntax, u"FINCA", 1, u"BIEN INMUEBLE", {{1, kPropertyPiece}});
const quorix::mapping::Walk kWalkSituacionFinal =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"SITUACI\u00D3N FINAL");
const quorix::mapping::Walk kWalkComunidades =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"COMUNIDADES DE BIENES");
const quorix::mapping::Walk kWalkRepresentante = WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"REPRESENTANTE");
const quorix::mapping::Walk kWalkConstruccion = WalkFrom(kSyntax, u"FINCA", 1, u"CONSTRUCCION");
const quorix::mapping::Walk kWalkCultivo = WalkFrom(kSyntax, u"FINCA", 1, u"CULTIVO");
const quorix::mapping::Walk kWalkReparto = quorix::mapping::WalkToRecordFrom(
    kSyntax, u"FINCA", 1, u"REPARTO", {{5, kConstruccionSplit}, {1, kRepartoGroup}, {0, kReparto}});
const quorix::mapping::Walk kWalkPiece =
    WalkFrom(kSyntax, u"PORCENTAJES REPARTO", 1, u"PORCENTAJES REPARTO", {{0, kPiece}});
const quorix::mapping::Walk kWalkJoinConstruccion = WalkFrom(kSyntax, u"CONSTRUCCION", 1, u"CONSTRUCCION");

}  // namespace finsalida
