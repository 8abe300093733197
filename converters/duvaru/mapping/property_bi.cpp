// `bi`: the property's identification `idcat`, its registry data `idad`, the location `dt`, the value
// data `debi` and, when the piece has representatives, `rep`. Input: the BIEN INMUEBLE record.

#include "converters/common/mapping/conditions/boolean_text_filter.h"
#include "converters/common/mapping/records/existence_pair.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Bi() {
    static const Step step = [] {
        return ElementBuilder(out(u"bi"), {
            ElementBuilder(out(u"idcat"), {
                LeafWriter(out(u"cn"), bi(u"cn")),
                ElementBuilder(out(u"rc"), {
                    LeafWriter(out(u"pc1"), bi(u"pc1")),
                    LeafWriter(out(u"pc2"), bi(u"pc2")),
                    LeafWriter(out(u"car"), bi(u"car")),
                    LeafWriter(out(u"cc1"), bi(u"dc1")),
                    LeafWriter(out(u"cc2"), bi(u"dc2")),
                }),
                ElementBuilder(out(u"locat"), {
                    LeafWriter(out(u"cd"), bi(u"cd")),
                    LeafWriter(out(u"cmc"), bi(u"cmc")),
                }),
            }),
            // GuardIdad: `cp` is parsed whatever `sc` holds.
            Guard(Has(bi(u"sc")), Guard(Not(All({Zero(bi(u"cp")), TextBlank(bi(u"sc"))})),
                ElementBuilder(out(u"idad"), {
                    ElementBuilder(out(u"nfr"), {
                        ElementBuilder(out(u"rp"), {
                            LeafWriter(out(u"cp"), bi(u"cp")),
                            LeafWriter(out(u"crp"), bi(u"rp")),
                        }),
                        LeafWriter(out(u"sc"), bi(u"sc")),
                        LeafWriter(out(u"fr"), bi(u"nfinc")),
                        // "000000" and six blanks both read as true: `sfr` is left out only for the text "true".
                        BooleanTextFilter(out(u"sfr"), bi(u"nsubf"), u"000000", u"      "),
                    }),
                }))),
            Call(Dt()),
            // GuardDebi: the value is neither all zeros nor blank.
            Guard(Not(DecimalAtDefault(bi(u"pvc"), 10, 2, u"0000000000,00")), ElementBuilder(out(u"debi"), {
                ImpliedDecimalConversion(out(u"pvd"), bi(u"pvc"), 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
                TextFieldReader(out(u"opvd"), bi(u"opv")),
            })),
            FromRecord(kBiPiece, ExistencePair(kRepFound, ExistenceTest(WalkRepresentatives(), kRepFound, kPropertyLabel), Call(Rep()))),  // HasRep
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
