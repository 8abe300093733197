#pragma once
// Tests only: seeded random sources of a converter, each converted by the one-thread reference run and
// by a run of oneTBB's default parallelism whose chunk size is drawn small (one byte in a quarter of the
// sources, so that every unit is a chunk of its own; otherwise up to a few units' bytes), both forked
// (road_agreement_for_tests.h), and compared. A source fails the test with its seed when its runs
// disagree, when its reference does not end as its generator meant, or when a source meant to convert
// does not give one element under the body list for each of its units; it is kept with both runs'
// folders. The first few failing sources are told in full, the seeds of all of them at the end.
//
//   QX_RANDOM_SOURCES=10000   the sources to run (a test gives the short run's number)
//   QX_RANDOM_SEED=n          the seed of the first source (then n+1, ...); "time": one from the clock
//   QX_RANDOM_SOURCES_KEEP=d  where failing sources are kept (default: the current directory)
//   QX_RANDOM_SOURCES_LIST=1  a line for each source: its seed, size, draw, chunk size, exit status, times

#include <cstdint>
#include <string>
#include <string_view>

#include "converters/common/road/description/converter_description.h"

namespace random_sources {

// A generated source and what its generator knows of it.
struct Source {
    std::string bytes;
    int64_t units = 0;
    int64_t unitBytes = 0;    // its largest unit's bytes, line breaks counted
    int expectedStatus = -1;  // the reference's exit status its generator means; -1: either
    std::string summary;      // what was drawn, for the failure's message
};

using Generator = Source (*)(uint64_t seed);

// Runs the settings' sources of `generate` through `converter`; `name` names the kept folders. Besides
// the agreement: a source meant to convert gives one `unitElement` under the body list for each unit.
void CheckRandomSources(const ConverterDescription& converter, std::string_view name, Generator generate,
                        std::string_view unitElement, uint64_t defaultCount);

}  // namespace random_sources
