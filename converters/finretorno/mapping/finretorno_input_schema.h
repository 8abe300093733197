#pragma once
// Input member rows of the FINRETORNO4 node tree, made from the record layouts: the group nodes the
// syntax makes, the record nodes and every field. The record row "REPARTO" also names the group node
// of the same name (a look-up compares only the local name). Tables name a field through its record,
// checked at compile time: `expd(u"tinter")`, `fin(u"cvp")`, `cab(u"ced")`, `cola(u"41")`.

#include <array>
#include <span>

#include "converters/common/syntax/input_schema.h"
#include "converters/finretorno/finretorno4_layouts.h"
#include "runtime/values/schema_tables.h"

namespace finretorno::in {

inline constexpr std::array<std::u16string_view, 4> kGroups = {u"Root", u"Split once", u"Repeated split",
                                                               u"Split once (1)"};
inline constexpr std::array<quorix::layout::RecordLayout, 14> kRecords = {FINRETORNO4::kCabecera,
                                                                          FINRETORNO4::kExpediente,
                                                                          FINRETORNO4::kFinca,
                                                                          FINRETORNO4::kCola,
                                                                          FINRETORNO4::kSuelo,
                                                                          FINRETORNO4::kUnidadConstructiva,
                                                                          FINRETORNO4::kConstruccion,
                                                                          FINRETORNO4::kReparto,
                                                                          FINRETORNO4::kPorcentajesReparto,
                                                                          FINRETORNO4::kCultivo,
                                                                          FINRETORNO4::kBienInmueble,
                                                                          FINRETORNO4::kSituacionFinal,
                                                                          FINRETORNO4::kComunidadesDeBienes,
                                                                          FINRETORNO4::kRepresentante};

inline constexpr std::u16string_view kDocumentType = u"FINRETORNO4";
using Schema =
    quorix::layout::InputSchema<kDocumentType, kGroups, kRecords, quorix::layout::InputFieldTypes::kTextOnly>;
// The group and record rows, which name the nodes of the syntax tree.
inline constexpr std::span<const quorix::MemberInfo> kNodeNames = Schema::NodeNames();

}  // namespace finretorno::in

namespace finretorno {

inline constexpr quorix::layout::RecordFields cab = in::Schema::FieldsOf(0);
inline constexpr quorix::layout::RecordFields expd = in::Schema::FieldsOf(1);
inline constexpr quorix::layout::RecordFields fin = in::Schema::FieldsOf(2);
inline constexpr quorix::layout::RecordFields cola = in::Schema::FieldsOf(3);
inline constexpr quorix::layout::RecordFields suelo = in::Schema::FieldsOf(4);
inline constexpr quorix::layout::RecordFields ucons = in::Schema::FieldsOf(5);
inline constexpr quorix::layout::RecordFields cons = in::Schema::FieldsOf(6);
inline constexpr quorix::layout::RecordFields repa = in::Schema::FieldsOf(7);
inline constexpr quorix::layout::RecordFields pctr = in::Schema::FieldsOf(8);
inline constexpr quorix::layout::RecordFields cult = in::Schema::FieldsOf(9);
inline constexpr quorix::layout::RecordFields bien = in::Schema::FieldsOf(10);
inline constexpr quorix::layout::RecordFields sitf = in::Schema::FieldsOf(11);
inline constexpr quorix::layout::RecordFields comb = in::Schema::FieldsOf(12);
inline constexpr quorix::layout::RecordFields repr = in::Schema::FieldsOf(13);

}  // namespace finretorno
