#pragma once
// EmptyStep: an entry point of a converter's mapping that has no rows yet. Its callers already call it
// in its place in the tables, so filling it in later changes only its own definition.

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

// Creates nothing and reads nothing.
Step EmptyStep();

}  // namespace quorix::mapping
