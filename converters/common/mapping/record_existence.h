#pragma once
// The record form of the existence test: whether the walk reaches any record at all, whatever fields
// it has (the field form is ExistenceTest of mapping_steps.h).

#include "converters/common/mapping/step.h"
#include "converters/common/mapping/walk.h"

namespace quorix::mapping {

// Clears `flag`, then walks from the input node and sets the flag at the first node of the last level;
// every level stops as soon as the flag is set. Creates nothing, reads no field.
Step RecordExistenceTest(const Walk& walk, FlagSlot flag);

}  // namespace quorix::mapping
