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
// What a run that ends with the memory message leaves is checked too, every run: what it had written as
// memory ran out, nothing written after it (the source as it was, the destination as far as the clean
// run's, the header's work files as far as a later failure leaves them, the tagged source and the group's
// input empty, the group's document empty or a group's whole saved chunks; no other file).
//
// A source of several groups of small units goes through every pipeline of the road and its scheduler
// under the same limits, and under data-segment limits (RLIMIT_DATA, which counts every private writable
// mapping: the heap, the threads' stacks): from the smallest limit at which the program starts, in small
// steps, several runs a step side by side, held to one CPU and free, up to far past where the runs held to
// one CPU come to convert, then in larger steps past where the room holds every worker a free run may take.
// Each run must end within a bound, killed at it otherwise, and as above: never waiting for ever where the
// scheduler found no memory, never a signal; and from the step where the runs held to one CPU convert
// on, and at any step where one of them does, every free run converts too, with the same bytes.
//
//   TEST(DuvaruAddressSpace, ...) {
//       address_space::CheckGroups(DuvaruConverter(), QX_DUVARU_BIN, address_space::SmallUnits(QX_GEN_BIN),
//                                  address_space::Limit::DataSegment);
//   }

#include <string>

#include "converters/common/road/description/converter_description.h"

namespace address_space {

// `program` is the converter's built program, `samplePath` its bundled sample.
void Check(const ConverterDescription& converter, const std::string& program, const std::string& samplePath);

// The limit a sweep of the groups' source sets.
enum class Limit {
    AddressSpace,  // RLIMIT_AS, `ulimit -v`
    DataSegment,   // RLIMIT_DATA, `ulimit -d`
};

// `source` is the text of a source of several groups.
void CheckGroups(const ConverterDescription& converter, const std::string& program, const std::string& source,
                 Limit limit);

// What the converter's benchmark generator `generator` writes in its small workload (units of 5 to 10
// records) for 210 units: three groups, the last of ten.
std::string SmallUnits(const std::string& generator);

}  // namespace address_space
