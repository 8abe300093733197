#pragma once
// Tests only: a destination that cannot take the whole document, as on a disk that fills, made by a
// limit on the size of the run's files (RLIMIT_FSIZE) in a forked run. The run stops at the group whose
// join fails and reports the destination (the driver's code 2), whatever else fails after it; and where
// the limit leaves room for every work file, the free road leaves exactly what the one-thread road
// leaves, each of its saved documents well-formed, whether the failing group was mapped in one chunk
// or in several, held in memory or in the group's work file.
//
//   TEST(PadronJoinFailure, ...) { join_failure::Check(PadronConverter(), sample); }

#include <string>

#include "converters/common/road/description/converter_description.h"

namespace join_failure {

// The source is the sample with its body repeated `repeats` times.
void Check(const ConverterDescription& converter, const std::string& sample, int repeats = 200);

}  // namespace join_failure
