// `df` of a holder's `tit`: the domicile fields of the TITULAR record. The same blocks as the `df`
// of `spas`, over the holder's own fields.

#include "converters/padron/mapping/holder_steps.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"

namespace padron {

using namespace quorix::mapping;
namespace tit = in::tit;

// clang-format off
const Step kTitularDf = ElementBuilder(out::df, {
    // loine: both codes present, and one zero code is enough to leave it out.
    GuardChain({ZeroLink(tit::cp), ZeroLink(tit::cmi)},
        ElementBuilder(out::loine, {
            LeafWriter(out::cp, tit::cp),
            LeafWriter(out::cm, tit::cmi),
        }),
        GuardCombine::kSkipWhenAny),
    NumericFieldReader(out::cmc, tit::cmc, u"0"),
    TextFieldReader(out::np, tit::np),
    TextFieldReader(out::nm, tit::nm),
    TextFieldReader(out::nem, tit::nem),
    TextFieldReader(tit::tvp,                            // the dir test: a blank tvp leaves the street out
        ElementBuilder(out::dir, {
            NumericFieldReader(out::cv, tit::cvp, u"0"),
            LeafWriter(out::tv, tit::tvp),
            TextFieldReader(out::nv, tit::nvp, PaddedNC(25)),
            NumericFieldReader(out::pnp, tit::pnp, u"0"),
            TextFieldReader(out::plp, tit::pl),
            NumericFieldReader(out::snp, tit::snp, u"0"),
            TextFieldReader(out::slp, tit::sl),
            ImpliedDecimalConversion(out::km, tit::km, 3, 2, u"000,00", DecimalVariant::kNotDefault),
            TextFieldReader(out::td, tit::dne),
        })),
    GuardChain({TextBlankLink(tit::bq), TextBlankLink(tit::es), TextBlankLink(tit::pt),
                TextBlankLink(tit::pu)},
        ElementBuilder(out::loint, {
            TextFieldReader(out::bq, tit::bq),
            TextFieldReader(out::es, tit::es),
            TextFieldReader(out::pt, tit::pt),
            TextFieldReader(out::pu, tit::pu),
        })),
    GuardChain({DefaultLink(tit::cpos, u"00000"), ZeroLink(tit::ac)},
        ElementBuilder(out::pos, {
            TrimFieldReader(out::dp, tit::cpos, u"00000"),
            NumericFieldReader(out::ac, tit::ac, u"0"),
        })),
});
// clang-format on

}  // namespace padron
