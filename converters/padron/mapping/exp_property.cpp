// `exp` of a property: its expediente data as the BIEN INMUEBLE record carries it, from `cac` to
// `eoe`. `blanco` is not mapped.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step& Exp() {
    static const Step step = [] {
        return ElementBuilder(out(u"exp"), {
            TextFieldReader(out(u"cfpa"), bi(u"cac")),
            TextFieldReader(out(u"texp"), bi(u"tex")),
            DateAssembly(out(u"fac"), bi(u"faa"), bi(u"fam"), bi(u"fad"), DateVariant::kSuppressed),
            ExpgBlock(bi(u"eexp"), bi(u"rexp"), bi(u"ero")),
            ExpecBlock(bi(u"eeo"), bi(u"reo"), bi(u"eoe")),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
