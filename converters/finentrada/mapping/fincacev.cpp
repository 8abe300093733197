// `fincacev`: the FINCA record's data in the "V" branch, chosen by its `tmov`: "A", "M" or "I" the full
// data `fincaeam` and `movam`, "B" the identification `fincaeb` and `movb`, any other text nothing.

#include "converters/common/mapping/fields/substring_field.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

const Cond& AltaModificacion() {
    static const Cond cond = [] {
        return Any(
            {Equals(finca(u"tmov"), u"A"), Equals(finca(u"tmov"), u"M"), Equals(finca(u"tmov"), u"I")});
    }();
    return cond;
}
const Cond& Baja() {
    static const Cond cond = [] { return All({Not(AltaModificacion()), Equals(finca(u"tmov"), u"B")}); }();
    return cond;
}

const Cond& SurfacesEmpty() {
    static const Cond cond = [] {
        return All({TrimBlank(finca(u"sup")), TrimBlank(finca(u"sct")), TrimBlank(finca(u"ssr")),
                    TrimBlank(finca(u"sbr")), TrimBlank(finca(u"scub"))});
    }();
    return cond;
}

// clang-format off
const Step& Fincaeam() {
    static const Step step = [] {
        return ElementBuilder(out(u"fincaeam"), {
            Call(FincaIdfcat()),
            Guard(Not(All({TextBlank(finca(u"rcbice")), TextBlank(finca(u"denbice"))})), ElementBuilder(out(u"rbice"), {
                ElementBuilder(out(u"rc"), {
                    SubstringField(out(u"pc1"), finca(u"rcbice"), 1, 7),
                    SubstringField(out(u"pc2"), finca(u"rcbice"), 8, 7),
                    SubstringField(out(u"car"), finca(u"rcbice"), 15, 4),
                    SubstringField(out(u"cc1"), finca(u"rcbice"), 19, 1),
                    SubstringField(out(u"cc2"), finca(u"rcbice"), 20, 1),
                }),
                LeafWriter(out(u"desb"), finca(u"denbice")),
            })),
            Call(FincaDt()),
            // `dff` when a surface has content, or when both coordinates and `srs` have.
            Guard(Has(finca(u"scub")),
                Guard(Not(All({SurfacesEmpty(), Any({DecimalAtDefault(finca(u"coorx"), 7, 2, u"0000000,00"),
                                                    DecimalAtDefault(finca(u"coory"), 8, 2, u"00000000,00"),
                                                    TextBlank(finca(u"srs"))})})),
                    ElementBuilder(out(u"dff"), {
                        Guard(Not(SurfacesEmpty()), Call(FincaSsf())),
                        Call(FincaCen()),
                    }))),
            Call(FincaDval()),
        });
    }();
    return step;
}
// clang-format on

}  // namespace

// clang-format off
const Step& Fincacev() {
    static const Step step = [] {
        return ElementBuilder(out(u"fincacev"), {
            Guard(AltaModificacion(), Fincaeam()),
            Guard(AltaModificacion(), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), finca(u"tmov"))})),
            Guard(Baja(), ElementBuilder(out(u"fincaeb"), {Call(FincaIdfcat())})),
            Guard(Baja(), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), finca(u"tmov"))})),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
