// `debi`: the property's economic data, amounts with implied decimals written as cut (leading zeros
// kept), the two numbers as their field text.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step& Debi() {
    static const Step step = [] {
        return ElementBuilder(out(u"debi"), {
            YearFieldReader(out(u"avc"), bi(u"epc")),
            ImpliedDecimalConversion(out(u"vcat"), bi(u"vcat"), 10, 2, u"0,0", DecimalVariant::kAlways),
            ImpliedDecimalConversion(out(u"vcs"), bi(u"vcsu"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
            ImpliedDecimalConversion(out(u"vcc"), bi(u"vcc"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
            ImpliedDecimalConversion(out(u"bl"), bi(u"bl"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
            TextFieldReader(out(u"uso"), bi(u"uso")),
            Guard(Not(TextBlank(bi(u"cb"))), FromRecord(kCurrentProperty, ElementBuilder(out(u"bru"), {
                ImpliedDecimalConversion(out(u"bvc"), bi(u"imp"), 10, 2, u"0,0", DecimalVariant::kAlways),
                LeafWriter(out(u"bcl"), bi(u"cb")),
            }))),
            NumericFieldReader(out(u"sfc"), bi(u"sup"), u"0"),
            NumericFieldReader(out(u"sfs"), bi(u"sups"), u"0"),
            ImpliedDecimalConversion(out(u"cpt"), bi(u"cpr"), 3, 6, u"000,000000", DecimalVariant::kNotDefault),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
