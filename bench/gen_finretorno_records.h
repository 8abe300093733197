#pragma once
// The FIN return records of the generators: the value kinds of the fields of this format alone (the
// rest are the FIN kinds), checked against its layouts when compiling, its layouts for the expedientes,
// the property without alteration data and the branches of the expedientes.

#include "bench/gen_fin.h"
#include "converters/finretorno/finretorno4_layouts.h"

namespace bench::finretorno {

using K = bench::Kind;

// The fields of this format alone; the rest come from the FIN kinds.
inline constexpr FieldKind kKinds[] = {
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

inline constexpr bench::FinLayouts kFin{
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
inline void WithoutAlterationData(std::string& line) {
    const std::span<const quorix::layout::FieldRow> fields = FINRETORNO4::kBienInmuebleFields;
    bench::Set(line, fields, u"tegc", "");
    bench::Set(line, fields, u"reoa", "");
    bench::Set(line, fields, u"aeoa", "0000");
    bench::Set(line, fields, u"facaa", "0001");
    bench::Set(line, fields, u"facmm", "01");
    bench::Set(line, fields, u"facdd", "01");
}

// The branches of the expedientes, in turn.
inline constexpr std::string_view kTinter[] = {"F", "R"};

}  // namespace bench::finretorno
