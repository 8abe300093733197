#pragma once
// Tests and fuzz targets only: one source converted by the console entry in two runs of the road, each
// in a fresh working directory with the console streams and oneTBB's parallelism of its own, and
// everything the runs give compared: the exit status, the standard output and error, and every file left
// in the working directory by name and bytes (the destination and the source after the run included).
// The one-thread run with every group one chunk is the reference; a run of any other parallelism or
// chunk size must give exactly what it gives.
//
// A run takes a child process of its own (RunForked; CompareForked runs the two side by side), or the
// calling process (RunInProcess: for a fuzzer's coverage; the process must not fork afterwards).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "converters/common/road/conversion_road.h"
#include "converters/common/road/description/converter_description.h"
#include "converters/common/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace road_agreement {

namespace fs = std::filesystem;

// The names a run is given on its command line, in its working directory.
inline constexpr const char* kSourceName = "src.txt";
inline constexpr const char* kDestinationName = "out.xml";

struct RoadRun {
    int parallelism = 0;  // oneTBB's largest parallelism for the run; 0: its default
    RoadShape shape;
    // The most bytes a file of a forked run may grow to (RLIMIT_FSIZE: a write past it fails, as on a
    // full disk); 0: no limit.
    uint64_t fileBytes = 0;
};

// The reference: one thread, every group one chunk.
RoadRun OneThreadRun();

std::string Describe(const RoadRun& run);

// What a run gives; its files are the working directory's after the run (FilesIn).
using Outcome = child_run::Outcome;

// The run's description: its folder `dir`/work with the source, its console captured in `dir`, its
// standard input empty; a run still going after `timeoutSeconds` is killed.
child_run::Run ForkedRun(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
                         const fs::path& dir, unsigned timeoutSeconds = 300);

Outcome RunForked(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
                  const fs::path& dir, unsigned timeoutSeconds = 300);

// The run in this process, its console streams captured as in RunForked; the working directory and the
// standard streams are given back afterwards.
Outcome RunInProcess(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
                     const fs::path& dir);

// What differs between the reference's outcome and another run's, one paragraph per difference; empty
// when they agree.
std::string Differences(const Outcome& reference, const Outcome& other);

// The reference run and `other` of one source, forked side by side, each in a folder of its own under
// `scratch` ("reference" and "other"); what differs, empty when they agree.
struct Comparison {
    Outcome reference;
    Outcome other;
    std::string differences;
};

Comparison CompareForked(const ConverterDescription& converter, std::string_view source, const RoadRun& other,
                         const fs::path& scratch, unsigned timeoutSeconds = 300);

}  // namespace road_agreement
