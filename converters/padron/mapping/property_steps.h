#pragma once
// The steps of the header and of the property's `bi` that one table file defines and another calls.

#include "converters/common/mapping/mapping_steps.h"

namespace padron {

extern const quorix::mapping::Step kCabecera;   // `cabecera` under the root, from the header document
extern const quorix::mapping::Step kLudsa;      // `ludsa` under the root, from a group document
extern const quorix::mapping::Step kBi;         // `bi` of a property (BIEN INMUEBLE record)
extern const quorix::mapping::Step kDt;         // `dt` of `bi`: location
extern const quorix::mapping::Step kDebi;       // `debi` of `bi`: economic data
extern const quorix::mapping::Step kGuardLors;  // the second location form `lors` under `locs`
extern const quorix::mapping::Step kLorus;      // `lorus`, the rural part of both location forms

}  // namespace padron
