#pragma once
// The console entry that every converter's main calls: the banner, the two paths from the command line
// or the prompts, one conversion on the road, and the report of whatever failure reaches it.

#include <cstdint>

#include "converters/common/road/conversion_road.h"
#include "converters/common/road/description/converter_description.h"

// The exit code: 0 after a complete conversion, -1 for a wrong argument count, 1 after a reported
// failure (the class library's start-up included). A program's main gives the function that makes its
// converter's description, which runs inside the entry's handler; tests give a description they made,
// and the road another shape.
int32_t RunConsoleEntry(int argc, char** argv, const ConverterDescription& (*describe)(),
                        const RoadShape& shape = RoadShape());
int32_t RunConsoleEntry(int argc, char** argv, const ConverterDescription& converter,
                        const RoadShape& shape = RoadShape());
