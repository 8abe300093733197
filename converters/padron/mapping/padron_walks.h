#pragma once
// The walks from a document's top node to each record type of the PADRON4 tree.

#include "converters/common/mapping/mapping_steps.h"

namespace padron {

// Root > Split once > CABECERA
extern const quorix::mapping::Walk kWalkCabecera;
// Root > Split once > Split once > COLA
extern const quorix::mapping::Walk kWalkCola;
// Root > Split once > Split once > Repeated split > Split once (kept in kCurrentPropertyGroup) >
// BIEN INMUEBLE (kept in kCurrentProperty)
extern const quorix::mapping::Walk kWalkProperty;

}  // namespace padron
