#pragma once
// The FIN input converter on the shared road.

#include "converters/common/road/description/converter_description.h"

const ConverterDescription& FinEntradaConverter();
