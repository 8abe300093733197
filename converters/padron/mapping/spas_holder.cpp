// `spas`: the holder data that the BIEN INMUEBLE record itself carries, from `cder` to `nom (1)`.
// `cony` exists only for a `nom (1)` that is not blank (zeros count as blanks), whatever `nifc` holds.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step& Spas() {
    static const Step step = [] {
        return ElementBuilder(out(u"spas"), {
            ElementBuilder(out(u"drsp"), {
                LeafWriter(out(u"dr"), bi(u"cder")),                   // no blank test: blanks stay
                LeafWriter(out(u"nt"), bi(u"ntit"), Writer::kLong),    // blanks read as 0
                LeafWriter(out(u"tt"), bi(u"tt"), Writer::kLong),
                TextFieldReader(out(u"ct"), bi(u"ct")),
            }),
            ElementBuilder(out(u"idps"), {
                TextFieldReader(out(u"nif"), bi(u"nif")),
                NumericFieldReader(out(u"cii"), bi(u"cii"), u"0"),     // the field's own text, leading zeros kept
                TextFieldReader(out(u"nom"), bi(u"nom"), PaddedNC(60)),
            }),
            Call(SpasDf()),
            Guard(Not(TextBlank(bi(u"nom (1)"))),                    // the cony test
                ElementBuilder(out(u"cony"), {
                    TextFieldReader(out(u"nif"), bi(u"nifc")),
                    LeafWriter(out(u"nom"), bi(u"nom (1)")),
                })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
