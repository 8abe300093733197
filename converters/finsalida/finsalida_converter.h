#pragma once
// The FIN output converter on the shared road.

#include "converters/common/road/description/converter_description.h"
#include "converters/common/tagging/reparto_cut.h"

namespace finsalida {

// The REPARTO line of a finca: the head is its markers and record columns 1 to 54, the key its `noec`
// (columns 45 to 48), the pieces its PORCENTAJES REPARTO records of 59 columns.
inline constexpr RepartoCut kRepartoCut{.marker = "@16#",
                                        .keyAt = 48,
                                        .keyWidth = 4,
                                        .headLength = 58,
                                        .pieceWidth = 59,
                                        .maxPieces = 15,
                                        .lineLimit = 1000};

}  // namespace finsalida

const ConverterDescription& FinSalidaConverter();
