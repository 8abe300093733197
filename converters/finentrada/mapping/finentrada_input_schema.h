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
// The group and record rows, which name the nodes of the syntax tree.
inline constexpr std::span<const quorix::MemberInfo> kNodeNames = Schema::NodeNames();

// The row of a record node, by its place in kRecords.
inline constexpr const quorix::MemberInfo& RecordRow(size_t record) {
    return Schema::members[kGroups.size() + record];
}

}  // namespace finentrada::in

namespace finentrada {

using quorix::layout::RecordFields;

inline constexpr RecordFields cab = in::Schema::FieldsOf(0);
inline constexpr RecordFields expe = in::Schema::FieldsOf(1);
inline constexpr RecordFields finca = in::Schema::FieldsOf(2);
inline constexpr RecordFields suelo = in::Schema::FieldsOf(3);
inline constexpr RecordFields ucons = in::Schema::FieldsOf(4);
inline constexpr RecordFields cons = in::Schema::FieldsOf(5);
inline constexpr RecordFields bien = in::Schema::FieldsOf(6);
inline constexpr RecordFields sfin = in::Schema::FieldsOf(7);
inline constexpr RecordFields comu = in::Schema::FieldsOf(8);
inline constexpr RecordFields repr = in::Schema::FieldsOf(9);
inline constexpr RecordFields sini = in::Schema::FieldsOf(10);
inline constexpr RecordFields repa = in::Schema::FieldsOf(11);
inline constexpr RecordFields pcts = in::Schema::FieldsOf(12);
inline constexpr RecordFields cult = in::Schema::FieldsOf(13);
inline constexpr RecordFields cola = in::Schema::FieldsOf(14);

}  // namespace finentrada
