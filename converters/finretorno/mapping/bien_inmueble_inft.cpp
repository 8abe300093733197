// `inft`, the tax data of a BIEN INMUEBLE record, after its `bi`: built when one of its seven fields
// carries a value (read in this order, whichever decides), each leaf of `dcbl` then written only when
// its own field does.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {
constexpr char16_t kNoAmount[] = u"0000000000,00";
}  // namespace

// clang-format off
const Step& MapInftF() {
    static const Step step = [] {
        return Guard(Not(All({Zero(bien(u"imp")), Zero(bien(u"atotal")), TextBlank(bien(u"pvb")),
                                              Zero(bien(u"aibi")), Zero(bien(u"aparc")), Zero(bien(u"vcibi")),
                                              Zero(bien(u"ptvr"))})),
            ElementBuilder(out(u"inft"), {
                ElementBuilder(out(u"dcbl"), {
                    Guard(Not(Zero(bien(u"imp"))), ImpliedDecimalConversion(out(u"vb"), bien(u"imp"), 10, 2, kNoAmount, DecimalVariant::kAlways)),
                    TextFieldReader(out(u"cvb"), bien(u"pvb")),
                    NumericFieldReader(out(u"evcr"), bien(u"aibi"), u"0", Writer::kYear),
                    Guard(Not(Zero(bien(u"vcibi"))), ImpliedDecimalConversion(out(u"vcr"), bien(u"vcibi"), 10, 2, kNoAmount, DecimalVariant::kAlways)),
                    NumericFieldReader(out(u"ert"), bien(u"atotal"), u"0", Writer::kYear),
                    NumericFieldReader(out(u"erp"), bien(u"aparc"), u"0", Writer::kYear),
                    NumericFieldReader(out(u"per"), bien(u"ptvr"), u"0", Writer::kLong),
                }),
            }));
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
