#pragma once
// The DUVARU converter on the shared road.

#include "converters/common/road/description/converter_description.h"

const ConverterDescription& DuvaruConverter();
