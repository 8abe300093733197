#pragma once
// Input member rows of the FINENTRADA4 node tree, made from the record layouts: the group nodes the syntax
// makes, the record nodes and every field. The repeated split "REPARTO" is named by the row of the record
// of the same name. Tables name a field through its record, checked at compile time: `finca(u"tmov")`,
// `bien(u"cmc2")`, `repr(u"cmc (1)")`.

#include <array>
#include <span>

#include "converters/common/syntax/input_schema.h"
#include "converters/finentrada/finentrada4_layouts.h"
#include "runtime/values/schema_tables.h"

namespace finentrada::in {

inline constexpr std::array<std::u16string_view, 4> kGroups = {u"Root", u"Split once", u"Repeated split",
                                                               u"Split once (1)"};
inline constexpr std::array<quorix::layout::RecordLayout, 15> kRecords = {FINENTRADA4::kCabecera,
                                                                          FINENTRADA4::kExpediente,
                                                                          FINENTRADA4::kFinca,
                                                                          FINENTRADA4::kSuelo,
                                                                          FINENTRADA4::kUnidadConstructiva,
                                                                          FINENTRADA4::kConstruccion,
                                                                          FINENTRADA4::kBienInmueble,
                                                                          FINENTRADA4::kSituacionFinal,
                                                                          FINENTRADA4::kComunidadesDeBienes,
                                                                          FINENTRADA4::kRepresentante,
                                                                          FINENTRADA4::kSituacionInicial,
                                                                          FINENTRADA4::kReparto,
                                                                          FINENTRADA4::kPorcentajesReparto,
                                                                          FINENTRADA4::kCultivo,
                                                                          FINENTRADA4::kCola};

inline constexpr std::u16string_view kDocumentType = u"FINENTRADA4";
using Schema = quorix::layout::InputSchema<kDocumentType, kGroups, kRecords>;
inline constexpr const quorix::SchemaBinder& kBinder = Schema::binder;
inline constexpr const auto& kMembers = Schema::members;
// The group and record rows, which name the nodes of the syntax tree.
inline constexpr std::span<const quorix::MemberInfo> kNodeNames = Schema::NodeNames();

// Where a layout's field rows start among the member rows.
constexpr size_t FirstFieldRow(size_t record) {
    return Schema::FirstFieldRow(record);
}

// The row of a record node, by its place in kRecords.
inline constexpr const quorix::MemberInfo& RecordRow(size_t record) {
    return kMembers[kGroups.size() + record];
}

}  // namespace finentrada::in

namespace finentrada {

using quorix::layout::RecordFields;

inline constexpr RecordFields cab{FINENTRADA4::kCabeceraFields, &in::kMembers[in::FirstFieldRow(0)]};
inline constexpr RecordFields expe{FINENTRADA4::kExpedienteFields, &in::kMembers[in::FirstFieldRow(1)]};
inline constexpr RecordFields finca{FINENTRADA4::kFincaFields, &in::kMembers[in::FirstFieldRow(2)]};
inline constexpr RecordFields suelo{FINENTRADA4::kSueloFields, &in::kMembers[in::FirstFieldRow(3)]};
inline constexpr RecordFields ucons{FINENTRADA4::kUnidadConstructivaFields,
                                    &in::kMembers[in::FirstFieldRow(4)]};
inline constexpr RecordFields cons{FINENTRADA4::kConstruccionFields, &in::kMembers[in::FirstFieldRow(5)]};
inline constexpr RecordFields bien{FINENTRADA4::kBienInmuebleFields, &in::kMembers[in::FirstFieldRow(6)]};
inline constexpr RecordFields sfin{FINENTRADA4::kSituacionFinalFields, &in::kMembers[in::FirstFieldRow(7)]};
inline constexpr RecordFields comu{FINENTRADA4::kComunidadesDeBienesFields,
                                   &in::kMembers[in::FirstFieldRow(8)]};
inline constexpr RecordFields repr{FINENTRADA4::kRepresentanteFields, &in::kMembers[in::FirstFieldRow(9)]};
inline constexpr RecordFields sini{FINENTRADA4::kSituacionInicialFields,
                                   &in::kMembers[in::FirstFieldRow(10)]};
inline constexpr RecordFields repa{FINENTRADA4::kRepartoFields, &in::kMembers[in::FirstFieldRow(11)]};
inline constexpr RecordFields pcts{FINENTRADA4::kPorcentajesRepartoFields,
                                   &in::kMembers[in::FirstFieldRow(12)]};
inline constexpr RecordFields cult{FINENTRADA4::kCultivoFields, &in::kMembers[in::FirstFieldRow(13)]};
inline constexpr RecordFields cola{FINENTRADA4::kColaFields, &in::kMembers[in::FirstFieldRow(14)]};

}  // namespace finentrada
