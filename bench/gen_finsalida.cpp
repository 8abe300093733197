// Writes a synthetic FIN output exchange file: a header, N fincas, each with parcels, building units,
// constructions, properties with their holders, community and representative, apportionments of several
// shares and crops, and a trailer counting the records, over the format's record layouts. Every value is
// made up; the same N always gives the same file.
//
//   gen_finsalida [--lean | --small] <fincas> <output-file>
//
// --small: fincas of 6 to 9 records (SmallFinca).

#include "bench/gen_finsalida_records.h"

namespace {

using namespace bench::finsalida;

// Parcels, building units, constructions, two or three properties with their holders, community and
// representative, two apportionments and crops.
void RichFinca(bench::Writer& w) {
    w.Emit(FINSALIDA4::kFinca, kKinds, "11", 1);
    w.Emit(FINSALIDA4::kSuelo, kKinds, "12", 1 + w.rng().Below(2));
    w.Emit(FINSALIDA4::kUnidadConstructiva, kKinds, "13", 1 + w.rng().Below(2));
    w.Emit(FINSALIDA4::kConstruccion, kKinds, "14", 2 + w.rng().Below(2));
    for (uint32_t p = 2 + w.rng().Below(2); p > 0; --p) {
        w.Emit(FINSALIDA4::kBienInmueble, kKinds, "15", 1);
        w.Emit(FINSALIDA4::kSituacionFinal, kKinds, "46", 2 + w.rng().Below(2));
        w.Emit(FINSALIDA4::kComunidadesDeBienes, kKinds, "47", 1);
        w.Emit(FINSALIDA4::kRepresentante, kKinds, "48", 1);
    }
    for (uint32_t r = 2; r > 0; --r)
        w.Emit(w.Reparto(FINSALIDA4::kReparto, FINSALIDA4::kPorcentajesReparto, kKinds, "16"));
    w.Emit(FINSALIDA4::kCultivo, kKinds, "17", 1 + w.rng().Below(2));
}

// Finca `i` of 6 to 9 records: a SUELO, a CONSTRUCCION, a property with a final holder and a REPARTO of
// two pieces, and with even odds each a building unit, one more block of the property (a final holder,
// community or representative) and a crop. The construction and the REPARTO take `noec` "0001"; the
// shares take three forms in turn, the REPARTO's `ccat` blank against a construction (`lerep` with
// `irepc`), blank against a local (`irepl`) and set (`lcrep`).
void SmallFinca(bench::Writer& w, uint32_t i) {
    constexpr std::span<const quorix::layout::FieldRow> construccionFields = FINSALIDA4::kConstruccionFields;
    constexpr std::span<const quorix::layout::FieldRow> repartoFields = FINSALIDA4::kRepartoFields;
    constexpr const quorix::layout::RecordLayout* blocks[] = {
        &FINSALIDA4::kSituacionFinal, &FINSALIDA4::kComunidadesDeBienes, &FINSALIDA4::kRepresentante};
    constexpr const char* blockTypes[] = {"46", "47", "48"};
    const uint32_t form = i % 3;
    w.Emit(FINSALIDA4::kFinca, kKinds, "11", 1);
    w.Emit(FINSALIDA4::kSuelo, kKinds, "12", 1);
    if (w.rng().Below(2) == 0) w.Emit(FINSALIDA4::kUnidadConstructiva, kKinds, "13", 1);
    std::string construccion = w.Record(FINSALIDA4::kConstruccion, kKinds, 1000, "14");
    bench::Set(construccion, construccionFields, u"noec", "0001");
    bench::Set(construccion, construccionFields, u"cmr", form == 1 ? "1L2" : "102");
    w.Emit(construccion);
    w.Emit(FINSALIDA4::kBienInmueble, kKinds, "15", 1);
    w.Emit(FINSALIDA4::kSituacionFinal, kKinds, "46", 1);
    // Drawn among twice as many choices as blocks: no block more on half of them.
    if (const uint32_t block = w.rng().Below(2 * std::size(blocks)); block < std::size(blocks))
        w.Emit(*blocks[block], kKinds, blockTypes[block], 1);
    std::string reparto = w.Reparto(FINSALIDA4::kReparto, FINSALIDA4::kPorcentajesReparto, kKinds, "16", 2);
    bench::Set(reparto, repartoFields, u"noec", "0001");
    bench::Set(reparto, repartoFields, u"ccat", form == 2 ? "01" : "");
    w.Emit(reparto);
    if (w.rng().Below(2) == 0) w.Emit(FINSALIDA4::kCultivo, kKinds, "17", 1);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench::finsalida;
    return bench::Main(argc, argv, "finsalida", [](bench::Writer& w, uint32_t n) {
        w.Emit(FINSALIDA4::kCabecera, kKinds, "01", 1);
        for (uint32_t i = 0; i < n; ++i) w.small() ? SmallFinca(w, i) : RichFinca(w);
        w.Emit(w.Trailer(FINSALIDA4::kCola));
    });
}
