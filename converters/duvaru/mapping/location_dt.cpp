// `dt`: the property's location. `locs` holds exactly one form: `lous` unless `cvp` is zero and `tvp`
// and `nvp` are zero-or-blank, `lors` exactly then; both guards test that one condition. Input: the
// BIEN INMUEBLE record.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

namespace {

const Cond& NoStreet() {
    static const Cond cond = [] {
        return All({Zero(bi(u"cvp")), TextBlank(bi(u"tvp")), TextBlank(bi(u"nvp"))});
    }();
    return cond;
}

// clang-format off
// The street form: `lourb` always, `lorus` only for a polygon.
const Step& Lous() {
    static const Step step = [] {
        return ElementBuilder(out(u"lous"), {
            ElementBuilder(out(u"lourb"), {
                Guard(Not(NoStreet()), Call(PropertyDir())),
                Call(PropertyLoint()),
                NumericFieldReader(out(u"dp"), bi(u"cpos"), u"0"),
                NumericFieldReader(out(u"dm"), bi(u"dm"), u"0"),
            }),
            Guard(Not(Zero(bi(u"cpol"))), ElementBuilder(out(u"lorus"), {
                NumericFieldReader(out(u"cma"), bi(u"cma"), u"0"),
                NumericFieldReader(out(u"czc"), bi(u"czc"), u"0"),
                ElementBuilder(out(u"cpp"), {
                    LeafWriter(out(u"cpo"), bi(u"cpol")),
                    LeafWriter(out(u"cpa"), bi(u"cpar")),
                }),
                TextFieldReader(out(u"npa"), bi(u"npar")),
                NumericFieldReader(out(u"cpaj"), bi(u"cparaj"), u"0"),
            })),
        });
    }();
    return step;
}

// The form without street: `lorus` always, with its codes as stored; `lourb` only when an interior
// field or the postal code or district holds something. Its `lourb` has no street `dir`.
const Step& Lors() {
    static const Step step = [] {
        return ElementBuilder(out(u"lors"), {
            ElementBuilder(out(u"lorus"), {
                NumericFieldReader(out(u"cma"), bi(u"cma"), u"0"),
                NumericFieldReader(out(u"czc"), bi(u"czc"), u"0"),
                ElementBuilder(out(u"cpp"), {
                    LeafWriter(out(u"cpo"), bi(u"cpol")),
                    LeafWriter(out(u"cpa"), bi(u"cpar")),
                }),
                LeafWriter(out(u"npa"), bi(u"npar")),
                LeafWriter(out(u"cpaj"), bi(u"cparaj")),
            }),
            Guard(Not(All({TrimBlank(bi(u"bq")), TrimBlank(bi(u"es")), TrimBlank(bi(u"plant")), TrimBlank(bi(u"pu")),
                           Zero(bi(u"cpos")), Zero(bi(u"dm"))})),
                ElementBuilder(out(u"lourb"), {
                    Call(PropertyLoint()),
                    NumericFieldReader(out(u"dp"), bi(u"cpos"), u"0"),
                    NumericFieldReader(out(u"dm"), bi(u"dm"), u"0"),
                })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace

// clang-format off
const Step& Dt() {
    static const Step step = [] {
        return ElementBuilder(out(u"dt"), {
            ElementBuilder(out(u"loine"), {
                LeafWriter(out(u"cp"), bi(u"cpine")),
                LeafWriter(out(u"cm"), bi(u"cmine")),
            }),
            LeafWriter(out(u"cmc"), bi(u"cmc (1)")),
            LeafWriter(out(u"np"), bi(u"np")),
            LeafWriter(out(u"nm"), bi(u"nm")),
            TextFieldReader(out(u"nem"), bi(u"nem")),
            ElementBuilder(out(u"locs"), {
                Guard(Has(bi(u"nvp")), Guard(Not(NoStreet()), Call(Lous()))),  // GuardLous
                Guard(Has(bi(u"nvp")), Guard(NoStreet(), Call(Lors()))),       // GuardLors
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
