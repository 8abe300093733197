#pragma once
// Tests only: a converter's sample under address-space limits (RLIMIT_AS) from far below what a run needs
// to above it, run by the built program and by the console entry in a forked child, each held to one CPU
// and free. Every run either converts, with exit status 0, its closing line and the sample's destination,
// or stops where memory runs out with a memory message ("Exceptionstd: std::bad_alloc", "Error: Not
// enough memory.", or the COM error of a document that could not be made) and exit status 1, without
// its closing line: never a signal. Below the limit at which the dynamic loader maps the program's
// libraries, the program cannot start at all; the loader says so and exits 127 ("error while loading
// shared libraries", or "out of memory"), which the table takes as the loader's and not the program's.
// Not under a sanitizer, whose own address space is far larger.
//
//   TEST(PadronAddressSpace, ...) { address_space::Check(PadronConverter(), QX_PADRON_BIN, sample); }
//
// A source of several groups goes through every pipeline of the road and its scheduler under the same
// limits: from the smallest limit at which the program starts, in small steps, several runs a step, held
// to one CPU and free, up to where every run of a step converts and on from there as far as the free
// run's workers and their pipelines come to fit too. Each run must end within a bound, killed at it
// otherwise, and as above: never waiting for ever where the scheduler found no memory, never a signal.
//
//   TEST(DuvaruAddressSpace, ...) { address_space::CheckGroups(DuvaruConverter(), QX_DUVARU_BIN, source); }

#include <string>

#include "converters/common/road/description/converter_description.h"

namespace address_space {

// `program` is the converter's built program, `samplePath` its bundled sample.
void Check(const ConverterDescription& converter, const std::string& program, const std::string& samplePath);

// `source` is the text of a source of several groups.
void CheckGroups(const ConverterDescription& converter, const std::string& program,
                 const std::string& source);

}  // namespace address_space
