/*
 * Builds each line by walking a layout's fields in order, looking up how each value is made and
 * appending a cell of exactly the field's width, so columns line up without stored offsets. The
 * main of gen_padron.cpp calls Record for the header, for each property and for each of its
 * holders, summing the holders as it goes, and passes the totals to Trailer last. All values come
 * from the one Random passed in, so adding, dropping or reordering a draw changes the values after
 * it.
 */
#pragma once
// The PADRON4 records of the generators: the value kinds of the header, property and holder fields
// (checked against the layouts when compiling), the fields a lean record keeps, record lines over a
// layout and the trailer that counts the properties and their holders.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "bench/gen_records.h"
#include "converters/padron/padron4_layouts.h"

namespace bench::padron {

// Hides bench::Kind inside this namespace, so the tables below can use only these kinds.
enum class Kind { Text, Digits, Year, Month, Day, Hour, Minute, Fixed };

inline std::string Digits(Random& rng, int width) {
    std::string s;
    for (int i = 0; i < width; ++i) s += static_cast<char>('0' + rng.Below(10));
    return s;
}

// Stops at half the width or more, and the last word may run past the field; Put cuts it. For
// width 10, "ALTO" has 4 letters, so a word follows, and "ALTO CAMINO" (11) is stored as "ALTO
// CAMIN". Width 1 gives an empty string.
inline std::string Words(Random& rng, int width) {
    std::string s;
    while (static_cast<int>(s.size()) < width / 2) {
        if (!s.empty()) s += ' ';
        s += kWords[rng.Below(std::size(kWords))];
    }
    return s;
}

// How a field's value is made; a field of the layout that its record's table does not name is text.
struct FieldKind {
    std::u16string_view name;
    Kind kind;
    // An entry of Kind::Fixed has to give it, as Put reads the pointer as text; "" leaves the
    // field blank.
    const char* fixed = nullptr;  // value for Kind::Fixed
};

// Every name a kind table gives is a field of its layout (checked when compiling).
consteval bool NamesFieldsOf(std::span<const FieldKind> kinds,
                             std::span<const quorix::layout::FieldRow> fields) {
    // The index is dropped, only the lookup matters: a misspelt name would match no field, and the
    // field meant would quietly become text.
    for (const FieldKind& k : kinds) quorix::layout::FieldIndex(fields, k.name);
    return true;
}

// The first entry of a name wins. Null means the table does not name the field.
inline const FieldKind* KindOf(std::span<const FieldKind> kinds, std::u16string_view name) {
    for (const FieldKind& k : kinds) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

// False for an empty list, which Record takes to mean every field; Record therefore tests for
// empty first.
inline bool Keeps(std::span<const std::u16string_view> kept, std::u16string_view name) {
    for (std::u16string_view k : kept) {
        if (k == name) return true;
    }
    return false;
}

// With `kept`, only those fields get a value (a lean record); without, every field.
inline std::string Record(Random& rng, const quorix::layout::RecordLayout& layout,
                          std::span<const FieldKind> kinds, std::span<const std::u16string_view> kept = {}) {
    std::string line;
    line.reserve(1000);
    for (const quorix::layout::FieldRow& field : layout.fields) {
        const FieldKind* k = KindOf(kinds, field.name);
        const int width = field.width;
        // Comes before the kind, so even a Fixed field is blank unless kept. A field left out
        // draws nothing, so a lean record's values differ from those of a full one.
        if (!kept.empty() && !Keeps(kept, field.name)) {
            Put(line, "", width);
            continue;
        }
        // A null `k` becomes Text here, so the Fixed case can read `k->fixed`.
        switch (k == nullptr ? Kind::Text : k->kind) {
            case Kind::Fixed:
                Put(line, k->fixed, width);
                break;
            case Kind::Text:
                // Blank one time in eight, and then no words are drawn.
                Put(line, rng.Below(8) == 0 ? std::string() : Words(rng, width), width);
                break;
            case Kind::Digits:
                Put(line, rng.Below(8) == 0 ? std::string() : Digits(rng, width), width);
                break;
            case Kind::Year:
                // 1990 to 2025.
                Put(line, Number(1990 + rng.Below(36), 4), width);
                break;
            case Kind::Month:
                Put(line, Number(1 + rng.Below(12), 2), width);
                break;
            case Kind::Day:
                // Stops at 28 so that the day exists in every month.
                Put(line, Number(1 + rng.Below(28), 2), width);
                break;
            case Kind::Hour:
                Put(line, Number(rng.Below(24), 2), width);
                break;
            case Kind::Minute:
                Put(line, Number(rng.Below(60), 2), width);
                break;
        }
    }
    // Pads a shorter layout to the record length; a longer one would be cut.
    line.resize(1000, ' ');
    return line;
}

using K = Kind;

// `hgfs` takes Minute for its range, 00 to 59.
inline constexpr FieldKind kHeader[] = {
    {u"tr", K::Fixed, "01"}, {u"teg", K::Fixed, "G"},    {u"ceg", K::Digits}, {u"fgfa", K::Year},
    {u"fgfm", K::Month},     {u"fgfd", K::Day},          {u"hgfh", K::Hour},  {u"hgfm", K::Minute},
    {u"hgfs", K::Minute},    {u"tfi", K::Fixed, "PADR"}, {u"ced", K::Digits}, {u"ep", K::Year},
};
static_assert(NamesFieldsOf(kHeader, PADRON4::kCabeceraFields));

// `ntit` "0002" matches the two holders that gen_padron.cpp writes by default, so the two must
// change together; with --small that program overwrites it with the count drawn.
inline constexpr FieldKind kProperty[] = {
    {u"tr", K::Fixed, "53"},  {u"cd", K::Digits},          {u"cm", K::Digits},
    {u"car", K::Digits},      {u"nf", K::Digits},          {u"iia", K::Digits},
    {u"cp", K::Digits},       {u"cm (1)", K::Digits},      {u"cmi", K::Digits},
    {u"cvp", K::Digits},      {u"pnp", K::Digits},         {u"snp", K::Digits},
    {u"km", K::Digits},       {u"cpos", K::Digits},        {u"dm", K::Digits},
    {u"cmo", K::Digits},      {u"czc", K::Digits},         {u"cpol", K::Digits},
    {u"cp (1)", K::Digits},   {u"epc", K::Year},           {u"vcat", K::Digits},
    {u"vcsu", K::Digits},     {u"vcc", K::Digits},         {u"bl", K::Digits},
    {u"imp", K::Digits},      {u"sup", K::Digits},         {u"sups", K::Digits},
    {u"cpr", K::Digits},      {u"ivb", K::Digits},         {u"eeibi", K::Year},
    {u"vceei", K::Digits},    {u"ert", K::Year},           {u"erp", K::Year},
    {u"per", K::Digits},      {u"ntit", K::Fixed, "0002"}, {u"tt", K::Fixed, "1"},
    {u"nif", K::Digits},      {u"cii", K::Digits},         {u"cprov", K::Digits},
    {u"cmc", K::Digits},      {u"cmine", K::Digits},       {u"cvp (1)", K::Digits},
    {u"pnp (1)", K::Digits},  {u"snp (1)", K::Digits},     {u"km (1)", K::Digits},
    {u"cpos (1)", K::Digits}, {u"acorr", K::Digits},       {u"nifc", K::Digits},
    {u"faa", K::Year},        {u"fam", K::Month},          {u"fad", K::Day},
    {u"eexp", K::Year},       {u"blanco", K::Fixed, ""},   {u"rexp", K::Digits},
    {u"ero", K::Digits},      {u"eeo", K::Year},           {u"reo", K::Digits},
};
static_assert(NamesFieldsOf(kProperty, PADRON4::kBienInmuebleFields));

// Fields that share a name with the property's, such as `cd` or `car`, are drawn afresh, so a
// holder is tied to its property only by following it.
inline constexpr FieldKind kHolder[] = {
    {u"tr", K::Fixed, "54"}, {u"cd", K::Digits},  {u"cm", K::Digits},    {u"car", K::Digits},
    {u"nf", K::Digits},      {u"iia", K::Digits}, {u"pct", K::Digits},   {u"nif", K::Digits},
    {u"cii", K::Digits},     {u"cp", K::Digits},  {u"cmc", K::Digits},   {u"cmi", K::Digits},
    {u"cvp", K::Digits},     {u"pnp", K::Digits}, {u"snp", K::Digits},   {u"km", K::Digits},
    {u"cpos", K::Digits},    {u"ac", K::Digits},  {u"nifcb", K::Digits}, {u"faja", K::Year},
    {u"fajm", K::Month},     {u"fajd", K::Day},   {u"eeja", K::Year},    {u"bc", K::Fixed, ""},
    {u"rej", K::Digits},     {u"ero", K::Digits}, {u"eejec", K::Year},   {u"rejec", K::Digits},
    {u"epc", K::Year},
};
static_assert(NamesFieldsOf(kHolder, PADRON4::kTitularFields));

// The fields of a lean property and holder: identifiers, location, street and a few values, about a
// fifth of each record.
inline constexpr std::u16string_view kLeanProperty[] = {
    u"tr",  u"cd",  u"cm",   u"cbi",  u"pc1",    u"pc2",  u"car", u"dc1", u"dc 2",
    u"nf",  u"iia", u"cp",   u"np",   u"cm (1)", u"cmi",  u"nm",  u"cvp", u"tvp",
    u"nvp", u"pnp", u"cpos", u"vcat", u"vcsu",   u"ntit", u"tt",  u"nif", u"nom"};
// "tr" has to stay in both lists, or lean records would lose their type. "dc2" here and "dc 2"
// above are each their own layout's spelling.
inline constexpr std::u16string_view kLeanHolder[] = {u"tr",  u"cd",  u"cm", u"cbi",  u"pc1", u"pc2", u"car",
                                                      u"dc1", u"dc2", u"nf", u"cder", u"pct", u"nif", u"nom"};

// Needed because Keeps just answers false for an unknown name, which would leave the intended
// field blank without an error.
consteval bool AreFieldsOf(std::span<const std::u16string_view> names,
                           std::span<const quorix::layout::FieldRow> fields) {
    for (std::u16string_view name : names) quorix::layout::FieldIndex(fields, name);
    return true;
}
static_assert(AreFieldsOf(kLeanProperty, PADRON4::kBienInmuebleFields));
static_assert(AreFieldsOf(kLeanHolder, PADRON4::kTitularFields));

// The counts of properties and holders; every amount zero.
inline std::string Trailer(uint32_t properties, uint32_t holders) {
    std::string line;
    for (const quorix::layout::FieldRow& field : PADRON4::kCola.fields) {
        // "90" is appended without Put, so the later columns line up only if this field is two
        // wide.
        if (field.name == u"tr") {
            line += "90";
        } else if (field.name == u"nbiu") {
            // Zeros fill the left; a count too long for the field loses its leading digits, as
            // 1234 in three columns gives "234".
            line += Number(properties, field.width);
        } else if (field.name == u"ntu") {
            // The total over all properties: three properties with two holders each give 6.
            line += Number(holders, field.width);
        } else {
            line += Number(0, field.width);
        }
    }
    line.resize(1000, ' ');
    return line;
}

}  // namespace bench::padron
