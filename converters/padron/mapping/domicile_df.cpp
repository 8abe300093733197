#include "converters/padron/mapping/domicile_df.h"

#include "converters/padron/mapping/padron_output_schema.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
Step DomicileDf(const DomicileFields& in) {
    return ElementBuilder(out::df, {
        // loine: both codes present, and one zero code is enough to leave it out.
        GuardChain({ZeroLink(in.cp), ZeroLink(in.cm)},
            ElementBuilder(out::loine, {
                LeafWriter(out::cp, in.cp),
                LeafWriter(out::cm, in.cm),
            }),
            GuardCombine::kSkipWhenAny),
        NumericFieldReader(out::cmc, in.cmc, u"0"),
        TextFieldReader(out::np, in.np),
        TextFieldReader(out::nm, in.nm),
        TextFieldReader(out::nem, in.nem),
        TextFieldReader(in.tv,                              // the dir test: a blank tv leaves the street out
            ElementBuilder(out::dir, {
                NumericFieldReader(out::cv, in.cv, u"0"),
                LeafWriter(out::tv, in.tv),
                TextFieldReader(out::nv, in.nv, PaddedNC(25)),
                NumericFieldReader(out::pnp, in.pnp, u"0"),
                TextFieldReader(out::plp, in.plp),
                NumericFieldReader(out::snp, in.snp, u"0"),
                TextFieldReader(out::slp, in.slp),
                ImpliedDecimalConversion(out::km, in.km, 3, 2, u"000,00", DecimalVariant::kNotDefault),
                TextFieldReader(out::td, in.td),
            })),
        GuardChain({TextBlankLink(in.bq), TextBlankLink(in.es), TextBlankLink(in.pt), TextBlankLink(in.pu)},
            ElementBuilder(out::loint, {
                TextFieldReader(out::bq, in.bq),
                TextFieldReader(out::es, in.es),
                TextFieldReader(out::pt, in.pt),
                TextFieldReader(out::pu, in.pu),
            })),
        GuardChain({DefaultLink(in.dp, u"00000"), ZeroLink(in.ac)},
            ElementBuilder(out::pos, {
                TrimFieldReader(out::dp, in.dp, u"00000"),  // the postal text as the chain chose it
                NumericFieldReader(out::ac, in.ac, u"0"),
            })),
    });
}
// clang-format on

}  // namespace padron
