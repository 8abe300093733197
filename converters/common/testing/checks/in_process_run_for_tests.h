#pragma once
// Tests only: a conversion on the road in the test process itself, both standard streams captured for
// its length (and given back on every way out), and how it ended.
//
//   const in_process::Outcome run = in_process::Convert(converter, "src", "out.xml");

#include <cstdint>
#include <string>

#include "converters/common/road/conversion_road.h"
#include "converters/common/road/description/converter_description.h"

namespace in_process {

struct Outcome {
    std::string out;
    std::string err;
    // The driver exception's code; 0 when the run completed or another exception ended it.
    int32_t code = 0;
    // Another exception ended the run: the exit status of the entry point's report of it (printed on
    // `err`); 0 for none.
    int32_t reported = 0;
};

// "ok", "code N" (the driver exception's) or "exit N" (another exception, as the entry point reports it).
std::string Ending(const Outcome& outcome);

// RunConversion of `source` into `destination`, on `shape`.
Outcome Convert(const ConverterDescription& converter, const std::string& source,
                const std::string& destination, const RoadShape& shape = RoadShape());

}  // namespace in_process
