// The domicile `df` of a representative, a final-situation holder and a community of property: one
// block over each record's own fields. Only a representative's `pos` depends on its postal code.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
Step DomicileDf(const DomicileFields& in) {
    const Step pos = ElementBuilder(out(u"pos"), {
        LeafWriter(out(u"dp"), in.dp),
        NumericFieldReader(out(u"ac", Content::kString), in.ac),
    });
    return ElementBuilder(out(u"df"), {
        ElementBuilder(out(u"loine"), {
            LeafWriter(out(u"cp"), in.cp),
            LeafWriter(out(u"cm"), in.cm),
        }),
        LeafWriter(out(u"cmc"), in.cmc, Writer::kLong),
        LeafWriter(out(u"np"), in.np),
        LeafWriter(out(u"nm"), in.nm),
        TextFieldReader(out(u"nem"), in.nem),
        ElementBuilder(out(u"dir"), {
            NumericFieldReader(out(u"cv"), in.cv),
            LeafWriter(out(u"tv"), in.tv),
            LeafWriter(out(u"nv"), in.nv),
            NumericFieldReader(out(u"pnp"), in.pnp),
            TextFieldReader(out(u"plp"), in.plp),
            NumericFieldReader(out(u"snp"), in.snp),
            TextFieldReader(out(u"slp"), in.slp),
            ImpliedDecimalConversion(out(u"km"), in.km, 3, 2, u"000,00", DecimalVariant::kNotDefault),
            TextFieldReader(out(u"td"), in.td),
        }),
        Guard(Has(in.tr),
            Guard(Not(All({TrimBlank(*in.loint[0]), TrimBlank(*in.loint[1]), TrimBlank(*in.loint[2]), TrimBlank(*in.loint[3])})),
                ElementBuilder(out(u"loint"), {
                    TrimFieldReader(out(u"bq"), in.bq),
                    TrimFieldReader(out(u"es"), in.es),
                    TrimFieldReader(out(u"pt"), in.pt),
                    TrimFieldReader(out(u"pu"), in.pu),
                }))),
        in.posWhenDpNotZero ? Guard(Not(Zero(in.dp)), pos) : pos,
    });
}
// clang-format on

}  // namespace finentrada
