#pragma once
// The harness of the road targets: one whole source through a converter's console entry, first as the
// one-thread run with every group one chunk, then at oneTBB's default parallelism with chunks of one
// byte (every unit a chunk of its own) and of a size drawn from the source; every run must give what
// the first gives: the exit status, the console output, the destination, the files left and the source
// after the run. A disagreement prints what differs and aborts.
//
// The runs are made in this process (their coverage guides the fuzzer), each in a folder of its own
// under TMPDIR; with QX_ROAD_FUZZ_FORK=1 each run is a child process instead, for a fault that state
// kept in the process from one run to the next would hide.

#include <cstddef>
#include <cstdint>

#include "converters/common/road/description/converter_description.h"

namespace fuzz_support {

int FuzzRoad(const ConverterDescription& converter, const uint8_t* data, size_t size);

}  // namespace fuzz_support
