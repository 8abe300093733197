#pragma once
// ExistencePair: how a builder calls an existence test and the list it decides about. The pair clears
// the test's flag, runs the test and runs the list's step only when the test has set the flag; both get
// the pair's input node and parent element.

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

Step ExistencePair(FlagSlot flag, Step test, Step build);

}  // namespace quorix::mapping
