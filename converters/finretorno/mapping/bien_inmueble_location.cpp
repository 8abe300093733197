// `locs`, the location of a BIEN INMUEBLE record, last in its `dt`: the urban form `lous` when the
// street's code, type or name carries a value, the rustic form `lors` when none does. A rustic
// location has no address block of its own.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

const DirFields kStreet{bien(u"cvp"), bien(u"tvp"), bien(u"nvp"), bien(u"pnp"), bien(u"pl"),
                        bien(u"snp"), bien(u"sl"),  bien(u"km"),  bien(u"dne")};
const LointFields kInterior{bien(u"bq"), bien(u"es"), bien(u"plant"), bien(u"pu")};
const LorusFields kRural{bien(u"cma"),  bien(u"czc"),  bien(u"cpol"),
                         bien(u"cpar"), bien(u"npar"), bien(u"cparaj")};

// No street code, type or name.
Cond NoStreet() {
    return All({Zero(bien(u"cvp")), TextBlank(bien(u"tvp")), TextBlank(bien(u"nvp"))});
}

}  // namespace

// clang-format off
const Step& MapLocsF() {
    static const Step step = [] {
        return ElementBuilder(out(u"locs"), {
            Guard(Not(NoStreet()), ElementBuilder(out(u"lous"), {
                ElementBuilder(out(u"lourb"), {
                    Dir(kStreet, StreetCode::kAsItStands),
                    Loint(kInterior),
                    NumericFieldReader(out(u"dp"), bien(u"cpos")),
                    NumericFieldReader(out(u"dm"), bien(u"dm")),
                }),
                Lorus(kRural, LorusForm::kUrban),
            })),
            Guard(NoStreet(), ElementBuilder(out(u"lors"), {
                Lorus(kRural, LorusForm::kRusticCodeAsItStands),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
