// `dt` of `bi`: the BIEN INMUEBLE's location. `locs` holds exactly one form: `lous` unless `cvp` is zero and
// `tvp` and `nvp` are blank, `lors` exactly then. The `lourb` of `lors` never holds `dir`; its guard is the
// one part in which the branches differ.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

const Cond& NoStreet() {
    static const Cond cond = [] {
        return All({Zero(bien(u"cvp")), TextBlank(bien(u"tvp")), TextBlank(bien(u"nvp"))});
    }();
    return cond;
}

// clang-format off
const Step& Loint() {
    static const Step step = [] {
        return Guard(Has(bien(u"tr")),
            Guard(Not(All({TrimBlank(bien(u"bq")), TrimBlank(bien(u"es")), TrimBlank(bien(u"plant")), TrimBlank(bien(u"pu"))})),
                ElementBuilder(out(u"loint"), {
                    TrimFieldReader(out(u"bq"), bien(u"bq")),
                    TrimFieldReader(out(u"es"), bien(u"es")),
                    TrimFieldReader(out(u"pt"), bien(u"plant")),
                    TrimFieldReader(out(u"pu"), bien(u"pu")),
                })));
    }();
    return step;
}

const Step& Cpp() {
    static const Step step = [] {
        return ElementBuilder(out(u"cpp"), {
            LeafWriter(out(u"cpo"), bien(u"cpol")),
            LeafWriter(out(u"cpa"), bien(u"cpar")),
        });
    }();
    return step;
}

Step PropertyDt(const Cond& lorsLourb) {
    return ElementBuilder(out(u"dt"), {
        ElementBuilder(out(u"loine"), {
            LeafWriter(out(u"cp"), bien(u"cpine")),
            LeafWriter(out(u"cm"), bien(u"cmine")),
        }),
        LeafWriter(out(u"cmc"), bien(u"cmc2"), Writer::kLong),
        LeafWriter(out(u"np"), bien(u"np")),
        LeafWriter(out(u"nm"), bien(u"nm")),
        TextFieldReader(out(u"nem"), bien(u"nem")),
        ElementBuilder(out(u"locs"), {
            Guard(Not(NoStreet()), ElementBuilder(out(u"lous"), {
                ElementBuilder(out(u"lourb"), {
                    ElementBuilder(out(u"dir"), {
                        LeafWriter(out(u"cv"), bien(u"cvp")),
                        LeafWriter(out(u"tv"), bien(u"tvp")),
                        LeafWriter(out(u"nv"), bien(u"nvp")),
                        NumericFieldReader(out(u"pnp"), bien(u"pnp")),
                        TextFieldReader(out(u"plp"), bien(u"pl")),
                        NumericFieldReader(out(u"snp"), bien(u"snp")),
                        TextFieldReader(out(u"slp"), bien(u"sl")),
                        ImpliedDecimalConversion(out(u"km"), bien(u"km"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
                        TextFieldReader(out(u"td"), bien(u"dne")),
                    }),
                    Loint(),
                    NumericFieldReader(out(u"dp"), bien(u"cpos")),
                    NumericFieldReader(out(u"dm"), bien(u"dm")),
                }),
                Guard(Not(Zero(bien(u"cpol"))), ElementBuilder(out(u"lorus"), {
                    NumericFieldReader(out(u"cma"), bien(u"cma")),
                    NumericFieldReader(out(u"czc"), bien(u"czc")),
                    Cpp(),
                    TextFieldReader(out(u"npa"), bien(u"npar")),
                    NumericFieldReader(out(u"cpaj"), bien(u"cparaj")),
                })),
            })),
            Guard(NoStreet(), ElementBuilder(out(u"lors"), {
                ElementBuilder(out(u"lorus"), {
                    NumericFieldReader(out(u"cma"), bien(u"cma")),
                    NumericFieldReader(out(u"czc"), bien(u"czc")),
                    Cpp(),
                    LeafWriter(out(u"npa"), bien(u"npar")),
                    LeafWriter(out(u"cpaj"), bien(u"cparaj")),
                }),
                Guard(lorsLourb,
                    ElementBuilder(out(u"lourb"), {
                        Loint(),
                        NumericFieldReader(out(u"dp"), bien(u"cpos")),
                        NumericFieldReader(out(u"dm"), bien(u"dm")),
                    })),
            })),
        }),
    });
}
// clang-format on

}  // namespace

// The guard of the `lourb` of `lors`, by branch: the "V" branch's tests its interior and postal fields, the
// "F" branch's the street fields first, which are empty wherever `lors` is built, so both decide alike.
// clang-format off
const Step& BiDt() {
    static const Step step = [] {
        return PropertyDt(Not(All({TrimBlank(bien(u"bq")), TrimBlank(bien(u"es")), TrimBlank(bien(u"plant")), TrimBlank(bien(u"pu")),
                                              Zero(bien(u"cpos")), Zero(bien(u"dm"))})));
    }();
    return step;
}
const Step& BiDtF() {
    static const Step step = [] {
        return PropertyDt(Not(All({Zero(bien(u"cvp")), TextBlank(bien(u"tvp")), TextBlank(bien(u"nvp")),
                                               TrimBlank(bien(u"bq")), TrimBlank(bien(u"es")), TrimBlank(bien(u"plant")), TrimBlank(bien(u"pu")),
                                               Zero(bien(u"cpos")), Zero(bien(u"dm"))})));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
