// The lists of the "R" branch: called in their places already, with no rows of their own yet.

#include "converters/common/mapping/empty_step.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using quorix::mapping::EmptyStep;
using quorix::mapping::Step;

// The "R" lists of SUELO, UNIDAD CONSTRUCTIVA, BIEN INMUEBLE, CONSTRUCCION, CULTIVO and REPARTO
// records, and the properties without expediente data.
const Step kHasLconscsR = EmptyStep();
const Step kMapLconscsR = EmptyStep();
const Step kHasLsprcsR = EmptyStep();
const Step kMapLsprcsR = EmptyStep();
const Step kHasLreparcsR = EmptyStep();
const Step kMapLreparcsR = EmptyStep();
const Step kWalkBicreg = EmptyStep();
const Step kHasLcbiR = EmptyStep();
const Step kMapLcbiR = EmptyStep();

}  // namespace finretorno
