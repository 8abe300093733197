#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
Step DomicileDf(const DomicileFields& in) {
    return ElementBuilder(out(u"df"), {
        // loine: both codes present, and one zero code is enough to leave it out.
        Guard(Not(Any({Zero(in.cp), Zero(in.cm)})),
            ElementBuilder(out(u"loine"), {
                LeafWriter(out(u"cp"), in.cp),
                LeafWriter(out(u"cm"), in.cm),
            })),
        NumericFieldReader(out(u"cmc"), in.cmc, u"0"),
        TextFieldReader(out(u"np"), in.np),
        TextFieldReader(out(u"nm"), in.nm),
        TextFieldReader(out(u"nem"), in.nem),
        Guard(Not(TextBlank(in.tv)),                        // the dir test: a blank tv leaves the street out
            ElementBuilder(out(u"dir"), {
                NumericFieldReader(out(u"cv"), in.cv, u"0"),
                LeafWriter(out(u"tv"), in.tv),
                TextFieldReader(out(u"nv"), in.nv, PaddedNC(25)),
                NumericFieldReader(out(u"pnp"), in.pnp, u"0"),
                TextFieldReader(out(u"plp"), in.plp),
                NumericFieldReader(out(u"snp"), in.snp, u"0"),
                TextFieldReader(out(u"slp"), in.slp),
                ImpliedDecimalConversion(out(u"km"), in.km, 3, 2, u"000,00", DecimalVariant::kNotDefault),
                TextFieldReader(out(u"td"), in.td),
            })),
        Guard(Not(All({TextBlank(in.bq), TextBlank(in.es), TextBlank(in.pt), TextBlank(in.pu)})),
            ElementBuilder(out(u"loint"), {
                TextFieldReader(out(u"bq"), in.bq),
                TextFieldReader(out(u"es"), in.es),
                TextFieldReader(out(u"pt"), in.pt),
                TextFieldReader(out(u"pu"), in.pu),
            })),
        Guard(Not(All({AtDefault(in.dp, u"00000"), Zero(in.ac)})),
            ElementBuilder(out(u"pos"), {
                TrimFieldReader(out(u"dp"), in.dp, u"00000"),  // the postal text as the chain chose it
                NumericFieldReader(out(u"ac"), in.ac, u"0"),
            })),
    });
}
// clang-format on

}  // namespace padron
