// Random FIN output sources, each converted by the one-thread run and by a run of every thread and small
// chunks: the second gives exactly what the first gives (random_sources_for_tests.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/gen_finsalida_records.h"
#include "bench/gen_random_sources.h"
#include "converters/common/testing/checks/random_sources_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"

namespace {

namespace gen = bench::random_sources;

constexpr bench::FinLayouts kFinca{
    .expediente = nullptr,
    .finca = &FINSALIDA4::kFinca,
    .suelo = &FINSALIDA4::kSuelo,
    .unidad = &FINSALIDA4::kUnidadConstructiva,
    .construccion = &FINSALIDA4::kConstruccion,
    .bien = &FINSALIDA4::kBienInmueble,
    .situacionFinal = &FINSALIDA4::kSituacionFinal,
    .comunidad = &FINSALIDA4::kComunidadesDeBienes,
    .representante = &FINSALIDA4::kRepresentante,
    .situacionInicial = nullptr,
    .reparto = &FINSALIDA4::kReparto,
    .piece = &FINSALIDA4::kPorcentajesReparto,
    .cultivo = &FINSALIDA4::kCultivo,
};

// Fincas, each a FINCA group; many end in a REPARTO line. The refused finca's first parcel has letters
// over `lf` and the fields after it, which the mapping reads as numbers.
random_sources::Source Generate(uint64_t seed) {
    using namespace bench::finsalida;
    std::string text;
    bench::Writer w(text, seed);
    bench::Random& rng = w.rng();
    const gen::Plan plan = gen::DrawPlan(rng);
    const gen::Units units = gen::EmitSource(
        rng, plan, [&](const std::string& line) { w.Emit(line); },
        w.Record(FINSALIDA4::kCabecera, kKinds, 1000, "01"),
        [&](uint32_t, gen::Size size, bool refused) {
            std::vector<std::string> lines;
            gen::FincaGroup(w, kFinca, kKinds, size, false, lines, {}, refused ? "12" : "", 50);
            return lines;
        },
        [&] { return w.Trailer(FINSALIDA4::kCola); });
    gen::EndLines(text, plan);
    return {std::move(text), units.count, units.largestBytes, plan.ExpectedStatus(),
            gen::Summary(plan, units)};
}

TEST(FinSalidaRandomSources, EveryRunGivesWhatTheOneThreadRunGives) {
    random_sources::CheckRandomSources(FinSalidaConverter(), "finsalida", &Generate, "udsa", 30);
}

}  // namespace
