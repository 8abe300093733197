// Writes a synthetic DUVARU4 exchange file: a header, N expedientes, each with properties and their
// holders, communities, representative and initial holders, and a trailer counting the records, over
// the format's record layouts. Every value is made up; the same N always gives the same file.
//
//   gen_duvaru [--lean | --small] <expedientes> <output-file>
//
// --small: each expediente has one property with its holders, representative and initial holders, 5
// to 10 records (SmallExpediente).

#include "bench/gen_records.h"
#include "converters/duvaru/duvaru4_layouts.h"

namespace {

using bench::FieldKind;
using K = bench::Kind;

// The address fields the records share.
#define ADDRESS_KINDS                                                               \
    {u"cpine", K::Code}, {u"cmine", K::Code}, {u"cvp", K::Digits, nullptr, false},  \
        {u"pnp", K::Digits, nullptr, false}, {u"snp", K::Digits, nullptr, false}, { \
        u"km", K::Digits, nullptr, false                                            \
    }

constexpr FieldKind kHeader[] = {
    {u"tr", K::Fixed, "01"}, {u"teg", K::Fixed, "C"}, {u"del", K::Code},    {u"ent", K::Code},
    {u"blanco", K::Blank},   {u"fgfa", K::Year},      {u"fgfm", K::Month},  {u"fgfd", K::Day},
    {u"hgfh", K::Hour},      {u"hgfm", K::Minute},    {u"hgfs", K::Minute}, {u"tfich", K::Fixed, "DUVA"},
    {u"ced", K::Code},       {u"fipa", K::Year},      {u"fipm", K::Month},  {u"fip", K::Day},
    {u"ffpa", K::Year},      {u"ffpm", K::Month},     {u"ffpd", K::Day},
};
static_assert(bench::NamesFieldsOf(kHeader, DUVARU4::kCabeceraFields));

constexpr FieldKind kExpediente[] = {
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

constexpr FieldKind kProperty[] = {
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

constexpr FieldKind kFinalHolder[] = {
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

constexpr FieldKind kCommunity[] = {
    {u"tr", K::Fixed, "47"}, {u"cag", K::Code},
    {u"blanco", K::Blank},   {u"cn", K::Fixed, "UR"},
    {u"rc", K::Code},        {u"nif", K::Code},
    {u"denom", K::Text},     {u"cmc", K::Code},
    {u"dpos", K::Code},      {u"ac", K::Digits, nullptr, false},
    ADDRESS_KINDS,
};
static_assert(bench::NamesFieldsOf(kCommunity, DUVARU4::kComunidadesFields));

constexpr FieldKind kRepresentative[] = {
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

constexpr FieldKind kInitialHolder[] = {
    {u"tr", K::Fixed, "49"}, {u"cag", K::Code},         {u"blanco", K::Blank}, {u"cn", K::Fixed, "UR"},
    {u"rc", K::Code},        {u"cder", K::Fixed, "PR"}, {u"pct", K::Code},     {u"nif", K::Code},
    {u"nom", K::Text},       {u"anif", K::Blank},
};
static_assert(bench::NamesFieldsOf(kInitialHolder, DUVARU4::kSituacionesInicialesFields));

// Two or three properties, each with two or three final holders, one or two communities, a
// representative and two initial holders.
void RichExpediente(bench::Writer& w) {
    w.Emit(w.Record(DUVARU4::kExpediente, kExpediente));
    const uint32_t properties = 2 + w.rng().Below(2);
    for (uint32_t p = 0; p < properties; ++p) {
        w.Emit(w.Record(DUVARU4::kBienInmueble, kProperty));
        for (uint32_t h = 2 + w.rng().Below(2); h > 0; --h)
            w.Emit(w.Record(DUVARU4::kSituacionFinal, kFinalHolder));
        for (uint32_t c = 1 + w.rng().Below(2); c > 0; --c)
            w.Emit(w.Record(DUVARU4::kComunidades, kCommunity));
        w.Emit(w.Record(DUVARU4::kRepresentante, kRepresentative));
        for (uint32_t h = 2; h > 0; --h) w.Emit(w.Record(DUVARU4::kSituacionesIniciales, kInitialHolder));
    }
}

// One property with one to three final holders, a community every other time or so, a representative
// and one to three initial holders: 5 to 10 records.
void SmallExpediente(bench::Writer& w) {
    w.Emit(w.Record(DUVARU4::kExpediente, kExpediente));
    w.Emit(w.Record(DUVARU4::kBienInmueble, kProperty));
    for (uint32_t h = 1 + w.rng().Below(3); h > 0; --h)
        w.Emit(w.Record(DUVARU4::kSituacionFinal, kFinalHolder));
    if (w.rng().Below(2) == 0) w.Emit(w.Record(DUVARU4::kComunidades, kCommunity));
    w.Emit(w.Record(DUVARU4::kRepresentante, kRepresentative));
    for (uint32_t h = 1 + w.rng().Below(3); h > 0; --h)
        w.Emit(w.Record(DUVARU4::kSituacionesIniciales, kInitialHolder));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, "duvaru", [](bench::Writer& w, uint32_t n) {
        w.Emit(w.Record(DUVARU4::kCabecera, kHeader));
        for (uint32_t i = 0; i < n; ++i) w.small() ? SmallExpediente(w) : RichExpediente(w);
        w.Emit(w.Trailer(DUVARU4::kCola));
    });
}
