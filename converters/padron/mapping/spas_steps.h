#pragma once
// The blocks of the property's holder data `spas` (inside `inft`), each run with the BIEN INMUEBLE
// record as input node:
//   kSpas    `spas` with `drsp`, `idps`, `df` and `cony`; `inft` ends with it
//   kSpasDf  the holder's domicile `df` as the property record carries it

#include "converters/common/mapping/mapping_steps.h"

namespace padron {

extern const quorix::mapping::Step kSpas;
extern const quorix::mapping::Step kSpasDf;

}  // namespace padron
