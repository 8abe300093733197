#pragma once
// The FIN input converter on the shared road.

#include "converters/common/converter_description.h"

const ConverterDescription& FinEntradaConverter();
