// `exp` of a holder's `sft`: the expediente fields of the TITULAR record, from `texp` to `epc`. Unlike
// the property's `exp` it has no `cfpa` and ends with the year `eep`, always written. `bc` is not mapped.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step& TitularExp() {
    static const Step step = [] {
        return ElementBuilder(out(u"exp"), {
            TextFieldReader(out(u"texp"), tit(u"texp")),
            DateAssembly(out(u"fac"), tit(u"faja"), tit(u"fajm"), tit(u"fajd"), DateVariant::kSuppressed),
            ExpgBlock(tit(u"eeja"), tit(u"rej"), tit(u"ero")),
            ExpecBlock(tit(u"eejec"), tit(u"rejec"), tit(u"cec")),
            YearFieldReader(out(u"eep"), tit(u"epc")),                 // "0000" for a blank field
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
