// The holders of a `bij`: the final situation `lsf` (one `tit` per SITUACION FINAL record, then `lcbi`
// when the group has a COMUNIDADES DE BIENES record) and the initial situation `lsi` (one `tit` per
// SITUACION INICIAL record). Their input is the BIEN INMUEBLE group.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
Step HolderDer(const quorix::MemberInfo& cder, const quorix::MemberInfo& pct) {
    // The 3 and 2 are the digits before and after the comma, so a `pct` of 05000 is cut to 050,00.
    // With `kAlways` a share equal to the default 000,00 is still written.
    return ElementBuilder(out(u"der"), {
        LeafWriter(out(u"cdr"), cder),
        ImpliedDecimalConversion(out(u"pct"), pct, 3, 2, u"000,00", DecimalVariant::kAlways),
    });
}

// Shared by `Lsf` and `Lsi`, so a change here alters the `tit` of both situations. `nom` is a
// plain leaf, while the two numbers go through the text field reader.
Step HolderIdpa(const quorix::MemberInfo& nif, const quorix::MemberInfo& anif, const quorix::MemberInfo& nom) {
    return ElementBuilder(out(u"idpa"), {
        TextFieldReader(out(u"nif"), nif),
        TextFieldReader(out(u"anif"), anif),
        LeafWriter(out(u"nom"), nom),
    });
}
// clang-format on

namespace {

// clang-format off
const DomicileFields kSituacionFinalDomicile{
    sfin(u"cpine"), sfin(u"cmine"), sfin(u"cmc (1)"), sfin(u"np"), sfin(u"nm"), sfin(u"nem"),
    sfin(u"cvp"), sfin(u"tv"), sfin(u"nv"), sfin(u"pnp"), sfin(u"pl"), sfin(u"snp"), sfin(u"sl"), sfin(u"km"),
    sfin(u"dne"), sfin(u"tr"), sfin(u"bq"), sfin(u"es"), sfin(u"pl (1)"), sfin(u"pt"),
    {&sfin(u"bq"), &sfin(u"es"), &sfin(u"pl (1)"), &sfin(u"pt")},
    sfin(u"dpos"), sfin(u"ac"), false,
};

// Entries are matched by position and are all of one type, so two swapped fields would compile and
// fill the wrong elements. `pl` and `pl (1)` are different fields. The municipality code and name
// are `cmc` and `nmun` here, against `cmc (1)` and `nm` in the table above. The four pointers must
// name the same fields as the four entries before them.
const DomicileFields kComunidadDomicile{
    comu(u"cpine"), comu(u"cmine"), comu(u"cmc"), comu(u"np"), comu(u"nmun"), comu(u"nem"),
    comu(u"cvp"), comu(u"tv"), comu(u"nv"), comu(u"pnp"), comu(u"pl"), comu(u"snp"), comu(u"sl"), comu(u"km"),
    comu(u"dne"), comu(u"tr"), comu(u"bq"), comu(u"es"), comu(u"pl (1)"), comu(u"pt"),
    {&comu(u"bq"), &comu(u"es"), &comu(u"pl (1)"), &comu(u"pt")},
    comu(u"dpos"), comu(u"ac"), false,
};
// clang-format on

}  // namespace

// clang-format off
const Step& Lsf() {
    // Built on the first call and then reused. Building it also builds `Lcbi`, so `Lcbi` must
    // never call back into `Lsf`, or the static would be entered again during its own
    // initialisation. Callers select the BIEN INMUEBLE group with `FromRecord` first, because the
    // walks start from it.
    static const Step step = [] {
        // `ltit` stands outside the iterator, so it is there even for a group without records, as
        // can happen under `bicf`. `iatit` needs `tr` present and at least one of its three fields
        // not blank: a `ct` alone is enough. The existence test has to come before the guard that
        // reads its flag.
        return ElementBuilder(out(u"lsf"), {
            ElementBuilder(out(u"ltit"), {
                RecordIterator(WalkSituacionFinal(), ElementBuilder(out(u"tit"), {
                    HolderDer(sfin(u"cder"), sfin(u"pct")),
                    LeafWriter(out(u"ord"), sfin(u"od"), Writer::kLong),
                    HolderIdpa(sfin(u"nif"), sfin(u"anif"), sfin(u"nom")),
                    DomicileDf(kSituacionFinalDomicile),
                    Guard(Has(sfin(u"tr")),
                        Guard(Not(All({TextBlank(sfin(u"nifcy")), TextBlank(sfin(u"nifcb")), TextBlank(sfin(u"ct"))})),
                            ElementBuilder(out(u"iatit"), {
                                TextFieldReader(out(u"nifcy"), sfin(u"nifcy")),
                                TextFieldReader(out(u"nifcb"), sfin(u"nifcb")),
                                TextFieldReader(out(u"ct"), sfin(u"ct")),
                            }))),
                    // A date of its own: the default date, a real 0001-01-01 included, is left out.
                    DateAssembly(out(u"faj"), sfin(u"faja"), sfin(u"fajm"), sfin(u"fajd"), DateVariant::kSuppressed),
                })),
            }),
            ExistenceTest(WalkComunidades(), kComunidadesExists),
            Guard(FlagIsSet(kComunidadesExists), Call(Lcbi())),
        });
    }();
    return step;
}

// Has no guard of its own: `Lsf` calls it only after finding a record with this same walk, which
// keeps an empty `lcbi` out. Two records give two `cbi` in one `lcbi`.
const Step& Lcbi() {
    static const Step step = [] {
        return ElementBuilder(out(u"lcbi"), {
            RecordIterator(WalkComunidades(), ElementBuilder(out(u"cbi"), {
                ElementBuilder(out(u"idcbf"), {
                    LeafWriter(out(u"nifcb"), comu(u"nif")),
                    LeafWriter(out(u"nomcb"), comu(u"denom")),
                }),
                DomicileDf(kComunidadDomicile),
            })),
        });
    }();
    return step;
}

// `Bij` tests for a record before calling this; without that test a group with no initial
// situation would get an empty `lsi`.
const Step& Lsi() {
    static const Step step = [] {
        // Here `tit` sits directly under `lsi`, with no `ltit` between, and holds only the share
        // and the identification.
        return ElementBuilder(out(u"lsi"), {
            RecordIterator(WalkSituacionInicial(), ElementBuilder(out(u"tit"), {
                HolderDer(sini(u"cder"), sini(u"pct")),
                HolderIdpa(sini(u"nif"), sini(u"anif"), sini(u"nom")),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
