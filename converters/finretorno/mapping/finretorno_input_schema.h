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
inline constexpr const quorix::SchemaBinder& kBinder = Schema::binder;
inline constexpr const auto& kMembers = Schema::members;
// The group and record rows, which name the nodes of the syntax tree.
inline constexpr std::span<const quorix::MemberInfo> kNodeNames = Schema::NodeNames();

// Where a layout's field rows start among the member rows.
constexpr size_t FirstFieldRow(size_t record) {
    return Schema::FirstFieldRow(record);
}

// The field rows of the layout at `record` in kRecords.
consteval quorix::layout::RecordFields FieldsOf(size_t record) {
    return {kRecords[record].fields, &kMembers[FirstFieldRow(record)]};
}

}  // namespace finretorno::in

namespace finretorno {

inline constexpr quorix::layout::RecordFields cab = in::FieldsOf(0);
inline constexpr quorix::layout::RecordFields expd = in::FieldsOf(1);
inline constexpr quorix::layout::RecordFields fin = in::FieldsOf(2);
inline constexpr quorix::layout::RecordFields cola = in::FieldsOf(3);
inline constexpr quorix::layout::RecordFields suelo = in::FieldsOf(4);
inline constexpr quorix::layout::RecordFields ucons = in::FieldsOf(5);
inline constexpr quorix::layout::RecordFields cons = in::FieldsOf(6);
inline constexpr quorix::layout::RecordFields repa = in::FieldsOf(7);
inline constexpr quorix::layout::RecordFields pctr = in::FieldsOf(8);
inline constexpr quorix::layout::RecordFields cult = in::FieldsOf(9);
inline constexpr quorix::layout::RecordFields bien = in::FieldsOf(10);
inline constexpr quorix::layout::RecordFields sitf = in::FieldsOf(11);
inline constexpr quorix::layout::RecordFields comb = in::FieldsOf(12);
inline constexpr quorix::layout::RecordFields repr = in::FieldsOf(13);

}  // namespace finretorno
