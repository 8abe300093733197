// The data blocks of a building unit: `dfuc` always, `dvuc` unless `cvpv` is zero and `zv`, `nfach`,
// `ccec` and `iccdf` are padded-blank. `vcccs` takes no part in that test; its own group `ccvscuc`
// is left out only when the joined value, uncollapsed, is at its default.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/values/uncollapsed_decimal.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
// `so` when `suc` is not zero, `cucm` when it is; never both.
const Step& Dfuc() {
    static const Step step = [] {
        return ElementBuilder(out(u"dfuc"), {
            NumericFieldReader(out(u"ac", Content::kGYear), uc(u"acons"), u"0000", Writer::kYear),
            TextFieldFilter(out(u"iacons"), uc(u"ieac"), 1),
            NumericFieldReader(out(u"so"), uc(u"suc")),
            Guard(Zero(uc(u"suc")), TrimFieldReader(out(u"cucm"), uc(u"cucm"))),
            ImpliedDecimalConversion(out(u"lf"), uc(u"lf"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
        });
    }();
    return step;
}

const Step& GuardDvuc() {
    static const Step step = [] {
        return Guard(Not(All({
                Zero(uc(u"cvpv")),
                PaddedBlank(uc(u"zv"), 5),
                PaddedBlank(uc(u"nfach"), 1),
                PaddedBlank(uc(u"ccec"), 1),
                PaddedBlank(uc(u"iccdf"), 1),
            })),
            ElementBuilder(out(u"dvuc"), {
                Guard(Not(All({PaddedBlank(uc(u"zv"), 5), Zero(uc(u"cvpv"))})), ElementBuilder(out(u"fpon"), {
                    NumericFieldReader(out(u"cvpv"), uc(u"cvpv")),
                    TextFieldFilter(out(u"ctvpv"), uc(u"ctv"), 3),
                    TextFieldFilter(out(u"zv"), uc(u"zv"), 5),
                })),
                Guard(Not(PaddedBlank(uc(u"nfach"), 1)), ElementBuilder(out(u"ccvsuc"), {
                    TextFieldReader(out(u"nf"), uc(u"nfach"), u"N"),
                    TextFieldReader(out(u"ilf"), uc(u"icclf"), u"N"),
                })),
                Guard(Not(PaddedBlank(uc(u"ccec"), 1)), ElementBuilder(out(u"ccvcuc"), {
                    TextFieldReader(out(u"ccec"), uc(u"ccec"), u"N"),
                })),
                Guard(Not(UncollapsedDecimalAtDefault(uc(u"vcccs"), 1, 2, u"0,0")), ElementBuilder(out(u"ccvscuc"), {
                    TextFieldReader(out(u"iccdf"), uc(u"iccdf"), u"N"),
                    UncollapsedImpliedDecimalConversion(out(u"vcccs"), uc(u"vcccs"), 1, 2, u"0,0", DecimalVariant::kAlways),
                    TextFieldReader(out(u"iccsce"), uc(u"iccce"), u"N"),
                    TextFieldReader(out(u"iccunl"), uc(u"iccunl"), u"N"),
                })),
            }));
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
