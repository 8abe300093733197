#pragma once
// ExistenceTest in its record form: whether a node holds at least one record of a type, whatever the
// record's fields. The flag keeps the outcome for the step that acts on it (ExistencePair, or a guard on
// FlagIsSet).

#include <string>

#include "converters/common/mapping/step.h"
#include "converters/common/mapping/walk.h"

namespace quorix::mapping {

// Clears `flag`, then sets it at the first record the walk reaches from the input node and stops there.
// With a label, the record label is set before each last level's loop (whether or not a record follows).
Step ExistenceTest(const Walk& walk, FlagSlot flag, std::u16string label = {});

}  // namespace quorix::mapping
