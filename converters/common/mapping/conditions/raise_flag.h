#pragma once
// The raising outcome of a test: a step that sets a flag and never clears it, for existence tests whose
// records count only when a condition holds for them (a guard around it picks the records).

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

// Sets `flag`; a flag already set stays set.
Step RaiseFlag(FlagSlot flag);

}  // namespace quorix::mapping
