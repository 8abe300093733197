#include "converters/padron/mapping/padron_walks.h"

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_steps.h"

namespace padron {

const quorix::mapping::Walk kWalkCabecera{{{&in::Root}, {&in::SplitOnce}, {&in::CABECERA}}};

const quorix::mapping::Walk kWalkCola{{{&in::Root}, {&in::SplitOnce}, {&in::SplitOnce}, {&in::COLA}}};

const quorix::mapping::Walk kWalkProperty{{{&in::Root},
                                           {&in::SplitOnce},
                                           {&in::SplitOnce},
                                           {&in::RepeatedSplit},
                                           {&in::SplitOnce, kCurrentPropertyGroup},
                                           {&in::BIEN_INMUEBLE, kCurrentProperty}}};

}  // namespace padron
