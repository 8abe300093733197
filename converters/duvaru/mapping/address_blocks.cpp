// The address blocks: the domicile (`dfn` of the expediente's declarant; `df` of a representative, a
// holder and a community) over the fields of one record type, and the street `dir` and interior
// `loint` that the property's two locations share. One row per record type names the input field of
// every output element (`nm` <- `nmun`, `pt` <- `pl (1)`, `pu` <- `pt` ...) and the rules in which the
// blocks differ; one builder makes every block from its row.

#include <cstdint>
#include <utility>

#include "converters/common/mapping/values/implied_decimal_as_cut.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;
using quorix::MemberInfo;

namespace {

enum class StreetNumber : uint8_t { kUnlessZero, kAsStored };         // `cv`
enum class Kilometre : uint8_t { kAsCutUnlessZero, kUnlessDefault };  // `km`: no default / "000,00"
enum class InteriorGuard : uint8_t { kBlankTests, kBlankTestsWhenPresent, kPresence };  // `loint`

struct AddressRow {
    Element block;          // `df` or `dfn`; none for the property's parts
    const Walk& (*each)();  // every leaf and group walks these records; nullptr: the input record
    StreetNumber cvRule;
    Kilometre kmRule;
    InteriorGuard lointGuard;
    const MemberInfo* lointWhen;  // the field whose presence the interior guard asks for first
    bool posWhenPostalCode;       // `pos` once per record whose postal code is not zero; else always
    // The input field of each output element.
    const MemberInfo *cp, *cm, *cmc, *np, *nm, *nem;
    const MemberInfo *cv, *tv, *nv, *pnp, *plp, *snp, *slp, *km, *td;
    const MemberInfo *bq, *es, *pt, *pu;
    const MemberInfo *dp, *ac;
};

// clang-format off
const AddressRow kExpedienteRow{
    .block = out(u"dfn"), .each = nullptr, .cvRule = StreetNumber::kUnlessZero,
    .kmRule = Kilometre::kAsCutUnlessZero, .lointGuard = InteriorGuard::kBlankTestsWhenPresent,
    .lointWhen = &expte(u"tr"), .posWhenPostalCode = false,
    .cp = &expte(u"cpine"), .cm = &expte(u"cmine"), .cmc = &expte(u"cmc"), .np = &expte(u"np"),
    .nm = &expte(u"nm"), .nem = &expte(u"nem"),
    .cv = &expte(u"cvp"), .tv = &expte(u"tv"), .nv = &expte(u"nv"), .pnp = &expte(u"pnp"), .plp = &expte(u"pl"),
    .snp = &expte(u"snp"), .slp = &expte(u"sl"), .km = &expte(u"km"), .td = &expte(u"dne"),
    .bq = &expte(u"bq"), .es = &expte(u"es"), .pt = &expte(u"plan"), .pu = &expte(u"pu"),
    .dp = &expte(u"cpos"), .ac = &expte(u"ac")};

const AddressRow kPropertyRow{
    .block = {}, .each = nullptr, .cvRule = StreetNumber::kAsStored,
    .kmRule = Kilometre::kUnlessDefault, .lointGuard = InteriorGuard::kBlankTests,
    .lointWhen = nullptr, .posWhenPostalCode = false,
    .cp = nullptr, .cm = nullptr, .cmc = nullptr, .np = nullptr, .nm = nullptr, .nem = nullptr,
    .cv = &bi(u"cvp"), .tv = &bi(u"tvp"), .nv = &bi(u"nvp"), .pnp = &bi(u"pnp"), .plp = &bi(u"pl"),
    .snp = &bi(u"snp"), .slp = &bi(u"sl"), .km = &bi(u"km"), .td = &bi(u"dne"),
    .bq = &bi(u"bq"), .es = &bi(u"es"), .pt = &bi(u"plant"), .pu = &bi(u"pu"),
    .dp = nullptr, .ac = nullptr};

const AddressRow kRepresentativeRow{
    .block = out(u"df"), .each = &WalkRepresentatives, .cvRule = StreetNumber::kUnlessZero,
    .kmRule = Kilometre::kUnlessDefault, .lointGuard = InteriorGuard::kPresence,
    .lointWhen = &rep(u"nvp"), .posWhenPostalCode = true,
    .cp = &rep(u"cpine"), .cm = &rep(u"cmine"), .cmc = &rep(u"cmc (1)"), .np = &rep(u"np"),
    .nm = &rep(u"nm"), .nem = &rep(u"nem"),
    .cv = &rep(u"cvp"), .tv = &rep(u"tvp"), .nv = &rep(u"nvp"), .pnp = &rep(u"pnp"), .plp = &rep(u"pl"),
    .snp = &rep(u"snp"), .slp = &rep(u"sl"), .km = &rep(u"km"), .td = &rep(u"dne"),
    .bq = &rep(u"bq"), .es = &rep(u"es"), .pt = &rep(u"plant"), .pu = &rep(u"pu"),
    .dp = &rep(u"cpos"), .ac = &rep(u"ac")};

const AddressRow kHolderRow{
    .block = out(u"df"), .each = nullptr, .cvRule = StreetNumber::kUnlessZero,
    .kmRule = Kilometre::kUnlessDefault, .lointGuard = InteriorGuard::kBlankTestsWhenPresent,
    .lointWhen = &sf(u"nv"), .posWhenPostalCode = false,
    .cp = &sf(u"cpine"), .cm = &sf(u"cmine"), .cmc = &sf(u"cmc"), .np = &sf(u"np"),
    .nm = &sf(u"nm"), .nem = &sf(u"nem"),
    .cv = &sf(u"cvp"), .tv = &sf(u"tv"), .nv = &sf(u"nv"), .pnp = &sf(u"pnp"), .plp = &sf(u"pl"),
    .snp = &sf(u"snp"), .slp = &sf(u"sl"), .km = &sf(u"km"), .td = &sf(u"dne"),
    .bq = &sf(u"bq"), .es = &sf(u"es"), .pt = &sf(u"pl (1)"), .pu = &sf(u"pt"),
    .dp = &sf(u"dpos"), .ac = &sf(u"ac")};

const AddressRow kCommunityRow{
    .block = out(u"df"), .each = nullptr, .cvRule = StreetNumber::kUnlessZero,
    .kmRule = Kilometre::kUnlessDefault, .lointGuard = InteriorGuard::kBlankTestsWhenPresent,
    .lointWhen = &cb(u"nv"), .posWhenPostalCode = false,
    .cp = &cb(u"cpine"), .cm = &cb(u"cmine"), .cmc = &cb(u"cmc"), .np = &cb(u"np"),
    .nm = &cb(u"nmun"), .nem = &cb(u"nem"),
    .cv = &cb(u"cvp"), .tv = &cb(u"tv"), .nv = &cb(u"nv"), .pnp = &cb(u"pnp"), .plp = &cb(u"pl"),
    .snp = &cb(u"snp"), .slp = &cb(u"sl"), .km = &cb(u"km"), .td = &cb(u"dne"),
    .bq = &cb(u"bq"), .es = &cb(u"es"), .pt = &cb(u"pl (1)"), .pu = &cb(u"pt"),
    .dp = &cb(u"dpos"), .ac = &cb(u"ac")};
// clang-format on

// The step on the input record, or once per record of the row's walk.
Step Each(const AddressRow& row, Step step) {
    return row.each != nullptr ? RecordIterator(row.each(), std::move(step)) : step;
}

// clang-format off
Step Dir(const AddressRow& r) {
    return ElementBuilder(out(u"dir"), {
        Each(r, r.cvRule == StreetNumber::kUnlessZero ? NumericFieldReader(out(u"cv"), *r.cv, u"0")
                                                      : LeafWriter(out(u"cv"), *r.cv)),
        Each(r, LeafWriter(out(u"tv"), *r.tv)),
        Each(r, LeafWriter(out(u"nv"), *r.nv)),
        Each(r, NumericFieldReader(out(u"pnp"), *r.pnp, u"0")),
        Each(r, TextFieldReader(out(u"plp"), *r.plp)),
        Each(r, NumericFieldReader(out(u"snp"), *r.snp, u"0")),
        Each(r, TextFieldReader(out(u"slp"), *r.slp)),
        Each(r, r.kmRule == Kilometre::kAsCutUnlessZero
                    ? ImpliedDecimalAsCut(out(u"km"), *r.km, 3, 2, u"000,00")
                    : ImpliedDecimalConversion(out(u"km"), *r.km, 3, 2, u"000,00", DecimalVariant::kNotDefault)),
        Each(r, TextFieldReader(out(u"td"), *r.td)),
    });
}

// Inside `loint` each leaf is written only when its own field is not blank.
Step Loint(const AddressRow& r) {
    Step group = ElementBuilder(out(u"loint"), {
        TrimFieldReader(out(u"bq"), *r.bq),
        TrimFieldReader(out(u"es"), *r.es),
        TrimFieldReader(out(u"pt"), *r.pt),
        TrimFieldReader(out(u"pu"), *r.pu),
    });
    switch (r.lointGuard) {
        case InteriorGuard::kBlankTests:
            break;
        case InteriorGuard::kBlankTestsWhenPresent:
            return Each(r, Guard(Has(*r.lointWhen), Guard(Not(All({TrimBlank(*r.bq), TrimBlank(*r.es),
                                                                   TrimBlank(*r.pt), TrimBlank(*r.pu)})),
                                                          std::move(group))));
        case InteriorGuard::kPresence:  // presence only: a parsed record always gets one
            return Each(r, Guard(All({Has(*r.lointWhen), Any({Has(*r.bq), Has(*r.es), Has(*r.pt), Has(*r.pu)})}),
                                 std::move(group)));
    }
    return Each(r, Guard(Not(All({TrimBlank(*r.bq), TrimBlank(*r.es), TrimBlank(*r.pt), TrimBlank(*r.pu)})),
                         std::move(group)));
}

Step Pos(const AddressRow& r) {
    if (r.posWhenPostalCode) {
        return Each(r, Guard(Not(Zero(*r.dp)), ElementBuilder(out(u"pos"), {
            LeafWriter(out(u"dp"), *r.dp),
            NumericFieldReader(out(u"ac"), *r.ac, u"0"),
        })));
    }
    return ElementBuilder(out(u"pos"), {
        Each(r, LeafWriter(out(u"dp"), *r.dp)),
        Each(r, NumericFieldReader(out(u"ac"), *r.ac, u"0")),
    });
}

Step Domicile(const AddressRow& r) {
    return ElementBuilder(r.block, {
        ElementBuilder(out(u"loine"), {
            Each(r, LeafWriter(out(u"cp"), *r.cp)),
            Each(r, LeafWriter(out(u"cm"), *r.cm)),
        }),
        Each(r, LeafWriter(out(u"cmc"), *r.cmc)),
        Each(r, LeafWriter(out(u"np"), *r.np)),
        Each(r, LeafWriter(out(u"nm"), *r.nm)),
        Each(r, TextFieldReader(out(u"nem"), *r.nem)),
        Dir(r),
        Loint(r),
        Pos(r),
    });
}
// clang-format on

}  // namespace

const Step& ExpedienteDfn() {
    static const Step step = [] { return Domicile(kExpedienteRow); }();
    return step;
}
const Step& RepresentativeDf() {
    static const Step step = [] { return Domicile(kRepresentativeRow); }();
    return step;
}
const Step& HolderDf() {
    static const Step step = [] { return Domicile(kHolderRow); }();
    return step;
}
const Step& CommunityDf() {
    static const Step step = [] { return Domicile(kCommunityRow); }();
    return step;
}
const Step& PropertyDir() {
    static const Step step = [] { return Dir(kPropertyRow); }();
    return step;
}
const Step& PropertyLoint() {
    static const Step step = [] { return Loint(kPropertyRow); }();
    return step;
}

}  // namespace duvaru
