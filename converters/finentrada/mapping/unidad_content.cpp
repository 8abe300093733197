// An UNIDAD CONSTRUCTIVA record's data as both branches write it: the identification `iducat`, the
// location `dt` (when a code or the street has content), the building data `dfuc` and the valuation
// data `dvuc`.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& UnidadIducat() {
    // The lambda builds the step tree once, on the first call, and later calls return the same
    // object, so it must not depend on the record being written. `uceam` and `uceb` of the "V"
    // branch and `ucf` of the "F" branch share this tree; a change here shows in all three.
    static const Step step = [] {
        // `cn` is filled from the field `cluc`. The codes under `locat` go through the long
        // writer, so blanks come out as 0, while a blank text leaf such as `pc1` keeps its blanks
        // at full width.
        return ElementBuilder(out(u"iducat"), {
            ElementBuilder(out(u"ruc"), {
                LeafWriter(out(u"pc1"), ucons(u"pc1")),
                LeafWriter(out(u"pc2"), ucons(u"pc2")),
                LeafWriter(out(u"cuc"), ucons(u"cuc")),
            }),
            LeafWriter(out(u"cn"), ucons(u"cluc")),
            ElementBuilder(out(u"locat"), {
                LeafWriter(out(u"cd"), ucons(u"cd"), Writer::kLong),
                LeafWriter(out(u"cmc"), ucons(u"cmc"), Writer::kLong),
            }),
        });
    }();
    return step;
}

const Step& UnidadDt() {
    static const Step step = [] {
        // Any one of `cpine`, `cmc2` and `nv` with content opens the whole `dt`; `np`, `nm` or
        // `km` alone does not. With `cpine` "28", `cmc2` "000" and `nv` blank the inner test
        // passes on `cpine`, and `cmc` is then written as 0. `Has` is the outer guard, so these
        // tests run only for a record that holds `cmc2`.
        return Guard(Has(ucons(u"cmc2")),
            Guard(Not(All({Zero(ucons(u"cpine")), Zero(ucons(u"cmc2")), TextBlank(ucons(u"nv"))})),
                ElementBuilder(out(u"dt"), {
                    ElementBuilder(out(u"loine"), {
                        LeafWriter(out(u"cp"), ucons(u"cpine")),
                        LeafWriter(out(u"cm"), ucons(u"cmine")),
                    }),
                    LeafWriter(out(u"cmc"), ucons(u"cmc2"), Writer::kLong),
                    LeafWriter(out(u"np"), ucons(u"np")),
                    LeafWriter(out(u"nm"), ucons(u"nm")),
                    TextFieldReader(out(u"nem"), ucons(u"nem")),
                    ElementBuilder(out(u"lourb"), {
                        ElementBuilder(out(u"dir"), {
                            LeafWriter(out(u"cv"), ucons(u"cv")),
                            LeafWriter(out(u"tv"), ucons(u"tv")),
                            LeafWriter(out(u"nv"), ucons(u"nv")),
                            NumericFieldReader(out(u"pnp"), ucons(u"pnp")),
                            TextFieldReader(out(u"plp"), ucons(u"pl")),
                            NumericFieldReader(out(u"snp"), ucons(u"snp")),
                            TextFieldReader(out(u"slp"), ucons(u"sl")),
                            ImpliedDecimalConversion(out(u"km"), ucons(u"km"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
                            TextFieldReader(out(u"td"), ucons(u"dne")),
                        }),
                    }),
                })));
    }();
    return step;
}

// `so` and `cucm` each need the other's field; only their own content decides.
const Step& UnidadDfuc() {
    static const Step step = [] {
        // The tests on `suc` and `cucm` look for blanks, not zeros: `suc` "0000000" still gives
        // `<so>0000000</so>`. `lf` has three integer and two decimal digits and is left out at its
        // default, so "00000" writes nothing. A blank `acons` still gives `ac` as 0000.
        return ElementBuilder(out(u"dfuc"), {
            YearFieldReader(out(u"ac", Content::kGYear), ucons(u"acons")),
            TextFieldReader(out(u"iacons"), ucons(u"ieac")),
            Guard(All({Not(TrimBlank(ucons(u"suc"))), Has(ucons(u"cucm"))}), LeafWriter(out(u"so"), ucons(u"suc"))),
            Guard(All({Not(TrimBlank(ucons(u"cucm"))), Has(ucons(u"suc"))}), LeafWriter(out(u"cucm"), ucons(u"cucm"))),
            ImpliedDecimalConversion(out(u"lf"), ucons(u"lf"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
        });
    }();
    return step;
}

const Step& UnidadDvuc() {
    static const Step step = [] {
        // `fpon` mixes two kinds of test: `ctv` counts as content unless blank, so "000" alone
        // opens the group. The three `ccv` groups have no guard and appear for a blank record too.
        // `vcccs` is written in every case: "125" becomes 1,25 and blanks become 0,00.
        return ElementBuilder(out(u"dvuc"), {
            Guard(Not(All({Zero(ucons(u"cvpv")), TrimBlank(ucons(u"ctv")), TextBlank(ucons(u"zv"))})),
                ElementBuilder(out(u"fpon"), {
                    NumericFieldReader(out(u"cvpv"), ucons(u"cvpv")),
                    TrimFieldReader(out(u"ctvpv"), ucons(u"ctv")),
                    TextFieldReader(out(u"zv"), ucons(u"zv")),
                })),
            ElementBuilder(out(u"ccvsuc"), {
                LeafWriter(out(u"nf"), ucons(u"nfach")),
                LeafWriter(out(u"ilf"), ucons(u"icclf")),
            }),
            ElementBuilder(out(u"ccvcuc"), {
                LeafWriter(out(u"ccec"), ucons(u"ccec")),
            }),
            ElementBuilder(out(u"ccvscuc"), {
                LeafWriter(out(u"iccdf"), ucons(u"iccdf")),
                ImpliedDecimalConversion(out(u"vcccs"), ucons(u"vcccs"), 1, 2, u"0,00", DecimalVariant::kAlways),
                LeafWriter(out(u"iccsce"), ucons(u"iccce")),
                LeafWriter(out(u"iccunl"), ucons(u"iccunl")),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
