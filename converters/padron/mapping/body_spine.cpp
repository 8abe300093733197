// `ludsa`: one `udsa` > `lbics` > `bij` per BIEN INMUEBLE record of the group, and the property's
// identification in `bi` (`idcat`, `idad`) before its location and economic data.

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"
#include "converters/padron/mapping/padron_walks.h"
#include "converters/padron/mapping/property_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

// clang-format off
const Step kLudsa = ElementBuilder(out::ludsa, {
    RecordIterator(kWalkProperty, ElementBuilder(out::udsa, {
        ElementBuilder(out::lbics, {
            ElementBuilder(out::bij, {
                Call(kBi),
                Call(kInft),
                Call(kExp),
                Call(kLsf),
            }),
        }),
    }), u"53 - BIEN INMUEBLE"),
});

const Step kBi = ElementBuilder(out::bi, {
    ElementBuilder(out::idcat, {
        TextFieldReader(out::cn, bi::cbi, u"NC"),
        ElementBuilder(out::rc, {
            TextFieldReader(out::pc1, bi::pc1, PaddedNC(7)),
            TextFieldReader(out::pc2, bi::pc2, PaddedNC(7)),
            LeafWriter(out::car, bi::car),
            LeafWriter(out::cc1, bi::dc1),
            LeafWriter(out::cc2, bi::dc_2),
        }),
        ElementBuilder(out::locat, {
            LeafWriter(out::cd, bi::cd),
            LeafWriter(out::cmc, bi::cm),
        }),
    }),
    NumericFieldReader(bi::nf, u"0", ElementBuilder(out::idad, {
        LeafWriter(out::nfbi, bi::nf),
        FromRecord(kCurrentProperty, TextFieldReader(out::iia, bi::iia)),
    })),
    Call(kDt),
    Call(kDebi),
});
// clang-format on

}  // namespace padron
