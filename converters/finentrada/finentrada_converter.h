#pragma once
// The FIN input converter on the shared road.

#include "converters/common/road/converter_description.h"

const ConverterDescription& FinEntradaConverter();
