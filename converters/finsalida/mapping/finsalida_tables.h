#pragma once
// The FIN output mapping's tables as the table files share them: the mapping state's slots, the walks
// read off the FINSALIDA4 syntax, the steps that one file defines and another calls, and the blocks
// built alike over different fields.

#include "converters/common/mapping/mapping_state.h"
#include "converters/common/mapping/mapping_steps.h"
#include "converters/finsalida/mapping/finsalida_input_schema.h"
#include "converters/finsalida/mapping/finsalida_output_schema.h"

namespace finsalida {

// --- the mapping state ---
// Current records (MappingState::CurrentRecord).
inline constexpr quorix::mapping::RecordSlot kHeaderSplit = 0;  // the header's first "Split once" node

inline constexpr quorix::mapping::SlotCounts kSlotCounts{1, 0, 0};

// --- walks ---
// Root > Split once (kept in kHeaderSplit) > CABECERA
extern const quorix::mapping::Walk kWalkCabecera;
// From the header's first "Split once" node: Split once > COLA
extern const quorix::mapping::Walk kWalkCola;

// --- entry steps ---
extern const quorix::mapping::Step kCabecera;  // `cabecera` under the root, from the header document

}  // namespace finsalida
