#pragma once
// An existence test with the step it decides about: clears `flag`, walks to the records (with a label,
// the label is set before each last level's loop, whether or not a record follows), sets the flag at
// the first record and ends the walk there; then runs `then` on the same input node when a record was
// found. The record form of the test: a record of the walk's last name is enough, whatever it holds.

#include <string>

#include "converters/common/mapping/step.h"
#include "converters/common/mapping/walk.h"

namespace quorix::mapping {

Step ExistenceGuard(const Walk& walk, FlagSlot flag, std::u16string label, Step then);

}  // namespace quorix::mapping
