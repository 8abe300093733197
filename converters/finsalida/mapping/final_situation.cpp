// `sft`: one final situation of a property, with its holder `tit` and the record's `exp`.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
const Step& Sft() {
    // Built on the first call and shared by later ones; the record's values are read through
    // `sf(...)` when the step runs, not here.
    static const Step step = [] {
        // `iatit` is written when at least one of `nifcy`, `nifcb` and `ct` is filled, and the
        // filters inside then drop the blank ones. The widths 9, 9 and 20 stand in both the guard
        // and the filters and must change together, or an empty `iatit` could appear. `anif` is
        // left out for "0" as well as for blanks. `pct` is cut after three digits, so 10000
        // becomes 100,00.
        return ElementBuilder(out(u"sft"), {
            ElementBuilder(out(u"tit"), {
                ElementBuilder(out(u"der"), {
                    LeafWriter(out(u"cdr"), sf(u"cder")),                                  // no blank test: blanks stay
                    ImpliedDecimalConversion(out(u"pct"), sf(u"pct"), 3, 2, u"0,0", DecimalVariant::kAlways),
                }),
                TrimFieldReader(out(u"ord"), sf(u"od"), u"0", Writer::kLong),
                ElementBuilder(out(u"idpa"), {
                    TextFieldFilter(out(u"nif"), sf(u"nif"), 9),
                    Guard(Not(Any({Equals(sf(u"anif"), u"0"), TrimBlank(sf(u"anif"))})), LeafWriter(out(u"anif"), sf(u"anif"))),
                    TextFieldReader(out(u"nom"), sf(u"nom"), PaddedNC(60)),
                }),
                Call(TitDf()),
                Guard(Not(All({PaddedBlank(sf(u"nifcy"), 9), PaddedBlank(sf(u"nifcb"), 9), PaddedBlank(sf(u"ct"), 20)})),
                    ElementBuilder(out(u"iatit"), {                                         // GuardIatit
                        TextFieldFilter(out(u"nifcy"), sf(u"nifcy"), 9),
                        TextFieldFilter(out(u"nifcb"), sf(u"nifcb"), 9),
                        TextFieldFilter(out(u"ct"), sf(u"ct"), 20),
                    })),
            }),
            ExpBlock(kSituacionFinalExp, ExpForm::kMovr2),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
