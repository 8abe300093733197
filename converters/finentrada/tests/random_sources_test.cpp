// Random FIN input sources, each converted by the one-thread run and by a run of every thread and small
// chunks: the second gives exactly what the first gives (random_sources_for_tests.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/gen_finentrada_records.h"
#include "bench/gen_random_sources.h"
#include "converters/common/testing/checks/random_sources_for_tests.h"
#include "converters/finentrada/finentrada_converter.h"

namespace {

namespace gen = bench::random_sources;

// Expedientes of the three branches with 0 to 2 FINCA groups (a large one up to 3); a REPARTO line
// continues the one before it when both `noec` and `tmov` match. The refused expediente has letters
// over `negov` and the dates beside it, which the mapping reads as numbers.
random_sources::Source Generate(uint64_t seed) {
    using namespace bench::finentrada;
    std::string text;
    bench::Writer w(text, seed);
    w.ShareKinds(bench::kFinKinds);
    bench::Random& rng = w.rng();
    const gen::Plan plan = gen::DrawPlan(rng);
    const gen::Units units = gen::EmitSource(
        rng, plan, [&](const std::string& line) { w.Emit(line); },
        w.Record(FINENTRADA4::kCabecera, kKinds, 1000, "01"),
        [&](uint32_t, gen::Size size, bool refused) {
            std::vector<std::string> lines{w.Record(FINENTRADA4::kExpediente, kKinds, 1000, "41")};
            bench::Set(lines[0], FINENTRADA4::kExpedienteFields, u"tinter",
                       kTinter[rng.Below(std::size(kTinter))]);
            if (refused) gen::Refuse(lines[0], 30);
            for (uint32_t f = gen::Count(rng, size, 2, 3); f > 0; --f)
                gen::FincaGroup(w, kFin, kKinds, size, true, lines);
            return lines;
        },
        [&] { return w.Trailer(FINENTRADA4::kCola); });
    gen::EndLines(text, plan);
    return {std::move(text), units.count, units.largestBytes, plan.ExpectedStatus(),
            gen::Summary(plan, units)};
}

TEST(FinEntradaRandomSources, EveryRunGivesWhatTheOneThreadRunGives) {
    random_sources::CheckRandomSources(FinEntradaConverter(), "finentrada", &Generate, "uden", 30);
}

}  // namespace
