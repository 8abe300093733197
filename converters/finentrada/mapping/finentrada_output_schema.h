/*
 * Turns one constexpr list of element names and content kinds into `out`, through which the
 * mapping tables name what they write. `kElements` feeds both `Schema`, which joins it with the
 * namespace URI, and `out` itself, so a name is entered in one place. A row holds neither parent
 * nor input field, so one row can serve several places: `cpo` takes `polcat` under `dval` and
 * `cpol` under `cpp`. The rows stand in alphabetical order. The array size is written by hand:
 * std::array rejects surplus rows but fills missing ones from empty initializers, so change the
 * number with the list.
 */
#pragma once
// The elements of the finentrada document that the mapping writes, as one list: local name and the kind of
// content whose type writes its text (dates, times, years and integers through their formatters, every
// other text unchanged; groups have none). Tables name them as `out(u"cv")`; `ac` is a year in `dfuc` and
// a text in `pos`, so it is named with its content.

#include <array>

#include "converters/common/mapping/core/element_set.h"
#include "converters/common/mapping/core/output_schema_rows.h"
#include "converters/finentrada/settings.h"
#include "runtime/values/schema_tables.h"

namespace finentrada::out_schema {

using C = quorix::mapping::Content;

// clang-format off
inline constexpr std::array<quorix::mapping::ElementRow, 318> kElements = {{
    {u"aapv", C::kGYear}, {u"ac", C::kGYear}, {u"ac", C::kString}, {u"aexpec", C::kGYear},
    {u"aexpg", C::kGYear}, {u"afv", C::kGYear}, {u"anif", C::kString}, {u"aprt", C::kGYear}, {u"ar", C::kGYear},
    {u"bi", C::kGroup}, {u"biccb", C::kGroup}, {u"bicec", C::kGroup}, {u"bicf", C::kGroup},
    {u"bicreg", C::kGroup}, {u"bij", C::kGroup},
    {u"bl", C::kString},
    {u"bq", C::kString}, {u"bspr", C::kGroup}, {u"cab", C::kGroup}, {u"car", C::kString}, {u"cat", C::kString},
    {u"cbi", C::kGroup}, {u"cbspr", C::kString}, {u"cc1", C::kString}, {u"cc2", C::kString},
    {u"ccc", C::kString}, {u"cccsc", C::kGroup}, {u"ccec", C::kString}, {u"ccvcuc", C::kGroup},
    {u"ccvs", C::kGroup}, {u"ccvscc", C::kGroup}, {u"ccvscuc", C::kGroup}, {u"ccvsuc", C::kGroup},
    {u"cd", C::kInteger}, {u"cdeac", C::kString}, {u"cdes", C::kString}, {u"cdr", C::kString},
    {u"ced", C::kString}, {u"ceg", C::kGroup}, {u"cen", C::kGroup}, {u"cfcvc", C::kString}, {u"cm", C::kString},
    {u"cma", C::kString}, {u"cmc", C::kInteger}, {u"cn", C::kString}, {u"cnt", C::kString},
    {u"consce", C::kGroup}, {u"conscf", C::kGroup}, {u"conseam", C::kGroup}, {u"conseb", C::kGroup},
    {u"consf", C::kGroup}, {u"coordx", C::kString},
    {u"coordy", C::kString}, {u"cp", C::kString}, {u"cpa", C::kString}, {u"cpaj", C::kString},
    {u"cpb", C::kString}, {u"cpo", C::kString}, {u"cpp", C::kGroup}, {u"cpt", C::kString}, {u"crp", C::kString},
    {u"cspr", C::kString}, {u"ct", C::kString}, {u"ctv", C::kString}, {u"ctvpv", C::kString},
    {u"cubi", C::kInteger}, {u"cuc", C::kString}, {u"cucm", C::kString}, {u"cuexp", C::kInteger},
    {u"cufin", C::kInteger}, {u"cutit", C::kInteger}, {u"cv", C::kString}, {u"cvb", C::kString},
    {u"cvpv", C::kString}, {u"czc", C::kString}, {u"dcbl", C::kGroup}, {u"deac", C::kString},
    {u"debi", C::kGroup}, {u"dec", C::kGroup}, {u"decl", C::kGroup}, {u"der", C::kGroup}, {u"desb", C::kString},
    {u"df", C::kGroup}, {u"dfcons", C::kGroup}, {u"dff", C::kGroup}, {u"dfi", C::kString}, {u"dfn", C::kGroup},
    {u"dfsu", C::kGroup}, {u"dfuc", C::kGroup}, {u"dir", C::kGroup}, {u"dm", C::kString}, {u"doco", C::kString},
    {u"dp", C::kString}, {u"dspr", C::kGroup}, {u"dt", C::kGroup}, {u"dval", C::kGroup}, {u"dvcons", C::kGroup},
    {u"dvs", C::kGroup}, {u"dvuc", C::kGroup}, {u"efb", C::kGYear}, {u"einfg", C::kString},
    {u"elemf", C::kGroup}, {u"elemr", C::kGroup}, {u"elemv", C::kGroup}, {u"eng", C::kString},
    {u"engf", C::kGroup},
    {u"eoa", C::kString}, {u"ero", C::kInt}, {u"es", C::kString}, {u"exp", C::kGroup}, {u"expec", C::kGroup},
    {u"expg", C::kGroup}, {u"fac", C::kDate}, {u"fach", C::kGroup}, {u"faj", C::kDate}, {u"ffi", C::kDate},
    {u"ffp", C::kDate}, {u"fhm", C::kGroup}, {u"fincacef", C::kGroup}, {u"fincacefb", C::kGroup},
    {u"fincacev", C::kGroup},
    {u"fincaeam", C::kGroup}, {u"fincaeb", C::kGroup}, {u"fincaf", C::kGroup}, {u"fincafb", C::kGroup},
    {u"fip", C::kDate},
    {u"fm", C::kDate}, {u"fondo", C::kInteger}, {u"fpon", C::kGroup}, {u"fr", C::kString}, {u"fre", C::kDate},
    {u"hfi", C::kTime}, {u"hm", C::kTime}, {u"iacli", C::kString}, {u"iacons", C::kString},
    {u"iadf", C::kString}, {u"iatit", C::kGroup}, {u"iccdf", C::kString}, {u"icce", C::kString},
    {u"iccsce", C::kString}, {u"iccunl", C::kString}, {u"idad", C::kGroup}, {u"idcat", C::kGroup},
    {u"idcbf", C::kGroup}, {u"idconscat", C::kGroup}, {u"ide", C::kString}, {u"idfcat", C::kGroup},
    {u"idoco", C::kString}, {u"idp", C::kGroup}, {u"idpa", C::kGroup}, {u"idr", C::kGroup},
    {u"idreg", C::kGroup}, {u"idrepcat", C::kGroup}, {u"idspr", C::kGroup}, {u"idsucat", C::kGroup},
    {u"iducat", C::kGroup},
    {u"ieg", C::kGroup}, {u"ifi", C::kGroup}, {u"ifir", C::kString}, {u"iia", C::kString},
    {u"iipvc", C::kString}, {u"iit", C::kString}, {u"ilf", C::kString}, {u"ili", C::kString},
    {u"inft", C::kGroup}, {u"inr", C::kGroup}, {u"ip", C::kInteger}, {u"iper", C::kGroup},
    {u"irepc", C::kGroup}, {u"irepl", C::kGroup}, {u"isdm", C::kString}, {u"itp", C::kString},
    {u"ivpp", C::kString}, {u"km", C::kString}, {u"lbicenf", C::kGroup}, {u"lbicenv", C::kGroup},
    {u"lcbi", C::kGroup},
    {u"lconsf", C::kGroup}, {u"lconsv", C::kGroup}, {u"lcrep", C::kGroup}, {u"lelem", C::kGroup},
    {u"lerep", C::kGroup},
    {u"lf", C::kString}, {u"locat", C::kGroup}, {u"locs", C::kGroup}, {u"loine", C::kGroup},
    {u"loint", C::kGroup}, {u"long", C::kString}, {u"lors", C::kGroup}, {u"lorus", C::kGroup},
    {u"lourb", C::kGroup}, {u"lous", C::kGroup}, {u"lreparf", C::kGroup}, {u"lreparv", C::kGroup},
    {u"lsf", C::kGroup},
    {u"lsi", C::kGroup}, {u"lsprf", C::kGroup}, {u"lsprv", C::kGroup}, {u"lsuelof", C::kGroup},
    {u"lsuelov", C::kGroup},
    {u"ltit", C::kGroup}, {u"lucf", C::kGroup}, {u"lucv", C::kGroup}, {u"luden", C::kGroup},
    {u"modl", C::kString}, {u"mov", C::kGroup}, {u"movam", C::kGroup}, {u"movb", C::kGroup},
    {u"movf", C::kGroup}, {u"mr", C::kString}, {u"nbce", C::kInteger}, {u"nbi", C::kGroup},
    {u"nbr", C::kInteger}, {u"nbu", C::kInteger}, {u"neg", C::kString}, {u"nem", C::kString},
    {u"ner", C::kGroup}, {u"nf", C::kString}, {u"nfach", C::kString}, {u"nfi", C::kString}, {u"nfr", C::kGroup},
    {u"nif", C::kString}, {u"nifcb", C::kString}, {u"nifcy", C::kString}, {u"nm", C::kString},
    {u"noe", C::kString}, {u"noec", C::kString}, {u"nom", C::kString}, {u"nomcb", C::kString},
    {u"not", C::kGroup}, {u"np", C::kString}, {u"npa", C::kString}, {u"npn", C::kGroup}, {u"nv", C::kString},
    {u"opvd", C::kString}, {u"ord", C::kInteger}, {u"pav", C::kString}, {u"pc", C::kGroup},
    {u"pc1", C::kString}, {u"pc2", C::kString}, {u"pct", C::kString}, {u"pctrep", C::kString},
    {u"plp", C::kString}, {u"pn", C::kGroup}, {u"pnp", C::kString}, {u"pos", C::kGroup}, {u"prt", C::kString},
    {u"pt", C::kString}, {u"pu", C::kString}, {u"pvd", C::kString}, {u"rbice", C::kGroup}, {u"rc", C::kGroup},
    {u"rcl", C::kGroup}, {u"rcons", C::kGroup}, {u"refor", C::kGroup}, {u"rep", C::kGroup},
    {u"reparce", C::kGroup},
    {u"reparcf", C::kGroup}, {u"repaream", C::kGroup}, {u"repareb", C::kGroup}, {u"reparf", C::kGroup},
    {u"rexpec", C::kString}, {u"rexpg", C::kString},
    {u"rp", C::kGroup}, {u"rsu", C::kGroup}, {u"ruc", C::kGroup}, {u"sbr", C::kString}, {u"sc", C::kString},
    {u"sct", C::kString}, {u"sfr", C::kString}, {u"sil", C::kString}, {u"slp", C::kString},
    {u"snp", C::kString}, {u"so", C::kString}, {u"sprce", C::kGroup}, {u"sprcf", C::kGroup},
    {u"spream", C::kGroup},
    {u"spreb", C::kGroup}, {u"sprf", C::kGroup}, {u"spt", C::kString}, {u"srs", C::kString},
    {u"ss", C::kString}, {u"ssf", C::kGroup},
    {u"ssp", C::kString}, {u"ssr", C::kString}, {u"stl", C::kString}, {u"subp", C::kString},
    {u"sueloce", C::kGroup}, {u"suelocf", C::kGroup}, {u"sueloeam", C::kGroup}, {u"sueloeb", C::kGroup},
    {u"suelof", C::kGroup}, {u"sup", C::kString}, {u"td", C::kString}, {u"teg", C::kString},
    {u"texp", C::kString}, {u"tfi", C::kString}, {u"tint", C::kString}, {u"tip", C::kString},
    {u"tipof", C::kString}, {u"tit", C::kGroup}, {u"tmov", C::kString}, {u"tr", C::kString},
    {u"tspr", C::kString}, {u"tv", C::kString}, {u"ucce", C::kGroup}, {u"uccf", C::kGroup},
    {u"uceam", C::kGroup}, {u"uceb", C::kGroup}, {u"ucf", C::kGroup}, {u"uden", C::kGroup},
    {u"uso", C::kString}, {u"usop", C::kString}, {u"vb", C::kString}, {u"vccad", C::kString},
    {u"vcccs", C::kString}, {u"zu", C::kString}, {u"zv", C::kString},
}};
// clang-format on

using Schema = quorix::mapping::OutputSchema<finentrada_settings::kNamespaceUri, kElements>;
// A reference to the static `binder` of `Schema`, not a copy, so code using this name reaches the
// schema's own object. `Schema` depends on both of its template arguments: another namespace URI
// or another list of rows makes it a different type. `inline` lets each source file that includes
// this header share one definition, and a constexpr reference can only be bound to an object with
// static storage, which a static member has.
inline constexpr const quorix::SchemaBinder& kBinder = Schema::binder;
// The member rows of the schema made from `kElements`. The reference matters: a plain `auto` would
// copy the table, and the pointer given to `out` below would lead into that copy instead of the
// schema's own rows. The kind in a row shows in the output. `cd` is kInteger, and 08 comes out as
// 8; `cv` is kString, and 00000 keeps its zeros. `coordx` and `vccad` are kString too, since
// 1234567,89 and 0,00 carry a decimal comma, which an XML Schema number does not allow.
inline constexpr const auto& kMembers = Schema::members;

}  // namespace finentrada::out_schema

namespace finentrada {

using quorix::mapping::Content;

// Declared in `finentrada` and not in `out_schema`, so the tables can write `out(u"dt")` without a
// prefix. The second argument is a bare pointer and carries no length, so rows and members must
// come from the same list, as they do here through `Schema`. Kinds and table steps have to agree:
// the FINCA steps write `cd` and `cmc`, both kInteger, with Writer::kLong and `aapv`, a kGYear,
// with Writer::kYear, and their leaves without a writer are kString. After changing a kind, check
// each step that names the element. The name `ac` alone fits two rows.
inline constexpr quorix::mapping::ElementSet out{out_schema::kElements, out_schema::kMembers.data()};

}  // namespace finentrada
