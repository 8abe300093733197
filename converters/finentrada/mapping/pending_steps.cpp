// The other lists of the "F" branch's `elemf`: their tables are still to be written, and until then each
// runs nothing where it is called.

#include "converters/common/mapping/empty_step.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using quorix::mapping::EmptyStep;

const Step kFincacefbLoop = EmptyStep();

}  // namespace finentrada
