#pragma once
// ExistenceTest in its record form: whether a node holds at least one record of a type, whatever the
// record's fields. The flag keeps the outcome for the step that acts on it (ExistencePair, or a guard on
// FlagIsSet).

#include <cstdint>
#include <string>

#include "converters/common/mapping/core/step.h"
#include "converters/common/mapping/records/walk.h"

namespace quorix::mapping {

// When a record-form existence test sets its label: before each last level's loop (whether or not a
// record follows), or once, before the walk starts.
enum class LabelWhen : uint8_t { kBeforeEachLastLevel, kFirst };

// Clears `flag`, then sets it at the first record the walk reaches from the input node and stops there.
// With a label, the record label is set as `when` says.
Step ExistenceTest(const Walk& walk, FlagSlot flag, std::u16string label = {},
                   LabelWhen when = LabelWhen::kBeforeEachLastLevel);
Step ExistenceTest(const Walk&& walk, FlagSlot flag, std::u16string label = {},
                   LabelWhen when = LabelWhen::kBeforeEachLastLevel) = delete;

}  // namespace quorix::mapping
