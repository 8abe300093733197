// The building data `dfuc` and the value data `dvuc` of an UNIDAD CONSTRUCTIVA record. Its surface
// `suc` decides between the surface `so` (not zero) and the reference `cucm` (zero or blank, and a
// reference given); each group of `dvuc` has a guard of its own.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
const Step& MapDfucF() {
    static const Step step = [] {
        return ElementBuilder(out(u"dfuc"), {
            NumericFieldReader(out(u"ac", Content::kGYear), ucons(u"acons"), u"0", Writer::kYear),
            TextFieldReader(out(u"iacons"), ucons(u"ieac")),
            NumericFieldReader(out(u"so"), ucons(u"suc")),
            Guard(Has(ucons(u"cucm")), Guard(Zero(ucons(u"suc")), TrimFieldReader(out(u"cucm"), ucons(u"cucm")))),
            ImpliedDecimalConversion(out(u"lf"), ucons(u"lf"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
        });
    }();
    return step;
}

const Step& MapDvucF() {
    static const Step step = [] {
        return ElementBuilder(out(u"dvuc"), {
            Guard(Has(ucons(u"zv")), ElementBuilder(out(u"fpon"), {
                NumericFieldReader(out(u"cvpv"), ucons(u"cvpv")),
                TextFieldReader(out(u"ctvpv"), ucons(u"ctv")),
                TextFieldReader(out(u"zv"), ucons(u"zv")),
            })),
            Guard(Not(All({TextBlank(ucons(u"nfach")), TextBlank(ucons(u"icclf"))})), ElementBuilder(out(u"ccvsuc"), {
                TextFieldReader(out(u"nf"), ucons(u"nfach"), u"N"),
                TextFieldReader(out(u"ilf"), ucons(u"icclf"), u"N"),
            })),
            Guard(Not(TextBlank(ucons(u"ccec"))), ElementBuilder(out(u"ccvcuc"), {
                LeafWriter(out(u"ccec"), ucons(u"ccec")),
            })),
            Guard(Not(All({DecimalAtDefault(ucons(u"vcccs"), 1, 2, u"0,00"), TextBlank(ucons(u"iccdf"))})),
                ElementBuilder(out(u"ccvscuc"), {
                    TextFieldReader(out(u"iccdf"), ucons(u"iccdf"), u"N"),
                    ImpliedDecimalConversion(out(u"vcccs"), ucons(u"vcccs"), 1, 2, u"0,00", DecimalVariant::kAlways),
                    TextFieldReader(out(u"iccsce"), ucons(u"iccce"), u"N"),
                    TextFieldReader(out(u"iccunl"), ucons(u"iccunl"), u"N"),
                })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
