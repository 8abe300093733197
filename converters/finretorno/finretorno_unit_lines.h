#pragma once
// How an expediente's lines reach a FIN return group: the line right after the expediente line (its
// partner, normally its first FINCA line) whole; every REPARTO line cut into its head (record columns
// 1 to 54) and its share pieces of 59 columns, one per line; a REPARTO line whose key `noec` equals the
// one before it in the same segment (an expediente line with its partner, or a FINCA group) gives only
// its pieces, which join that record's. Every other line whole.

#include "converters/common/tagging/reparto_cut.h"
#include "converters/common/tagging/reparto_unit_lines.h"

namespace finretorno {

inline constexpr RepartoCut kRepartoCut{.marker = "@16#",
                                        .keyAt = 48,
                                        .keyWidth = 4,
                                        .headLength = 58,
                                        .pieceWidth = 59,
                                        .maxPieces = 15,
                                        .lineLimit = 1000};

// The line after the expediente line goes with it; each FINCA group is a segment of its own.
inline constexpr RepartoUnitRule kUnitRule{
    .cut = &kRepartoCut, .closingMarker = "@17#", .segmentMarker = "@11#", .partnerLine = true};

}  // namespace finretorno
