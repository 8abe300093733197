// `ludsa`: one `udsa` > `lbics` > `bij` per BIEN INMUEBLE record of the group, and the property's
// identification in `bi` (`idcat`, `idad`) before its location and economic data.

#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step kLudsa = ElementBuilder(out(u"ludsa"), {
    RecordIterator(kWalkProperty, ElementBuilder(out(u"udsa"), {
        ElementBuilder(out(u"lbics"), {
            ElementBuilder(out(u"bij"), {
                Call(kBi),
                Call(kInft),
                Call(kExp),
                Call(kLsf),
            }),
        }),
    }), u"53 - BIEN INMUEBLE"),
});

const Step kBi = ElementBuilder(out(u"bi"), {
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
    Call(kDt),
    Call(kDebi),
});
// clang-format on

}  // namespace padron
