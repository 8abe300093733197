// `dt`: a FINCA record's location, the same in both branches. `locs` holds exactly one form: `lous` unless
// `cvp` is zero and `tv` and `nvp` are blank, `lors` exactly then; both guards test that one condition.
// `lous` puts its `lourb` first and `lorus` only when `czc` or `cpol` is not zero; `lors` puts `lorus`
// first and `lourb` only when `pnp` or `cvp` is not zero.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

const Cond& NoStreet() {
    static const Cond cond = [] {
        return All({Zero(finca(u"cvp")), TextBlank(finca(u"tv")), TextBlank(finca(u"nvp"))});
    }();
    return cond;
}

// clang-format off
const Step& Lourb() {
    static const Step step = [] {
        return ElementBuilder(out(u"lourb"), {
            ElementBuilder(out(u"dir"), {
                LeafWriter(out(u"cv"), finca(u"cvp")),
                LeafWriter(out(u"tv"), finca(u"tv")),
                LeafWriter(out(u"nv"), finca(u"nvp")),
                NumericFieldReader(out(u"pnp"), finca(u"pnp")),
                TextFieldReader(out(u"plp"), finca(u"pl")),
                NumericFieldReader(out(u"snp"), finca(u"snp")),
                TextFieldReader(out(u"slp"), finca(u"sl")),
                ImpliedDecimalConversion(out(u"km"), finca(u"km"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
                TextFieldReader(out(u"td"), finca(u"dne")),
            }),
            TrimFieldReader(out(u"bl"), finca(u"bq")),
            NumericFieldReader(out(u"dp"), finca(u"cp")),
            NumericFieldReader(out(u"dm"), finca(u"dm")),
        });
    }();
    return step;
}

const Step& Cpp() {
    static const Step step = [] {
        return ElementBuilder(out(u"cpp"), {
            LeafWriter(out(u"cpo"), finca(u"cpol")),
            LeafWriter(out(u"cpa"), finca(u"cpar")),
        });
    }();
    return step;
}

const Step& Locs() {
    static const Step step = [] {
        return ElementBuilder(out(u"locs"), {
            Guard(Not(NoStreet()), ElementBuilder(out(u"lous"), {
                Lourb(),
                Guard(Has(finca(u"cpol")), Guard(Not(All({Zero(finca(u"czc")), Zero(finca(u"cpol"))})),
                    ElementBuilder(out(u"lorus"), {
                        NumericFieldReader(out(u"cma"), finca(u"cmoa")),
                        NumericFieldReader(out(u"czc"), finca(u"czc")),
                        Cpp(),
                        TextFieldReader(out(u"npa"), finca(u"npar")),
                        TextFieldReader(out(u"cpaj"), finca(u"cpara")),
                    }))),
            })),
            Guard(NoStreet(), ElementBuilder(out(u"lors"), {
                ElementBuilder(out(u"lorus"), {
                    NumericFieldReader(out(u"cma"), finca(u"cmoa")),
                    NumericFieldReader(out(u"czc"), finca(u"czc")),
                    Cpp(),
                    LeafWriter(out(u"npa"), finca(u"npar")),
                    LeafWriter(out(u"cpaj"), finca(u"cpara")),
                }),
                Guard(Has(finca(u"cvp")), Guard(Not(All({Zero(finca(u"pnp")), Zero(finca(u"cvp"))})), Lourb())),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace

// clang-format off
const Step& FincaDt() {
    static const Step step = [] {
        return ElementBuilder(out(u"dt"), {
            ElementBuilder(out(u"loine"), {
                LeafWriter(out(u"cp"), finca(u"cpine")),
                LeafWriter(out(u"cm"), finca(u"cmine")),
            }),
            LeafWriter(out(u"cmc"), finca(u"cmc"), Writer::kLong),
            LeafWriter(out(u"np"), finca(u"np")),
            LeafWriter(out(u"nm"), finca(u"nm")),
            TextFieldReader(out(u"nem"), finca(u"nem")),
            Locs(),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
