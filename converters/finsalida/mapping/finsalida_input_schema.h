#pragma once
// Input member rows of the FINSALIDA4 node tree, made from the record layouts: the group nodes the
// syntax makes, the record nodes and every field. Tables name a field through its record, checked at
// compile time: `fin(u"cvp")`, `bi(u"vcat ibi")`, `sf(u"cmc (1)")`, `pr(u"pct")`.

#include <array>
#include <span>

#include "converters/common/syntax/input_schema.h"
#include "converters/finsalida/finsalida4_layouts.h"
#include "runtime/values/schema_tables.h"

namespace finsalida::in {

// "REPARTO" names both a group (the pieces of one REPARTO line) and the record inside it.
inline constexpr std::array<std::u16string_view, 4> kGroups = {u"Root", u"Split once", u"Repeated split",
                                                               u"REPARTO"};
inline constexpr std::array<quorix::layout::RecordLayout, 13> kRecords = {FINSALIDA4::kCabecera,
                                                                          FINSALIDA4::kFinca,
                                                                          FINSALIDA4::kSuelo,
                                                                          FINSALIDA4::kUnidadConstructiva,
                                                                          FINSALIDA4::kConstruccion,
                                                                          FINSALIDA4::kBienInmueble,
                                                                          FINSALIDA4::kSituacionFinal,
                                                                          FINSALIDA4::kComunidadesDeBienes,
                                                                          FINSALIDA4::kRepresentante,
                                                                          FINSALIDA4::kReparto,
                                                                          FINSALIDA4::kPorcentajesReparto,
                                                                          FINSALIDA4::kCultivo,
                                                                          FINSALIDA4::kCola};

inline constexpr std::u16string_view kDocumentType = u"FINSALIDA4";
using Schema = quorix::layout::InputSchema<kDocumentType, kGroups, kRecords>;
// The group and record rows, which name the nodes of the syntax tree.
inline constexpr std::span<const quorix::MemberInfo> kNodeNames = Schema::NodeNames();

}  // namespace finsalida::in

namespace finsalida {

inline constexpr quorix::layout::RecordFields cab = in::Schema::FieldsOf(0);
inline constexpr quorix::layout::RecordFields fin = in::Schema::FieldsOf(1);
inline constexpr quorix::layout::RecordFields sue = in::Schema::FieldsOf(2);
inline constexpr quorix::layout::RecordFields uc = in::Schema::FieldsOf(3);
inline constexpr quorix::layout::RecordFields cons = in::Schema::FieldsOf(4);
inline constexpr quorix::layout::RecordFields bi = in::Schema::FieldsOf(5);
inline constexpr quorix::layout::RecordFields sf = in::Schema::FieldsOf(6);
inline constexpr quorix::layout::RecordFields cb = in::Schema::FieldsOf(7);
inline constexpr quorix::layout::RecordFields rep = in::Schema::FieldsOf(8);
inline constexpr quorix::layout::RecordFields repar = in::Schema::FieldsOf(9);
inline constexpr quorix::layout::RecordFields pr = in::Schema::FieldsOf(10);
inline constexpr quorix::layout::RecordFields cult = in::Schema::FieldsOf(11);
inline constexpr quorix::layout::RecordFields cola = in::Schema::FieldsOf(12);

}  // namespace finsalida
