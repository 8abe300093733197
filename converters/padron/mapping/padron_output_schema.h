/*
 * Gives the mapping's tables one compile-time vocabulary of output elements. The rows feed
 * `Schema`, which joins them with the namespace URI from the settings and yields a binder and a
 * member list. `out` then puts rows and members together, so that looking up a name gives an
 * element holding its member and, where it carries text, the content whose formatter writes that
 * text. An element the tables are to write therefore needs a row here first.
 */
#pragma once
// The elements of the padron document that the mapping writes, as one list: local name and the kind of
// content whose type writes its text (dates, times, years and integers through their formatters,
// every other text unchanged; groups have none). Tables name them as `out(u"cv")`.

#include <array>

#include "converters/common/mapping/core/element_set.h"
#include "converters/common/mapping/core/output_schema_rows.h"
#include "converters/padron/settings.h"
#include "runtime/values/schema_tables.h"

namespace padron::out_schema {

using C = quorix::mapping::Content;

// The size has to follow the rows: one row too many does not compile, but one too few leaves a
// last row with an empty name. Names are unique and in ascending order. The kind decides how text
// comes out: `hfi` goes through the time formatter, `ero` (kInt) and `cubi` (kInteger) share the
// integer formatter, and `rexpec` is written as it stands.
inline constexpr std::array<quorix::mapping::ElementRow, 130> kElements = {{
    {u"ac", C::kString},     {u"aexpec", C::kGYear}, {u"aexpg", C::kGYear},  {u"avc", C::kGYear},
    {u"bcl", C::kString},    {u"bi", C::kGroup},     {u"bij", C::kGroup},    {u"bl", C::kString},
    {u"bq", C::kString},     {u"bru", C::kGroup},    {u"bvc", C::kString},   {u"cabecera", C::kGroup},
    {u"car", C::kString},    {u"cc1", C::kString},   {u"cc2", C::kString},   {u"cd", C::kString},
    {u"cde", C::kString},    {u"cdr", C::kString},   {u"ced", C::kString},   {u"ceg", C::kGroup},
    {u"cfpa", C::kString},   {u"cii", C::kString},   {u"cm", C::kString},    {u"cma", C::kString},
    {u"cmc", C::kString},    {u"cn", C::kString},    {u"com", C::kString},   {u"cony", C::kGroup},
    {u"cp", C::kString},     {u"cpa", C::kString},   {u"cpo", C::kString},   {u"cpp", C::kGroup},
    {u"cpt", C::kString},    {u"ct", C::kString},    {u"cubi", C::kInteger}, {u"cutit", C::kInteger},
    {u"cv", C::kString},     {u"cvb", C::kString},   {u"czc", C::kString},   {u"dcbl", C::kGroup},
    {u"debi", C::kGroup},    {u"der", C::kGroup},    {u"df", C::kGroup},     {u"dfi", C::kString},
    {u"dir", C::kGroup},     {u"dm", C::kString},    {u"dp", C::kString},    {u"dpad", C::kGroup},
    {u"dr", C::kString},     {u"drsp", C::kGroup},   {u"dt", C::kGroup},     {u"eep", C::kGYear},
    {u"eoa", C::kString},    {u"epad", C::kGYear},   {u"ero", C::kInt},      {u"erp", C::kGYear},
    {u"ert", C::kGYear},     {u"es", C::kString},    {u"evcr", C::kGYear},   {u"exp", C::kGroup},
    {u"expec", C::kGroup},   {u"expg", C::kGroup},   {u"fac", C::kDate},     {u"ffi", C::kDate},
    {u"hfi", C::kTime},      {u"idad", C::kGroup},   {u"idcat", C::kGroup},  {u"idcbf", C::kGroup},
    {u"idps", C::kGroup},    {u"ieg", C::kGroup},    {u"ifi", C::kGroup},    {u"iia", C::kString},
    {u"inft", C::kGroup},    {u"km", C::kString},    {u"lbics", C::kGroup},  {u"locat", C::kGroup},
    {u"locs", C::kGroup},    {u"loine", C::kGroup},  {u"loint", C::kGroup},  {u"lors", C::kGroup},
    {u"lorus", C::kGroup},   {u"lourb", C::kGroup},  {u"lous", C::kGroup},   {u"lsf", C::kGroup},
    {u"ludsa", C::kGroup},   {u"neg", C::kString},   {u"nem", C::kString},   {u"nfbi", C::kString},
    {u"nfi", C::kString},    {u"nif", C::kString},   {u"nifcb", C::kString}, {u"nm", C::kString},
    {u"nom", C::kString},    {u"nomcb", C::kString}, {u"np", C::kString},    {u"npa", C::kString},
    {u"nt", C::kInteger},    {u"nv", C::kString},    {u"pc1", C::kString},   {u"pc2", C::kString},
    {u"pct", C::kString},    {u"per", C::kInteger},  {u"plp", C::kString},   {u"pnp", C::kString},
    {u"pos", C::kGroup},     {u"pt", C::kString},    {u"pu", C::kString},    {u"rc", C::kGroup},
    {u"rexpec", C::kString}, {u"rexpg", C::kString}, {u"sfc", C::kString},   {u"sfs", C::kString},
    {u"sft", C::kGroup},     {u"slp", C::kString},   {u"snp", C::kString},   {u"spas", C::kGroup},
    {u"td", C::kString},     {u"teg", C::kString},   {u"texp", C::kString},  {u"tfi", C::kString},
    {u"tit", C::kGroup},     {u"tt", C::kInteger},   {u"tv", C::kString},    {u"udsa", C::kGroup},
    {u"uso", C::kString},    {u"vb", C::kString},    {u"vcat", C::kString},  {u"vcc", C::kString},
    {u"vcr", C::kString},    {u"vcs", C::kString},
}};

using Schema = quorix::mapping::OutputSchema<padron_settings::kNamespaceUri, kElements>;
// Its first namespace is the settings' URI with an empty prefix, so elements are written
// unprefixed in the namespace they share with the root.
inline constexpr const quorix::SchemaBinder& kBinder = Schema::binder;
// A reference to the schema's own array, not a copy, so the member addresses seen here are the
// schema's.
inline constexpr const auto& kMembers = Schema::members;

}  // namespace padron::out_schema

namespace padron {

// Only a pointer to the members is passed, without a length, so both arguments have to come from
// the same table. `out(u"ffi")`, for example, gives a member in the padron namespace and a content
// that resolves to the date formatter.
inline constexpr quorix::mapping::ElementSet out{out_schema::kElements, out_schema::kMembers.data()};

}  // namespace padron
