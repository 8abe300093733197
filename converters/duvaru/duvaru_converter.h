#pragma once
// The DUVARU converter on the shared road.

#include "converters/common/converter_description.h"

const ConverterDescription& DuvaruConverter();
