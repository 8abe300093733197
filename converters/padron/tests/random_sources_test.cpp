// Random PADRON4 sources, each converted by the one-thread run and by a run of every thread and small
// chunks: the second gives exactly what the first gives (random_sources_for_tests.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/gen_padron_records.h"
#include "bench/gen_random_sources.h"
#include "converters/common/testing/checks/random_sources_for_tests.h"
#include "converters/padron/padron_converter.h"

namespace {

namespace gen = bench::random_sources;

// Properties with 0 to 2 holders, a large one up to 40. The refused property has letters in `nf` and
// `iia`, which the mapping reads as numbers.
random_sources::Source Generate(uint64_t seed) {
    using namespace bench::padron;
    bench::Random rng(seed);
    const gen::Plan plan = gen::DrawPlan(rng);
    std::string text;
    uint32_t holders = 0;
    const gen::Units units = gen::EmitSource(
        rng, plan, [&](const std::string& line) { text.append(line).append("\r\n"); },
        Record(rng, PADRON4::kCabecera, kHeader),
        [&](uint32_t, gen::Size size, bool refused) {
            std::vector<std::string> lines{Record(rng, PADRON4::kBienInmueble, kProperty)};
            if (refused) gen::Refuse(lines[0], 30);
            for (uint32_t h = gen::Count(rng, size, 2, 40); h > 0; --h, ++holders)
                lines.push_back(Record(rng, PADRON4::kTitular, kHolder));
            return lines;
        },
        [&] { return Trailer(plan.units, holders); });
    gen::EndLines(text, plan);
    return {std::move(text), units.count, units.largestBytes, plan.ExpectedStatus(),
            gen::Summary(plan, units)};
}

TEST(PadronRandomSources, EveryRunGivesWhatTheOneThreadRunGives) {
    random_sources::CheckRandomSources(PadronConverter(), "padron", &Generate, "udsa", 30);
}

}  // namespace
