#pragma once
// The FIN return converter on the shared road.

#include "converters/common/road/description/converter_description.h"

const ConverterDescription& FinRetornoConverter();
