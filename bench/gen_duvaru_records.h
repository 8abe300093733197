/*
 * Supplies one constexpr table per record type, which the generator pairs with the matching
 * DUVARU4 layout in each Writer::Record call. A row gives a field name, its kind, the literal text
 * for Fixed kinds and, as an optional last value, false for fields filled in full records only.
 * The header table is used once per file, the others once per emitted line, and their order in the
 * file is set by the generator, not here. The trailer has no table because Writer::Trailer works
 * from its layout alone. The address rows are a macro, so that they expand inside each initializer
 * list, and it is undefined at the end to keep it from includers.
 */
#pragma once
// The DUVARU4 records of the generators: the value kinds of each record's fields, checked against its
// layout when compiling.

#include "bench/gen_records.h"
#include "converters/duvaru/duvaru4_layouts.h"

namespace bench::duvaru {

using K = bench::Kind;

// The address fields the records share.
#define ADDRESS_KINDS                                                               \
    {u"cpine", K::Code}, {u"cmine", K::Code}, {u"cvp", K::Digits, nullptr, false},  \
        {u"pnp", K::Digits, nullptr, false}, {u"snp", K::Digits, nullptr, false}, { \
        u"km", K::Digits, nullptr, false                                            \
    }

// The names must be spelt as in the layout: the day that goes with `fipa` and `fipm` is plain
// `fip` here, while the FIN kinds call it `fipd`.
inline constexpr FieldKind kHeader[] = {
    {u"tr", K::Fixed, "01"}, {u"teg", K::Fixed, "C"}, {u"del", K::Code},    {u"ent", K::Code},
    {u"blanco", K::Blank},   {u"fgfa", K::Year},      {u"fgfm", K::Month},  {u"fgfd", K::Day},
    {u"hgfh", K::Hour},      {u"hgfm", K::Minute},    {u"hgfs", K::Minute}, {u"tfich", K::Fixed, "DUVA"},
    {u"ced", K::Code},       {u"fipa", K::Year},      {u"fipm", K::Month},  {u"fip", K::Day},
    {u"ffpa", K::Year},      {u"ffpm", K::Month},     {u"ffpd", K::Day},
};
// Each table here is tied to a single layout; the FIN tables, whose names are shared between
// records, are checked against a list of layouts with NamesFieldsOfSome instead.
static_assert(bench::NamesFieldsOf(kHeader, DUVARU4::kCabeceraFields));

// `hfmd` closes the time begun by `hfmh` and `hfmm`, so it takes the Minute kind, unlike `ffmd`,
// which is a Day.
inline constexpr FieldKind kExpediente[] = {
    {u"tr", K::Fixed, "41"},
    {u"aeo", K::Year},
    {u"reao", K::Code},
    {u"ceo", K::Code},
    {u"tint", K::Fixed, "V"},
    {u"mmov", K::Fixed, "ALTA"},
    {u"aeg", K::Year},
    {u"neg", K::Code},
    {u"faca", K::Year},
    {u"facm", K::Month},
    {u"facd", K::Day},
    {u"ffma", K::Year},
    {u"ffmm", K::Month},
    {u"ffmd", K::Day},
    {u"hfmh", K::Hour},
    {u"hfmm", K::Minute},
    {u"hfmd", K::Minute},
    {u"eda", K::Fixed, "S"},
    {u"cp", K::Code},
    {u"cpob", K::Code},
    {u"cnot", K::Code},
    {u"aprot", K::Year},
    {u"prot", K::Code},
    {u"blanco", K::Blank},
    {u"nif", K::Code},
    {u"nom", K::Text},
    {u"cmc", K::Code},
    {u"cpos", K::Code},
    {u"frea", K::Year},
    {u"frem", K::Month},
    {u"fred", K::Day},
    {u"niu", K::Digits, nullptr, false},
    {u"nir", K::Digits, nullptr, false},
    {u"nibices", K::Digits, nullptr, false},
    {u"cda", K::Code},
    {u"ero", K::Code},
    {u"ac", K::Digits, nullptr, false},
    ADDRESS_KINDS,
};
static_assert(bench::NamesFieldsOf(kExpediente, DUVARU4::kExpedienteFields));

// `cmc` and `cmc (1)` are two separate fields, the suffix being part of the name. A rich
// expediente has two or three of these lines, each followed by 6 to 8 dependent ones, which makes
// 1 + 2 x 7 = 15 to 1 + 3 x 9 = 28 records.
inline constexpr FieldKind kProperty[] = {
    {u"tr", K::Fixed, "15"},
    {u"aeo", K::Year},
    {u"reao", K::Code},
    {u"ceco", K::Code},
    {u"tm", K::Blank},
    {u"cd", K::Code},
    {u"cmc", K::Code},
    {u"cn", K::Fixed, "UR"},
    {u"pc1", K::Code},
    {u"pc2", K::Code},
    {u"car", K::Code},
    {u"dc1", K::Code},
    {u"dc2", K::Code},
    {u"blanco", K::Blank},
    {u"cp", K::Code},
    {u"rp", K::Code},
    {u"sc", K::Code},
    {u"nfinc", K::Code},
    {u"nsubf", K::Code},
    {u"cmc (1)", K::Code},
    {u"cpos", K::Code},
    {u"dm", K::Digits, nullptr, false},
    {u"cma", K::Digits, nullptr, false},
    {u"czc", K::Digits, nullptr, false},
    {u"cpol", K::Digits, nullptr, false},
    {u"cpar", K::Digits, nullptr, false},
    {u"cparaj", K::Digits, nullptr, false},
    {u"pvc", K::Digits, nullptr, false},
    {u"opv", K::Digits, nullptr, false},
    ADDRESS_KINDS,
};
static_assert(bench::NamesFieldsOf(kProperty, DUVARU4::kBienInmuebleFields));

// `pct` is a plain Code here, whereas the FIN kinds give the same name the Percent kind, so the
// two tables can't be swapped.
inline constexpr FieldKind kFinalHolder[] = {
    {u"tr", K::Fixed, "46"},
    {u"cag", K::Code},
    {u"blanco (1)", K::Blank},
    {u"cd", K::Code},
    {u"cmc (1)", K::Code},
    {u"cn", K::Fixed, "UR"},
    {u"rc", K::Code},
    {u"cder", K::Fixed, "PR"},
    {u"pct", K::Code},
    {u"od", K::Code},
    {u"nif", K::Code},
    {u"nom", K::Text},
    {u"anif", K::Blank},
    {u"cmc", K::Code},
    {u"dpos", K::Code},
    {u"nifcy", K::Digits, nullptr, false},
    {u"nifcb", K::Digits, nullptr, false},
    {u"faja", K::Year},
    {u"fajm", K::Month},
    {u"fajd", K::Day},
    {u"ac", K::Digits, nullptr, false},
    ADDRESS_KINDS,
};
static_assert(bench::NamesFieldsOf(kFinalHolder, DUVARU4::kSituacionFinalFields));

// The one record a small expediente may lack: it is written when Below(2) draws 0.
inline constexpr FieldKind kCommunity[] = {
    {u"tr", K::Fixed, "47"}, {u"cag", K::Code},
    {u"blanco", K::Blank},   {u"cn", K::Fixed, "UR"},
    {u"rc", K::Code},        {u"nif", K::Code},
    {u"denom", K::Text},     {u"cmc", K::Code},
    {u"dpos", K::Code},      {u"ac", K::Digits, nullptr, false},
    ADDRESS_KINDS,
};
static_assert(bench::NamesFieldsOf(kCommunity, DUVARU4::kComunidadesFields));

// The "UR" value sits in `cbi` here, not in `cn` as in the property, holder and community tables.
inline constexpr FieldKind kRepresentative[] = {
    {u"tr", K::Fixed, "48"}, {u"aeo", K::Year},
    {u"reo", K::Code},       {u"ceo", K::Code},
    {u"blanco", K::Blank},   {u"cd", K::Code},
    {u"cmc", K::Code},       {u"cbi", K::Fixed, "UR"},
    {u"rc", K::Code},        {u"nif", K::Code},
    {u"nom", K::Text},       {u"cmc (1)", K::Code},
    {u"cpos", K::Code},      {u"ac", K::Digits, nullptr, false},
    ADDRESS_KINDS,
};
static_assert(bench::NamesFieldsOf(kRepresentative, DUVARU4::kRepresentanteFields));

// Has neither address rows nor full-only fields, so lean and full records fill the same columns.
inline constexpr FieldKind kInitialHolder[] = {
    {u"tr", K::Fixed, "49"}, {u"cag", K::Code},         {u"blanco", K::Blank}, {u"cn", K::Fixed, "UR"},
    {u"rc", K::Code},        {u"cder", K::Fixed, "PR"}, {u"pct", K::Code},     {u"nif", K::Code},
    {u"nom", K::Text},       {u"anif", K::Blank},
};
static_assert(bench::NamesFieldsOf(kInitialHolder, DUVARU4::kSituacionesInicialesFields));

#undef ADDRESS_KINDS

}  // namespace bench::duvaru
