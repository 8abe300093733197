#pragma once
// The DUVARU converter on the shared road.

#include "converters/common/road/converter_description.h"

const ConverterDescription& DuvaruConverter();
