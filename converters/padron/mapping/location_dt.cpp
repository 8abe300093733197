// `dt`: the property's location. `locs` holds exactly one form: `lous` unless `cvp` is zero and `tvp`
// and `nvp` are blank, `lors` exactly then; both guards test that one condition.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

namespace {

// Both `locs` guards share this condition, one of them negated, so they cannot drift apart and
// leave `locs` with two forms or none. Zeros count as blank in the text fields: `tvp` 00000 with
// `nvp` "0 0" still selects `lors`.
const Cond& NoStreet() {
    static const Cond cond = [] {
        // `cvp` is compared as a number: 0.5 already selects `lous`, and text such as ABCDE throws
        // instead of choosing a form.
        return All({Zero(bi(u"cvp")), TextBlank(bi(u"tvp")), TextBlank(bi(u"nvp"))});
    }();
    return cond;
}

// clang-format off
// Table 2: `lourb`, then `lorus` when `cpol` is not zero.
const Step& Lous() {
    // Building this step calls Lorus(), which builds its own static first. These builders must not
    // call each other in a circle, since re-entering a static that is still being initialised is
    // undefined behaviour.
    static const Step step = [] {
        // A `km` of 12345 is cut 3 and 2 into 123,45, and 00000 writes no element. `loint` needs
        // one field that is neither blank nor zeros, so an `es` of 01 alone is enough.
        return ElementBuilder(out(u"lous"), {
            ElementBuilder(out(u"lourb"), {
                ElementBuilder(out(u"dir"), {
                    TrimFieldReader(out(u"cv"), bi(u"cvp"), u"0"),
                    TextFieldReader(out(u"tv"), bi(u"tvp"), PaddedNC(5)),
                    TextFieldReader(out(u"nv"), bi(u"nvp"), PaddedNC(25)),
                    NumericFieldReader(out(u"pnp"), bi(u"pnp"), u"0"),
                    TextFieldReader(out(u"plp"), bi(u"pl")),
                    NumericFieldReader(out(u"snp"), bi(u"snp"), u"0"),
                    TextFieldReader(out(u"slp"), bi(u"sl")),
                    ImpliedDecimalConversion(out(u"km"), bi(u"km"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
                    TextFieldReader(out(u"td"), bi(u"dne")),
                }),
                Guard(Not(All({TextBlank(bi(u"bq")), TextBlank(bi(u"es")), TextBlank(bi(u"pla")), TextBlank(bi(u"pu"))})),
                    ElementBuilder(out(u"loint"), {
                        TextFieldReader(out(u"bq"), bi(u"bq")),
                        TextFieldReader(out(u"es"), bi(u"es")),
                        TextFieldReader(out(u"pt"), bi(u"pla")),
                        TextFieldReader(out(u"pu"), bi(u"pu")),
                    })),
                NumericFieldReader(out(u"dp"), bi(u"cpos"), u"0"),
                TextFieldReader(out(u"dm"), bi(u"dm")),
            }),
            Guard(Not(Zero(bi(u"cpol"), u"0")), Call(Lorus())),
        });
    }();
    return step;
}
// clang-format on

}  // namespace

// clang-format off
// Table 1.
const Step& Dt() {
    static const Step step = [] {
        // `cp`, `cmi` and `cm (1)` are copied without a blank test, so their blanks reach the
        // output, while a blank `np` becomes NC padded to 25 characters.
        return ElementBuilder(out(u"dt"), {
            ElementBuilder(out(u"loine"), {
                LeafWriter(out(u"cp"), bi(u"cp")),
                LeafWriter(out(u"cm"), bi(u"cmi")),
            }),
            LeafWriter(out(u"cmc"), bi(u"cm (1)")),
            TextFieldReader(out(u"np"), bi(u"np"), PaddedNC(25)),
            TextFieldReader(out(u"nm"), bi(u"nm"), PaddedNC(40)),
            TextFieldReader(out(u"nem"), bi(u"nem")),
            ElementBuilder(out(u"locs"), {
                Guard(Not(NoStreet()),                                                            // GuardLous
                    FromRecord(kCurrentProperty, Call(Lous()))),
                Guard(NoStreet(),                                                                 // GuardLors
                    ElementBuilder(out(u"lors"), {
                        FromRecord(kCurrentProperty, Call(Lorus())),
                    })),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
