// Random FIN return sources, each converted by the one-thread run and by a run of every thread and small
// chunks: the second gives exactly what the first gives (random_sources_for_tests.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/gen_finretorno_records.h"
#include "bench/gen_random_sources.h"
#include "converters/common/testing/checks/random_sources_for_tests.h"
#include "converters/finretorno/finretorno_converter.h"

namespace {

namespace gen = bench::random_sources;

// Expedientes of both branches with 0 to 2 FINCA groups (a large one up to 3), a third of their
// properties without alteration data. The refused expediente has letters over `negov` and the fields
// beside it, which the mapping reads as numbers. The header counts the body as the trailer does.
random_sources::Source Generate(uint64_t seed) {
    using namespace bench::finretorno;
    std::string text;
    bench::Writer w(text, seed);
    w.ShareKinds(bench::kFinKinds);
    bench::Random& rng = w.rng();
    const gen::Plan plan = gen::DrawPlan(rng);
    std::string header = w.Record(FINRETORNO4::kCabecera, kKinds, 1000, "01");
    const gen::Units units = gen::EmitSource(
        rng, plan, [&](const std::string& line) { w.Emit(line); }, header,
        [&](uint32_t, gen::Size size, bool refused) {
            std::vector<std::string> lines{w.Record(FINRETORNO4::kExpediente, kKinds, 1000, "41")};
            bench::Set(lines[0], FINRETORNO4::kExpedienteFields, u"tinter",
                       kTinter[rng.Below(std::size(kTinter))]);
            if (refused) gen::Refuse(lines[0], 30);
            for (uint32_t f = gen::Count(rng, size, 2, 3); f > 0; --f)
                gen::FincaGroup(w, kFin, kKinds, size, false, lines,
                                [](bench::Writer& writer, std::string& line) {
                                    if (writer.rng().Below(3) == 0) WithoutAlterationData(line);
                                });
            return lines;
        },
        [&] { return w.Trailer(FINRETORNO4::kCola); });
    const std::span<const quorix::layout::FieldRow> fields = FINRETORNO4::kCabeceraFields;
    bench::Set(header, fields, u"nexp", bench::Number(w.Count("41"), 7));
    bench::Set(header, fields, u"nfinc", bench::Number(w.Count("11"), 7));
    bench::Set(header, fields, u"nbiin", bench::Number(w.Count("15"), 7));
    bench::Set(header, fields, u"ntit", bench::Number(w.Count("46"), 9));
    w.RewriteFirst(header);
    gen::EndLines(text, plan);
    return {std::move(text), units.count, units.largestBytes, plan.ExpectedStatus(),
            gen::Summary(plan, units)};
}

TEST(FinRetornoRandomSources, EveryRunGivesWhatTheOneThreadRunGives) {
    random_sources::CheckRandomSources(FinRetornoConverter(), "finretorno", &Generate, "udsa", 30);
}

}  // namespace
