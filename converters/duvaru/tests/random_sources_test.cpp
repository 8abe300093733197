// Random DUVARU4 sources, each converted by the one-thread run and by a run of every thread and small
// chunks: the second gives exactly what the first gives (random_sources_for_tests.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/gen_duvaru_records.h"
#include "bench/gen_random_sources.h"
#include "converters/common/testing/checks/random_sources_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"

namespace {

namespace gen = bench::random_sources;

// Expedientes with 0 to 2 properties (a large one up to 4), each with its blocks in order: final
// holders, communities, representatives, initial holders. The refused expediente has letters over `neg`
// and the fields beside it, which the mapping reads as numbers.
random_sources::Source Generate(uint64_t seed) {
    using namespace bench::duvaru;
    std::string text;
    bench::Writer w(text, seed);
    bench::Random& rng = w.rng();
    const gen::Plan plan = gen::DrawPlan(rng);
    const gen::Units units = gen::EmitSource(
        rng, plan, [&](const std::string& line) { w.Emit(line); }, w.Record(DUVARU4::kCabecera, kHeader),
        [&](uint32_t, gen::Size size, bool refused) {
            std::vector<std::string> lines{w.Record(DUVARU4::kExpediente, kExpediente)};
            if (refused) gen::Refuse(lines[0], 30);
            const auto list = [&](const quorix::layout::RecordLayout& layout,
                                  std::span<const bench::FieldKind> kinds, uint32_t count) {
                for (; count > 0; --count) lines.push_back(w.Record(layout, kinds));
            };
            for (uint32_t p = gen::Count(rng, size, 2, 4); p > 0; --p) {
                list(DUVARU4::kBienInmueble, kProperty, 1);
                list(DUVARU4::kSituacionFinal, kFinalHolder, gen::Count(rng, size, 2, 4));
                list(DUVARU4::kComunidades, kCommunity, gen::Count(rng, size, 1, 3));
                list(DUVARU4::kRepresentante, kRepresentative, gen::Count(rng, size, 1, 2));
                list(DUVARU4::kSituacionesIniciales, kInitialHolder, gen::Count(rng, size, 2, 4));
            }
            return lines;
        },
        [&] { return w.Trailer(DUVARU4::kCola); });
    gen::EndLines(text, plan);
    return {std::move(text), units.count, units.largestBytes, plan.ExpectedStatus(),
            gen::Summary(plan, units)};
}

TEST(DuvaruRandomSources, EveryRunGivesWhatTheOneThreadRunGives) {
    random_sources::CheckRandomSources(DuvaruConverter(), "duvaru", &Generate, "uden", 30);
}

}  // namespace
