// `lsf`: one `sft` per TITULAR record of the property group, in input order, each with the holder's
// `tit` and `exp`. The record type in `tr` is never tested: every TITULAR node of the piece is mapped.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

namespace {
const Step& Sft();
}  // namespace

// clang-format off
const Step& Lsf() {
    static const Step step = [] {
        return ElementBuilder(out(u"lsf"), {
            FromRecord(kCurrentPropertyGroup,
                RecordIterator(WalkTitular(), Call(Sft()), u"54 - TITULAR")),
        });
    }();
    return step;
}

namespace {
const Step& Sft() {
    static const Step step = [] {
        return ElementBuilder(out(u"sft"), {
            Call(TitularTit()),
            Call(TitularExp()),
        });
    }();
    return step;
}
}  // namespace

const Step& TitularTit() {
    static const Step step = [] {
        return ElementBuilder(out(u"tit"), {
            ElementBuilder(out(u"der"), {
                LeafWriter(out(u"cdr"), tit(u"cder")),                 // no blank test: blanks stay
                ImpliedDecimalConversion(out(u"pct"), tit(u"pct"), 3, 2, u"000,00", DecimalVariant::kAlways),
            }),
            ElementBuilder(out(u"idps"), {
                TextFieldReader(out(u"nif"), tit(u"nif")),
                NumericFieldReader(out(u"cii"), tit(u"cii"), u"0"),    // the field's own text, leading zeros kept
                TextFieldReader(out(u"nom"), tit(u"nom"), PaddedNC(60)),
            }),
            Call(TitularDf()),
            // idcbf: both fields present, and neither blank.
            Guard(Not(Any({TextBlank(tit(u"nomcb")), TextBlank(tit(u"nifcb"))})),
                ElementBuilder(out(u"idcbf"), {
                    LeafWriter(out(u"nifcb"), tit(u"nifcb")),
                    LeafWriter(out(u"nomcb"), tit(u"nomcb")),
                })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
