// The movement types that choose a list entry's content: "A" or "M" the full data and `movam`, "B" the
// identification and `movb`; the "B" test runs the first one again and asks for "B" only when it fails.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

Cond MovementAM(const quorix::MemberInfo& tmov) {
    return Any({Equals(tmov, u"A"), Equals(tmov, u"M")});
}

Cond MovementB(const quorix::MemberInfo& tmov) {
    return All({Not(MovementAM(tmov)), Equals(tmov, u"B")});
}

}  // namespace finentrada
