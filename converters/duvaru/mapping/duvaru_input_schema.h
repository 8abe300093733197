#pragma once
// Input member rows of the DUVARU4 node tree, made from the record layouts: the group nodes the syntax
// makes, the record nodes and every field. Tables name a field through its record, checked at compile
// time: `cab(u"desc")`, `expte(u"tint")`, `bi(u"cvp")`, `sf(u"pct")`, `cb(u"denom")`, `rep(u"nvp")`,
// `si(u"cder")`, `cola(u"41")`.

#include <array>
#include <span>

#include "converters/common/syntax/input_schema.h"
#include "converters/duvaru/duvaru4_layouts.h"
#include "runtime/values/schema_tables.h"

namespace duvaru::in {

inline constexpr std::array<std::u16string_view, 3> kGroups = {u"Root", u"Split once", u"Repeated split"};
inline constexpr std::array<quorix::layout::RecordLayout, 8> kRecords = {
    DUVARU4::kCabecera,    DUVARU4::kExpediente,    DUVARU4::kBienInmueble,         DUVARU4::kSituacionFinal,
    DUVARU4::kComunidades, DUVARU4::kRepresentante, DUVARU4::kSituacionesIniciales, DUVARU4::kCola};

inline constexpr std::u16string_view kDocumentType = u"DUVARU4";
using Schema = quorix::layout::InputSchema<kDocumentType, kGroups, kRecords>;
// The group and record rows, which name the nodes of the syntax tree.
inline constexpr std::span<const quorix::MemberInfo> kNodeNames = Schema::NodeNames();

}  // namespace duvaru::in

namespace duvaru {

inline constexpr quorix::layout::RecordFields cab = in::Schema::FieldsOf(0);
inline constexpr quorix::layout::RecordFields expte = in::Schema::FieldsOf(1);
inline constexpr quorix::layout::RecordFields bi = in::Schema::FieldsOf(2);
inline constexpr quorix::layout::RecordFields sf = in::Schema::FieldsOf(3);
inline constexpr quorix::layout::RecordFields cb = in::Schema::FieldsOf(4);
inline constexpr quorix::layout::RecordFields rep = in::Schema::FieldsOf(5);
inline constexpr quorix::layout::RecordFields si = in::Schema::FieldsOf(6);
inline constexpr quorix::layout::RecordFields cola = in::Schema::FieldsOf(7);

}  // namespace duvaru
