// The lists of the "R" branch: called in their places already, with no rows of their own yet.

#include "converters/common/mapping/empty_step.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using quorix::mapping::EmptyStep;
using quorix::mapping::Step;

// The "R" lists of SUELO, UNIDAD CONSTRUCTIVA, BIEN INMUEBLE, CONSTRUCCION, CULTIVO and REPARTO
// records, and the properties without expediente data.
const Step kHasLsuelocsR = EmptyStep();
const Step kMapLsuelocsR = EmptyStep();
const Step kHasLuccsR = EmptyStep();
const Step kMapLuccsR = EmptyStep();
const Step kWalkLbicsR = EmptyStep();

Step MovementExpR(const MovementFields& in) {
    return MovementExp(in, MovementForm::kMovr2);
}

}  // namespace finretorno
