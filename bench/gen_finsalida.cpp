// Writes a synthetic FIN output exchange file: a header, N fincas, each with parcels, building units,
// constructions, properties with their holders, community and representative, apportionments of several
// shares and crops, and a trailer counting the records, over the format's record layouts. Every value is
// made up; the same N always gives the same file.
//
//   gen_finsalida [--lean | --small] <fincas> <output-file>
//
// --small: fincas of 6 to 9 records (SmallFinca).

#include "bench/gen_records.h"
#include "converters/finsalida/finsalida4_layouts.h"

namespace {

using bench::FieldKind;
using K = bench::Kind;
constexpr bool kFull = false;  // filled in full records only

// One table for every record of the format: a name means the same in each record that has it.
constexpr FieldKind kKinds[] = {
    {u"pctsrep", K::Blank},
    {u"blanco", K::Blank},
    {u"blanco (1)", K::Blank},
    {u"blanco (2)", K::Blank},
    {u"blanc", K::Blank},
    {u"blancoe", K::Blank},
    {u"blanB", K::Blank},
    {u"Field", K::Blank},
    {u"teg", K::Fixed, "G"},
    {u"tfi", K::Fixed, "CFIS"},
    {u"cn", K::Fixed, "UR"},
    {u"bice", K::Fixed, "UR"},
    {u"nat", K::Fixed, "UR"},
    {u"cder", K::Fixed, "PR"},
    {u"srs", K::Fixed, "ETRS89"},
    {u"tipex", K::Fixed, "A100"},
    {u"texp", K::Fixed, "A100"},
    // dates and times
    {u"fgfa", K::Year},
    {u"fgfm", K::Month},
    {u"fgfd", K::Day},
    {u"hgfh", K::Hour},
    {u"hgfm", K::Minute},
    {u"hgfs", K::Minute},
    {u"fipa", K::Year},
    {u"fipm", K::Month},
    {u"fipd", K::Day},
    {u"ffpa", K::Year},
    {u"ffpm", K::Month},
    {u"ffpd", K::Day},
    {u"faca", K::Year},
    {u"facm", K::Month},
    {u"facam", K::Month},
    {u"facd", K::Day},
    {u"faja", K::Year},
    {u"fajm", K::Month},
    {u"fajd", K::Day},
    // years
    {u"eeo", K::Year},
    {u"eeoec", K::Year},
    {u"eeoec (1)", K::Year},
    {u"eeg", K::Year},
    {u"eeec", K::Year},
    {u"eec", K::Year},
    {u"eexpc", K::Year},
    {u"eexpec", K::Year},
    {u"eeo (1)", K::Year},
    {u"aeo", K::Year},
    {u"apv", K::Year, nullptr, kFull},
    {u"acons", K::Year, nullptr, kFull},
    {u"ar", K::Year, nullptr, kFull},
    {u"aae", K::Year, nullptr, kFull},
    {u"afv", K::Year, nullptr, kFull},
    {u"ant", K::Year, nullptr, kFull},
    {u"evc", K::Year, nullptr, kFull},
    {u"eibi", K::Year, nullptr, kFull},
    {u"erct", K::Year, nullptr, kFull},
    {u"ercp", K::Year, nullptr, kFull},
    {u"efbon", K::Year, nullptr, kFull},
    // identifiers and codes
    {u"ger", K::Code},
    {u"ced", K::Code},
    {u"cd", K::Code},
    {u"cm", K::Code},
    {u"cmc", K::Code},
    {u"cmc (1)", K::Code},
    {u"cmine", K::Code},
    {u"cpine", K::Code},
    {u"pcat1", K::Code},
    {u"pcat2", K::Code},
    {u"pc1", K::Code},
    {u"pc2", K::Code},
    {u"car", K::Code},
    {u"cargo", K::Code},
    {u"noec", K::Code},
    {u"nrep", K::Code},
    {u"cuc", K::Code},
    {u"cuc (1)", K::Code},
    {u"cucm", K::Code},
    {u"reo", K::Code},
    {u"reo(1)", K::Code},
    {u"reg", K::Code},
    {u"rexp", K::Code},
    {u"rexpg", K::Code},
    {u"rec", K::Code},
    {u"reec", K::Code},
    {u"reoec", K::Code},
    {u"reao", K::Code},
    {u"ero", K::Code},
    {u"cec", K::Code},
    {u"cecoe", K::Code},
    {u"ecoe", K::Code},
    {u"ceco", K::Code},
    {u"ceco (1)", K::Code},
    {u"ceo", K::Code},
    {u"cer", K::Code},
    {u"nfbi", K::Code},
    {u"nif", K::Code},
    {u"rc", K::Code},
    {u"cag", K::Code},
    {u"pct", K::Code},
    {u"od", K::Code},
    {u"cpos", K::Code},
    {u"dpos", K::Code},
    {u"cp", K::Code},
    {u"nom", K::Text},
    {u"denom", K::Text},
    {u"nvp", K::Text},
    {u"nv", K::Text},
    // amounts, areas and other numbers
    {u"cvp", K::Digits, nullptr, kFull},
    {u"cv", K::Digits, nullptr, kFull},
    {u"cvpv", K::Digits, nullptr, kFull},
    {u"pnp", K::Digits, nullptr, kFull},
    {u"snp", K::Digits, nullptr, kFull},
    {u"km", K::Digits, nullptr, kFull},
    {u"ac", K::Digits, nullptr, kFull},
    {u"dm", K::Digits, nullptr, kFull},
    {u"cmoa", K::Digits, nullptr, kFull},
    {u"czc", K::Digits, nullptr, kFull},
    {u"cpol", K::Digits, nullptr, kFull},
    {u"cpar", K::Digits, nullptr, kFull},
    {u"cpara", K::Digits, nullptr, kFull},
    {u"cparaj", K::Digits, nullptr, kFull},
    {u"sup", K::Digits, nullptr, kFull},
    {u"sct", K::Digits, nullptr, kFull},
    {u"ssr", K::Digits, nullptr, kFull},
    {u"sbr", K::Digits, nullptr, kFull},
    {u"scub", K::Digits, nullptr, kFull},
    {u"coorx", K::Digits, nullptr, kFull},
    {u"coory", K::Digits, nullptr, kFull},
    {u"lf", K::Digits, nullptr, kFull},
    {u"sups", K::Digits, nullptr, kFull},
    {u"fond", K::Digits, nullptr, kFull},
    {u"vade", K::Digits, nullptr, kFull},
    {u"vfacs", K::Digits, nullptr, kFull},
    {u"suc", K::Digits, nullptr, kFull},
    {u"st", K::Digits, nullptr, kFull},
    {u"spt", K::Digits, nullptr, kFull},
    {u"sop", K::Digits, nullptr, kFull},
    {u"vcccs", K::Digits, nullptr, kFull},
    {u"vccad", K::Digits, nullptr, kFull},
    {u"ctv", K::Digits, nullptr, kFull},
    {u"pvc", K::Digits, nullptr, kFull},
    {u"pav", K::Digits, nullptr, kFull},
    {u"vcat", K::Digits, nullptr, kFull},
    {u"vcatsu", K::Digits, nullptr, kFull},
    {u"vcatcons", K::Digits, nullptr, kFull},
    {u"bl", K::Digits, nullptr, kFull},
    {u"bonif", K::Digits, nullptr, kFull},
    {u"supfc", K::Digits, nullptr, kFull},
    {u"supso", K::Digits, nullptr, kFull},
    {u"cpt", K::Digits, nullptr, kFull},
    {u"imp", K::Digits, nullptr, kFull},
    {u"vcat ibi", K::Digits, nullptr, kFull},
    {u"ultimo", K::Digits, nullptr, kFull},
    {u"vcatsp", K::Digits, nullptr, kFull},
    {u"noedo", K::Digits, nullptr, kFull},
    {u"nfinc", K::Digits, nullptr, kFull},
    {u"nsubf", K::Digits, nullptr, kFull},
    {u"polcat", K::Digits, nullptr, kFull},
    {u"cfcvc", K::Digits, nullptr, kFull},
    {u"es", K::Digits, nullptr, kFull},
    {u"pl (1)", K::Digits, nullptr, kFull},
    {u"plant", K::Digits, nullptr, kFull},
    {u"ip", K::Digits, nullptr, kFull},
    {u"rp", K::Digits, nullptr, kFull},
    {u"sc", K::Digits, nullptr, kFull},
    {u"bq", K::Digits, nullptr, kFull},
    {u"tipol", K::Digits, nullptr, kFull},
    {u"cma", K::Digits, nullptr, kFull},
    {u"iipvc", K::Digits, nullptr, kFull},
    {u"pt", K::Digits, nullptr, kFull},
};
static_assert(bench::NamesFieldsOfSome(
    kKinds, {FINSALIDA4::kCabeceraFields, FINSALIDA4::kFincaFields, FINSALIDA4::kSueloFields,
             FINSALIDA4::kUnidadConstructivaFields, FINSALIDA4::kConstruccionFields,
             FINSALIDA4::kBienInmuebleFields, FINSALIDA4::kSituacionFinalFields,
             FINSALIDA4::kComunidadesDeBienesFields, FINSALIDA4::kRepresentanteFields,
             FINSALIDA4::kRepartoFields, FINSALIDA4::kPorcentajesRepartoFields, FINSALIDA4::kCultivoFields}));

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
    return bench::Main(argc, argv, "finsalida", [](bench::Writer& w, uint32_t n) {
        w.Emit(FINSALIDA4::kCabecera, kKinds, "01", 1);
        for (uint32_t i = 0; i < n; ++i) w.small() ? SmallFinca(w, i) : RichFinca(w);
        w.Emit(w.Trailer(FINSALIDA4::kCola));
    });
}
