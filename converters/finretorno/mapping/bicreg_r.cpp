// `bicreg`, last in `elemsr`: the identification of every property of the FINCA group that carries no
// expediente data, in input order (those that carry it are mapped whole in `lbics`). `rcl` counts a
// reference part of zeros as given; its control characters, as text, leave zeros out.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
const Step& WalkBicreg() {
    static const Step step = [] {
        return RecordIterator(WalkGroupBienesInmuebles(), Guard(Not(CarriesExpedienteData()),
            ElementBuilder(out(u"bicreg"), {
                ElementBuilder(out(u"idreg"), {
                    ElementBuilder(out(u"locat"), {
                        LeafWriter(out(u"cd"), bien(u"cd")),
                        LeafWriter(out(u"cmc"), bien(u"cmc")),
                    }),
                    Guard(Not(All({TrimBlank(bien(u"pc1")), TrimBlank(bien(u"pc2"))})), ElementBuilder(out(u"rcl"), {
                        LeafWriter(out(u"pc1"), bien(u"pc1")),
                        LeafWriter(out(u"pc2"), bien(u"pc2")),
                        NumericFieldReader(out(u"car"), bien(u"car")),
                        TextFieldReader(out(u"cc1"), bien(u"cc1")),
                        TextFieldReader(out(u"cc2"), bien(u"cc2")),
                    })),
                }),
            })));
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
