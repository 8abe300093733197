// Writes a synthetic FIN return exchange file: a header whose counts match the body, N expedientes of
// both kinds (`tinter` "F" and "R") each with one or two FINCA groups (parcels, building units,
// constructions, properties with their holders, community and representative, apportionments of several
// shares and crops), and a trailer counting the records, over the format's record layouts. A third of
// the properties carry no alteration data. Every value is made up; the same N always gives the same file.
//
//   gen_finretorno [--lean | --small] <expedientes> <output-file>
//
// --small: expedientes of 7 to 10 records, one FINCA group each (bench::FinSmallExpedientes).

#include "bench/gen_fin.h"
#include "converters/finretorno/finretorno4_layouts.h"

namespace {

using bench::FieldKind;
using bench::kFullOnly;
using K = bench::Kind;

// The fields of this format alone; the rest come from the FIN kinds.
constexpr FieldKind kKinds[] = {
    {u"tinter", K::Blank},  // set per expediente, the branches in turn
    {u"tfi", K::Fixed, "CFIR"},
    {u"tipex", K::OneOf, "ALTA|MODI|BAJA"},
    {u"movb", K::OneOf, "|B"},
    {u"f1blanc", K::Blank},
    {u"f2blanc", K::Blank},
    {u"hblanc", K::Blank},
    {u"blanc", K::Blank},
    // the header's counts, set once the body is written
    {u"nexp", K::Blank},
    {u"nfinc", K::Blank},
    {u"nbiin", K::Blank},
    {u"ntit", K::Blank},
    // dates and years
    {u"fcaa", K::Year},
    {u"fcmm", K::Month},
    {u"fcdd", K::Day},
    {u"facam", K::Month},
    {u"eeg", K::Year},
    {u"eeec", K::Year},
    {u"aabi", K::Year, nullptr, kFullOnly},
    {u"aant", K::Year, nullptr, kFullOnly},
    {u"aibi", K::Year, nullptr, kFullOnly},
    {u"atotal", K::Year, nullptr, kFullOnly},
    {u"aparc", K::Year, nullptr, kFullOnly},
    {u"avcbl", K::Year, nullptr, kFullOnly},
    // the alteration data of the records and the expediente that made it
    {u"tegc", K::OneOf, "ALTA|MODI|BAJA|RECT", kFullOnly},
    {u"facaa", K::Year, nullptr, kFullOnly},
    {u"facmm", K::Month, nullptr, kFullOnly},
    {u"facdd", K::Day, nullptr, kFullOnly},
    {u"aeoa", K::Year, nullptr, kFullOnly},
    {u"reoa", K::Code, nullptr, kFullOnly},
    {u"cereoa", K::Code, nullptr, kFullOnly},
    {u"aeoec", K::Year, nullptr, kFullOnly},
    {u"aeoc", K::Year, nullptr, kFullOnly},
    {u"reoec", K::Code, nullptr, kFullOnly},
    {u"cecoes", K::Code, nullptr, kFullOnly},
    // codes of the share pieces and the property
    {u"reg", K::Code},
    {u"ero", K::Code},
    {u"reec", K::Code},
    {u"nfbi", K::Code},
    // amounts
    {u"vcat", K::Digits, nullptr, kFullOnly},
    {u"vcs", K::Digits, nullptr, kFullOnly},
    {u"vcc", K::Digits, nullptr, kFullOnly},
    {u"bl", K::Digits, nullptr, kFullOnly},
    {u"vcbe", K::Digits, nullptr, kFullOnly},
    {u"vcibi", K::Digits, nullptr, kFullOnly},
    {u"seca", K::Digits, nullptr, kFullOnly},
    {u"sfpc", K::Digits, nullptr, kFullOnly},
    {u"ptvr", K::Digits, nullptr, kFullOnly},
};

constexpr std::initializer_list<std::span<const quorix::layout::FieldRow>> kLayouts = {
    FINRETORNO4::kCabeceraFields,
    FINRETORNO4::kExpedienteFields,
    FINRETORNO4::kFincaFields,
    FINRETORNO4::kSueloFields,
    FINRETORNO4::kUnidadConstructivaFields,
    FINRETORNO4::kConstruccionFields,
    FINRETORNO4::kRepartoFields,
    FINRETORNO4::kPorcentajesRepartoFields,
    FINRETORNO4::kCultivoFields,
    FINRETORNO4::kBienInmuebleFields,
    FINRETORNO4::kSituacionFinalFields,
    FINRETORNO4::kComunidadesDeBienesFields,
    FINRETORNO4::kRepresentanteFields};
static_assert(bench::NamesFieldsOfSome(kKinds, kLayouts));
static_assert(bench::NamesFieldsOfSome(bench::kFinKinds, kLayouts));

constexpr bench::FinLayouts kFin{
    .expediente = &FINRETORNO4::kExpediente,
    .finca = &FINRETORNO4::kFinca,
    .suelo = &FINRETORNO4::kSuelo,
    .unidad = &FINRETORNO4::kUnidadConstructiva,
    .construccion = &FINRETORNO4::kConstruccion,
    .bien = &FINRETORNO4::kBienInmueble,
    .situacionFinal = &FINRETORNO4::kSituacionFinal,
    .comunidad = &FINRETORNO4::kComunidadesDeBienes,
    .representante = &FINRETORNO4::kRepresentante,
    .situacionInicial = nullptr,
    .reparto = &FINRETORNO4::kReparto,
    .piece = &FINRETORNO4::kPorcentajesReparto,
    .cultivo = &FINRETORNO4::kCultivo,
};

// A property without alteration data: blank `tegc` and `reoa`, zero `aeoa`, date 0001-01-01.
void WithoutAlterationData(std::string& line) {
    const std::span<const quorix::layout::FieldRow> fields = FINRETORNO4::kBienInmuebleFields;
    bench::Set(line, fields, u"tegc", "");
    bench::Set(line, fields, u"reoa", "");
    bench::Set(line, fields, u"aeoa", "0000");
    bench::Set(line, fields, u"facaa", "0001");
    bench::Set(line, fields, u"facmm", "01");
    bench::Set(line, fields, u"facdd", "01");
}

// The branches of the expedientes, in turn.
constexpr std::string_view kTinter[] = {"F", "R"};

}  // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, "finretorno", [](bench::Writer& w, uint32_t n) {
        w.ShareKinds(bench::kFinKinds);
        std::string header = w.Record(FINRETORNO4::kCabecera, kKinds, 1000, "01");
        w.Emit(header);
        const bench::PropertyEdit edit = [](bench::Writer& writer, std::string& line) {
            if (writer.rng().Below(3) == 0) WithoutAlterationData(line);
        };
        if (w.small())
            bench::FinSmallExpedientes(w, kFin, kKinds, n, kTinter, edit);
        else
            bench::FinExpedientes(w, kFin, kKinds, n, kTinter, edit);
        w.Emit(w.Trailer(FINRETORNO4::kCola));
        const std::span<const quorix::layout::FieldRow> fields = FINRETORNO4::kCabeceraFields;
        bench::Set(header, fields, u"nexp", bench::Number(w.Count("41"), 7));
        bench::Set(header, fields, u"nfinc", bench::Number(w.Count("11"), 7));
        bench::Set(header, fields, u"nbiin", bench::Number(w.Count("15"), 7));
        bench::Set(header, fields, u"ntit", bench::Number(w.Count("46"), 9));
        w.RewriteFirst(header);
    });
}
