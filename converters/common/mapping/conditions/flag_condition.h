#pragma once
// The answer of an existence test as a condition: the step that ordered the test guards its list with
// the flag the test left.

#include "converters/common/mapping/conditions/condition.h"

namespace quorix::mapping {

// True when the existence flag is set; never absent.
Cond FlagIsSet(FlagSlot flag);

}  // namespace quorix::mapping
