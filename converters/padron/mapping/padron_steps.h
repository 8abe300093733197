#pragma once
// The PADRON mapping's steps that one table file defines and another calls, and the mapping state
// they share. Entry steps of the property's blocks, called by the `bij` builder in this order:
//   kInft  the `inft` element with `dcbl` and `spas` (and the `df` of `spas`)
//   kExp   the property's `exp`
//   kLsf   the holder list `lsf`: the TITULAR walk from currentPropertyGroup (label "54 - TITULAR",
//          each record kept in kCurrentTitular), one `sft` per record with `tit` and its `exp`
// Each is run with the BIEN INMUEBLE record as input node and `bij` as parent.

#include "converters/common/mapping/mapping_steps.h"

namespace padron {

// Current-record slots (MappingState::CurrentRecord).
inline constexpr quorix::mapping::RecordSlot kCurrentPropertyGroup = 0;  // the group's "Split once" node
inline constexpr quorix::mapping::RecordSlot kCurrentProperty = 1;       // its BIEN INMUEBLE record
inline constexpr quorix::mapping::RecordSlot kCurrentTitular = 2;        // the TITULAR record being mapped

// Existence flags (MappingState::Flag).
inline constexpr quorix::mapping::FlagSlot kDcfExists = 0;  // some header record has `dcf`

// Written values the driver reads (MappingState::StoreText).
inline constexpr quorix::mapping::TextTarget kFileTypeCode = 0;  // `tfi`, into MappingObject::fileTypeCode

extern const quorix::mapping::Step kInft;
extern const quorix::mapping::Step kExp;
extern const quorix::mapping::Step kLsf;

}  // namespace padron
