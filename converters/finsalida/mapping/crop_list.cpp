// `lsprcs`: one `sprcs` per CULTIVO record of the finca group, each with `sprs` and the record's
// `exp`. Here `car` and `modl` share the padded test of `cmr` (three blanks exactly): a `cmr` of a
// zero and blanks is stored as "0" and gives `modl`.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {
const Step& Sprcs();
}  // namespace

// clang-format off
const Step& Lsprcs() {
    static const Step step = [] {
        return Sequence({
            ExistenceTest(WalkCultivo(), kCultivosFound, u"17 - CULTIVO", LabelWhen::kFirst),
            Guard(FlagIsSet(kCultivosFound), ElementBuilder(out(u"lsprcs"), {
                RecordIterator(WalkCultivo(), Call(Sprcs())),
            })),
        });
    }();
    return step;
}

namespace {
const Step& Sprcs() {
    static const Step step = [] {
        return ElementBuilder(out(u"sprcs"), {
            ElementBuilder(out(u"sprs"), {
                ElementBuilder(out(u"idspr"), {
                    TextFieldReader(out(u"pc1"), cult(u"pc1"), PaddedNC(7)),
                    TextFieldReader(out(u"pc2"), cult(u"pc2"), PaddedNC(7)),
                    TextFieldReader(out(u"cn"), cult(u"nat"), u"NC"),
                    TextFieldReader(out(u"cspr"), cult(u"csub"), PaddedNC(4)),
                    TextFieldReader(out(u"ccc"), cult(u"calif"), u"NC"),
                    ElementBuilder(out(u"locat"), {
                        TrimFieldReader(out(u"cd"), cult(u"cd"), u"0"),
                        TrimFieldReader(out(u"cmc"), cult(u"cmc"), u"0"),
                    }),
                }),
                ElementBuilder(out(u"dspr"), {
                    Guard(PaddedBlank(cult(u"cmr"), 3), LeafWriter(out(u"car"), cult(u"cargo"))),
                    TextFieldFilter(out(u"modl"), cult(u"cmr"), 3),
                    LeafWriter(out(u"tspr"), cult(u"tsub")),
                    TextFieldReader(out(u"dcc"), cult(u"denom"), PaddedNC(40)),
                    TrimFieldReader(out(u"ip"), cult(u"ip"), u"0", Writer::kLong),
                    LeafWriter(out(u"ssp"), cult(u"sup")),
                    Guard(Not(Zero(cult(u"efbon"), u"0000")), ElementBuilder(out(u"bspr"), {              // MapBspr
                        LeafWriter(out(u"cbspr"), cult(u"cbon")),
                        LeafWriter(out(u"efb"), cult(u"efbon"), Writer::kYear),
                    })),
                    ImpliedDecimalConversion(out(u"vsp"), cult(u"vcatsp"), 10, 2, u"0,0", DecimalVariant::kAlways),
                }),
            }),
            ExpBlock(kCultivoExp, ExpForm::kMovr2),
        });
    }();
    return step;
}
}  // namespace
// clang-format on

}  // namespace finsalida
