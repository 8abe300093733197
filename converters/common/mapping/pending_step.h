#pragma once
// An entry point whose tables are not written yet: the step runs nothing, so the calls around it keep
// their place and order until its instances land.

#include "converters/common/mapping/step.h"

namespace quorix::mapping {

Step Pending();

}  // namespace quorix::mapping
