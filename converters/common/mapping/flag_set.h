#pragma once
// The condition on an existence flag: true when the test that owns the flag found its record (or
// field). It reads no field of the record it is evaluated on, so it is never absent.

#include "converters/common/mapping/condition.h"

namespace quorix::mapping {

Cond FlagSet(FlagSlot flag);

}  // namespace quorix::mapping
