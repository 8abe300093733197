// `lorus`, the rural part of a location: the second form `lors` is one `lorus` block, and the first
// form `lous` ends with one when `cpol` is not zero.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step& Lorus() {
    static const Step step = [] {
        return ElementBuilder(out(u"lorus"), {
            NumericFieldReader(out(u"cma"), bi(u"cmo"), u"0"),
            NumericFieldReader(out(u"czc"), bi(u"czc"), u"0"),
            ElementBuilder(out(u"cpp"), {
                TrimFieldReader(out(u"cpo"), bi(u"cpol"), u"0"),
                TrimFieldReader(out(u"cpa"), bi(u"cp (1)"), u"0"),
            }),
            TextFieldReader(out(u"npa"), bi(u"npar")),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
