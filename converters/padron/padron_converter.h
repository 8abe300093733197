#pragma once
// The PADRON converter on the shared road: its names and texts, its unit (a property, "53" with its
// holders "54"), its syntax and its mapping.

#include "converters/common/road/description/converter_description.h"

const ConverterDescription& PadronConverter();
