// The movement data of a FINCA record: `exp` (type movr2), always, and `tmovb`.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
Step MovementExp(const MovementFields& in) {
    return ElementBuilder(out(u"exp"), {
        TextFieldReader(out(u"texp"), in.texp),
        DateAssembly(out(u"fac"), in.facYear, in.facMonth, in.facDay, DateVariant::kSuppressed),
        Guard(Not(Zero(in.expgYear)), ElementBuilder(out(u"expg"), {
            LeafWriter(out(u"aexpg"), in.expgYear, Writer::kYear),
            TrimFieldReader(out(u"rexpg"), in.expgReference, u"0"),
            TrimFieldReader(out(u"ero"), in.expgOffice, u"0", Writer::kInt),
        })),
        Guard(Not(Zero(in.expecYear)), ElementBuilder(out(u"expec"), {
            LeafWriter(out(u"aexpec"), in.expecYear, Writer::kYear),
            ZeroBlankReader(out(u"rexpec"), in.expecReference),
            TrimFieldReader(out(u"eoa"), in.expecOffice, u"0"),
        })),
    });
}

const Step kFincaExp = MovementExp({fin(u"tegc"), fin(u"facaa"), fin(u"facmm"), fin(u"facdd"), fin(u"aeoa"),
                                    fin(u"reoa"), fin(u"cereoa"), fin(u"aeoec"), fin(u"reoec"), fin(u"cecoes")});

const Step kTmovb = TextFieldReader(out(u"tmovb"), fin(u"movb"));
// clang-format on

}  // namespace finretorno
