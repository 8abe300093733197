#pragma once
// ExistenceTest in its record form: whether a walk reaches at least one record, whatever its fields.
// The caller builds its list element only when the flag is set (FlagSet). The label, when given, is
// set once before the walk, also when no record follows, so it names the list's record type from the
// test on.

#include <string>

#include "converters/common/mapping/mapping_steps.h"

namespace quorix::mapping {

// Clears `flag`, sets the label, then walks and sets the flag at the first record (every level
// stopping then).
Step RecordExistenceTest(const Walk& walk, FlagSlot flag, std::u16string label = {});

}  // namespace quorix::mapping
