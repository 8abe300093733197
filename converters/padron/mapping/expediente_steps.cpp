/*
 * Turns whichever year, reference and office members the caller passes into a guarded block, so
 * property and holder records follow one rule. A blank or zero year drops the whole block, even
 * when the reference or office holds a value; the surrounding `exp` is still written.
 */
#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
Step ExpgBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
               const quorix::MemberInfo& office) {
    return Guard(Not(Zero(year, u"0")),
        ElementBuilder(out(u"expg"), {
            YearFieldReader(out(u"aexpg"), year),
            TrimFieldReader(out(u"rexpg"), reference, u"0"),
            TrimFieldReader(out(u"ero"), office, u"0", Writer::kInt),
        }));
}

Step ExpecBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
                const quorix::MemberInfo& office) {
    return Guard(Not(Zero(year, u"0")),
        ElementBuilder(out(u"expec"), {
            YearFieldReader(out(u"aexpec"), year),
            ZeroBlankReader(out(u"rexpec"), reference),
            TrimFieldReader(out(u"eoa"), office, u"0"),
        }));
}
// clang-format on

}  // namespace padron
