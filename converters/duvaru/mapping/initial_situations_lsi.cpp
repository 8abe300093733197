// `lsi`: one `tit` per SITUACIONES INICIALES record of the property piece, with the right held and the
// holder. Input: the property piece. The label is the one the initial-situation test stored just before.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Lsi() {
    static const Step step = [] {
        return ElementBuilder(out(u"lsi"), {
            RecordIterator(WalkInitialSituations(), ElementBuilder(out(u"tit"), {
                ElementBuilder(out(u"der"), {
                    LeafWriter(out(u"cdr"), si(u"cder")),
                    ImpliedDecimalConversion(out(u"pct"), si(u"pct"), 3, 2, u"000,00", DecimalVariant::kAlways),
                }),
                ElementBuilder(out(u"idpa"), {
                    TextFieldReader(out(u"nif"), si(u"nif")),
                    TextFieldReader(out(u"anif"), si(u"anif")),
                    LeafWriter(out(u"nom"), si(u"nom")),
                }),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
