// `lsf`: one `sft` per TITULAR record of the property group, in input order, each with the holder's
// `tit` and `exp`. The record type in `tr` is never tested: every TITULAR node of the piece is mapped.

#include "converters/padron/mapping/holder_steps.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace tit = in::tit;

namespace {
// From the property group's "Split once" node to its holder records.
const Walk kWalkTitular{{{&in::TITULAR, kCurrentTitular}}};

extern const Step kSft;
}  // namespace

// clang-format off
const Step kLsf = ElementBuilder(out::lsf, {
    FromRecord(kCurrentPropertyGroup,
        RecordIterator(kWalkTitular, Call(kSft), u"54 - TITULAR")),
});

namespace {
const Step kSft = ElementBuilder(out::sft, {
    Call(kTitularTit),
    Call(kTitularExp),
});
}  // namespace

const Step kTitularTit = ElementBuilder(out::tit, {
    ElementBuilder(out::der, {
        LeafWriter(out::cdr, tit::cder),                 // no blank test: blanks stay
        ImpliedDecimalConversion(out::pct, tit::pct, 3, 2, u"000,00", DecimalVariant::kAlways),
    }),
    ElementBuilder(out::idps, {
        TextFieldReader(out::nif, tit::nif),
        NumericFieldReader(out::cii, tit::cii, u"0"),    // the field's own text, leading zeros kept
        TextFieldReader(out::nom, tit::nom, PaddedNC(60)),
    }),
    Call(kTitularDf),
    // idcbf: both fields present, and neither blank.
    GuardChain({TextBlankLink(tit::nomcb), TextBlankLink(tit::nifcb)},
        ElementBuilder(out::idcbf, {
            LeafWriter(out::nifcb, tit::nifcb),
            LeafWriter(out::nomcb, tit::nomcb),
        }),
        GuardCombine::kSkipWhenAny),
});
// clang-format on

}  // namespace padron
