// `ludsa`: one `udsa` > `lbics` > `bij` per BIEN INMUEBLE record of the group, and the property's
// identification in `bi` (`idcat`, `idad`) before its location and economic data.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step& Ludsa() {
    // The tree is built once, on the first call, and building it runs Bi(), Inft(), Exp() and
    // Lsf(), so their steps exist before this one does. None of them may call Ludsa() while
    // building its own step, because re-entering a static that is still being initialised is
    // undefined behaviour.
    static const Step step = [] {
        return ElementBuilder(out(u"ludsa"), {
            RecordIterator(WalkProperty(), ElementBuilder(out(u"udsa"), {
                ElementBuilder(out(u"lbics"), {
                    ElementBuilder(out(u"bij"), {
                        Call(Bi()),
                        Call(Inft()),
                        Call(Exp()),
                        Call(Lsf()),
                    }),
                }),
            }), u"53 - BIEN INMUEBLE"),
        });
    }();
    return step;
}

// The guard on `nf` encloses the whole of `idad`, so when `nf` tests as zero `iia` is dropped too,
// even if the record carries a value for it. `idcat`, Dt() and Debi() sit outside that guard and
// do not depend on `nf`.
const Step& Bi() {
    static const Step step = [] {
        return ElementBuilder(out(u"bi"), {
            ElementBuilder(out(u"idcat"), {
                TextFieldReader(out(u"cn"), bi(u"cbi"), u"NC"),
                ElementBuilder(out(u"rc"), {
                    TextFieldReader(out(u"pc1"), bi(u"pc1"), PaddedNC(7)),
                    TextFieldReader(out(u"pc2"), bi(u"pc2"), PaddedNC(7)),
                    LeafWriter(out(u"car"), bi(u"car")),
                    LeafWriter(out(u"cc1"), bi(u"dc1")),
                    LeafWriter(out(u"cc2"), bi(u"dc 2")),
                }),
                ElementBuilder(out(u"locat"), {
                    LeafWriter(out(u"cd"), bi(u"cd")),
                    LeafWriter(out(u"cmc"), bi(u"cm")),
                }),
            }),
            Guard(Not(Zero(bi(u"nf"), u"0")), ElementBuilder(out(u"idad"), {
                LeafWriter(out(u"nfbi"), bi(u"nf")),
                FromRecord(kCurrentProperty, TextFieldReader(out(u"iia"), bi(u"iia"))),
            })),
            Call(Dt()),
            Call(Debi()),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
