// The movement `exp` of each list entry, from the entry's own record: type movr2 after `suelos` and
// after `ucs`, type movr in `bij`, whose record names the year of `expec` `aeoec`.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
const Step& MapExpSuelocsF() {
    static const Step step = [] {
        return MovementExp({suelo(u"tegc"), suelo(u"facaa"), suelo(u"facmm"), suelo(u"facdd"),
                                                  suelo(u"aeoa"), suelo(u"reoa"), suelo(u"cereoa"), suelo(u"aeoc"),
                                                  suelo(u"reoec"), suelo(u"cecoes")},
                                                 MovementForm::kMovr2);
    }();
    return step;
}

const Step& MapExpUccsF() {
    static const Step step = [] {
        return MovementExp({ucons(u"tegc"), ucons(u"facaa"), ucons(u"facmm"), ucons(u"facdd"),
                                               ucons(u"aeoa"), ucons(u"reoa"), ucons(u"cereoa"), ucons(u"aeoc"),
                                               ucons(u"reoec"), ucons(u"cecoes")},
                                              MovementForm::kMovr2);
    }();
    return step;
}

const Step& MapExpBijF() {
    static const Step step = [] {
        return MovementExp({bien(u"tegc"), bien(u"facaa"), bien(u"facmm"), bien(u"facdd"),
                                              bien(u"aeoa"), bien(u"reoa"), bien(u"cereoa"), bien(u"aeoec"),
                                              bien(u"reoec"), bien(u"cecoes")},
                                             MovementForm::kMovr);
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
