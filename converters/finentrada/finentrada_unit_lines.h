#pragma once
// How an expediente's lines reach a FIN input group: the partner line whole, every REPARTO line cut
// into its head (record columns 1 to 54) and its share pieces of 59 columns, of which only the first
// 10 (`car` and `pct`, the PORCENTAJES REPARTO record) are written. A REPARTO line whose `noec` and
// `tmov` both equal those of the REPARTO line before it in the same segment gives only its pieces,
// which join that record's. Every other line whole.

#include <cstdint>
#include <string_view>

#include "converters/common/tagging/reparto_cut.h"
#include "converters/common/tagging/reparto_unit_lines.h"
#include "converters/finentrada/finentrada4_layouts.h"

namespace finentrada {

namespace reparto_columns {

using quorix::layout::FieldIndex;
using quorix::layout::StartColumn;

constexpr std::string_view kMarker = "@16#";

// The line position of a REPARTO field, counted from the marker's start.
consteval int32_t At(std::u16string_view field) {
    return static_cast<int32_t>(kMarker.size()) +
           StartColumn(FINENTRADA4::kRepartoFields, FieldIndex(FINENTRADA4::kRepartoFields, field)) - 1;
}
consteval int32_t Width(std::u16string_view field) {
    return FINENTRADA4::kRepartoFields[static_cast<size_t>(FieldIndex(FINENTRADA4::kRepartoFields, field))]
        .width;
}

}  // namespace reparto_columns

inline constexpr RepartoCut kRepartoCut{
    .marker = reparto_columns::kMarker,
    .keyAt = reparto_columns::At(u"noec"),
    .keyWidth = reparto_columns::Width(u"noec"),
    .headLength = reparto_columns::At(u"pctsrep"),
    .pieceWidth = 59,
    .maxPieces = 15,
    .lineLimit = 1000,
    .secondKeyAt = reparto_columns::At(u"tmov"),
    .secondKeyWidth = reparto_columns::Width(u"tmov"),
    .writtenWidth = quorix::layout::RecordWidth(FINENTRADA4::kPorcentajesRepartoFields),
};
static_assert(kRepartoCut.keyAt == 48 && kRepartoCut.secondKeyAt == 26 && kRepartoCut.headLength == 58);

// The line after the expediente line goes with it; each FINCA group is a segment of its own.
inline constexpr RepartoUnitRule kUnitRule{
    .cut = &kRepartoCut, .closingMarker = "@17#", .segmentMarker = "@11#", .partnerLine = true};

}  // namespace finentrada
