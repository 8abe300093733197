// The later lists of an `elemsf`, a property's lists and the "R" branch: called in their places
// already, with no rows of their own yet.

#include "converters/common/mapping/empty_step.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using quorix::mapping::EmptyStep;
using quorix::mapping::Step;

const Step kWalkElemsr = EmptyStep();

}  // namespace finretorno
