#pragma once
// The FIN input records of the generators: the value kinds of the fields of this format alone (the rest
// are the FIN kinds), checked against its layouts when compiling, its layouts for the expedientes and
// the branches of the expedientes.

#include "bench/gen_fin.h"
#include "converters/finentrada/finentrada4_layouts.h"

namespace bench::finentrada {

using K = bench::Kind;

// The fields of this format alone; the rest come from the FIN kinds.
inline constexpr FieldKind kKinds[] = {
    {u"tinter", K::Blank},  // set per expediente, the branches in turn
    {u"tfi", K::Fixed, "CFIE"},
    {u"cegec", K::Code},
    {u"facm", K::Month},
    {u"ffma", K::Year},
    {u"ffmm", K::Month},
    {u"ffmd", K::Day},
    {u"hfmhh", K::Hour},
    {u"hfmmm", K::Minute},
    {u"hfmss", K::Minute},
    {u"rcbice", K::Code, nullptr, kFullOnly},
    {u"denbice", K::Text, nullptr, kFullOnly},
    // columns the format leaves unused
    {u"nulo", K::Blank},
    {u"nulov", K::Blank},
    {u"nuloe", K::Blank},
    {u"nuloe (1)", K::Blank},
    {u"nuloe (2)", K::Blank},
    {u"nuloe (3)", K::Blank},
    {u"nuloeult", K::Blank},
};

constexpr std::initializer_list<std::span<const quorix::layout::FieldRow>> kLayouts = {
    FINENTRADA4::kCabeceraFields,
    FINENTRADA4::kExpedienteFields,
    FINENTRADA4::kFincaFields,
    FINENTRADA4::kSueloFields,
    FINENTRADA4::kUnidadConstructivaFields,
    FINENTRADA4::kConstruccionFields,
    FINENTRADA4::kBienInmuebleFields,
    FINENTRADA4::kSituacionFinalFields,
    FINENTRADA4::kComunidadesDeBienesFields,
    FINENTRADA4::kRepresentanteFields,
    FINENTRADA4::kSituacionInicialFields,
    FINENTRADA4::kRepartoFields,
    FINENTRADA4::kPorcentajesRepartoFields,
    FINENTRADA4::kCultivoFields};
static_assert(bench::NamesFieldsOfSome(kKinds, kLayouts));
static_assert(bench::NamesFieldsOfSome(bench::kFinKinds, kLayouts));

inline constexpr bench::FinLayouts kFin{
    .expediente = &FINENTRADA4::kExpediente,
    .finca = &FINENTRADA4::kFinca,
    .suelo = &FINENTRADA4::kSuelo,
    .unidad = &FINENTRADA4::kUnidadConstructiva,
    .construccion = &FINENTRADA4::kConstruccion,
    .bien = &FINENTRADA4::kBienInmueble,
    .situacionFinal = &FINENTRADA4::kSituacionFinal,
    .comunidad = &FINENTRADA4::kComunidadesDeBienes,
    .representante = &FINENTRADA4::kRepresentante,
    .situacionInicial = &FINENTRADA4::kSituacionInicial,
    .reparto = &FINENTRADA4::kReparto,
    .piece = &FINENTRADA4::kPorcentajesReparto,
    .cultivo = &FINENTRADA4::kCultivo,
};

// The branches of the expedientes, in turn.
inline constexpr std::string_view kTinter[] = {"V", "F", "R"};

}  // namespace bench::finentrada
