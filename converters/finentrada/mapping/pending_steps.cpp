// The BIEN INMUEBLE list and the other lists of the "F" branch's `elemf`, and the entries of the remaining
// branch: their tables are still to be written, and until then each runs nothing where it is called.

#include "converters/common/mapping/pending_step.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using quorix::mapping::Pending;

const Step kGuardLbicenf = Pending();
const Step kLconsf = Pending();
const Step kHasLsprf = Pending();
const Step kLsprf = Pending();
const Step kHasLreparf = Pending();
const Step kLreparf = Pending();
const Step kFincacefbLoop = Pending();
const Step kElemrLoop = Pending();

}  // namespace finentrada
