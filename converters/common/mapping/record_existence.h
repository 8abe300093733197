#pragma once
// ExistenceTest in its record form: whether a node holds at least one record of a type, whatever the
// record's fields. The test only sets its flag; the step that calls it clears the flag first and acts
// on it afterwards (ExistencePair).

#include <string>

#include "converters/common/mapping/step.h"
#include "converters/common/mapping/walk.h"

namespace quorix::mapping {

// Sets `flag` at the first record the walk reaches from the input node and stops there; never clears it.
// With a label, the record label is set before each last level's loop (whether or not a record follows).
Step ExistenceTest(const Walk& walk, FlagSlot flag, std::u16string label = {});

}  // namespace quorix::mapping
