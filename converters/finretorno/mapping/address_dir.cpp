// `dir`, the street address of an expediente's domicile and of a FINCA's urban location.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
Step Dir(const DirFields& in, StreetCode cv) {
    return ElementBuilder(out(u"dir"), {
        cv == StreetCode::kWhenNotZero ? NumericFieldReader(out(u"cv"), in.cv) : LeafWriter(out(u"cv"), in.cv),
        TextFieldReader(out(u"tv"), in.tv, PaddedNC(5)),
        TextFieldReader(out(u"nv"), in.nv, PaddedNC(25)),
        NumericFieldReader(out(u"pnp"), in.pnp),
        TextFieldReader(out(u"plp"), in.plp),
        NumericFieldReader(out(u"snp"), in.snp),
        TextFieldReader(out(u"slp"), in.slp),
        ImpliedDecimalConversion(out(u"km"), in.km, 3, 2, u"000,00", DecimalVariant::kNotDefault),
        TextFieldReader(out(u"td"), in.td),
    });
}
// clang-format on

}  // namespace finretorno
