#pragma once
// Input member rows of the PADRON4 node tree, made from the record layouts: the group nodes the syntax
// makes, the record nodes and every field. Tables name a field through its record, checked at compile
// time: `bi(u"cvp")`, `tit(u"nf")`, `cab(u"ced")`, `cola(u"nbiu")`.

#include <array>
#include <span>

#include "converters/common/syntax/input_schema.h"
#include "converters/padron/padron4_layouts.h"
#include "runtime/values/schema_tables.h"

namespace padron::in {

inline constexpr std::array<std::u16string_view, 3> kGroups = {u"Root", u"Split once", u"Repeated split"};
inline constexpr std::array<quorix::layout::RecordLayout, 4> kRecords = {
    PADRON4::kCabecera, PADRON4::kBienInmueble, PADRON4::kTitular, PADRON4::kCola};

inline constexpr std::u16string_view kDocumentType = u"PADRON4";
using Schema = quorix::layout::InputSchema<kDocumentType, kGroups, kRecords>;
// The group and record rows, which name the nodes of the syntax tree.
inline constexpr std::span<const quorix::MemberInfo> kNodeNames = Schema::NodeNames();

}  // namespace padron::in

namespace padron {

inline constexpr quorix::layout::RecordFields cab = in::Schema::FieldsOf(0);
inline constexpr quorix::layout::RecordFields bi = in::Schema::FieldsOf(1);
inline constexpr quorix::layout::RecordFields tit = in::Schema::FieldsOf(2);
inline constexpr quorix::layout::RecordFields cola = in::Schema::FieldsOf(3);

}  // namespace padron
