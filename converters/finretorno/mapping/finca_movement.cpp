// The movement data of a FINCA record: `exp` (type movr2), always, and `tmovb`.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
const Step& FincaExp() {
    static const Step step = [] {
        return MovementExp({fin(u"tegc"), fin(u"facaa"), fin(u"facmm"), fin(u"facdd"), fin(u"aeoa"),
                                            fin(u"reoa"), fin(u"cereoa"), fin(u"aeoec"), fin(u"reoec"), fin(u"cecoes")},
                                           MovementForm::kMovr2);
    }();
    return step;
}

const Step& Tmovb() {
    static const Step step = [] {
        return TextFieldReader(out(u"tmovb"), fin(u"movb"));
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
