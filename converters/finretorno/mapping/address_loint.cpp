// `loint`, the interior location of an address (block, stair, floor, door): there when one of its
// fields is not blank, with each field that is not.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
Step Loint(const LointFields& in) {
    return Guard(Not(All({TextBlank(in.bq), TextBlank(in.es), TextBlank(in.pt), TextBlank(in.pu)})),
        ElementBuilder(out(u"loint"), {
            TextFieldReader(out(u"bq"), in.bq),
            TextFieldReader(out(u"es"), in.es),
            TextFieldReader(out(u"pt"), in.pt),
            TextFieldReader(out(u"pu"), in.pu),
        }));
}
// clang-format on

}  // namespace finretorno
