// `lreparcs`: one `reparcs` per REPARTO record of the finca group. Its `ner` takes one of two forms by
// `ccat`: blank (zeros and blanks) gives `noec` and the joined list `lerep`, anything else `cspr`,
// `ccc` and the list `lcrep` of the line's own pieces. Both forms carry the record's `noec`, "NC  "
// when blank.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {
const Step& Reparcs();
}  // namespace

// clang-format off
const Step& Lreparcs() {
    static const Step step = [] {
        return Sequence({
            ExistenceTest(WalkReparto(), kRepartosFound, u"16 - REPARTO", LabelWhen::kFirst),
            Guard(FlagIsSet(kRepartosFound), ElementBuilder(out(u"lreparcs"), {
                RecordIterator(WalkReparto(), Call(Reparcs())),
            })),
        });
    }();
    return step;
}

namespace {
const Step& Reparcs() {
    static const Step step = [] {
        return ElementBuilder(out(u"reparcs"), {
            ElementBuilder(out(u"repars"), {
                ElementBuilder(out(u"idrepcat"), {
                    ElementBuilder(out(u"pc"), {
                        TextFieldReader(out(u"pc1"), repar(u"pc1"), PaddedNC(7)),
                        TextFieldReader(out(u"pc2"), repar(u"pc2"), PaddedNC(7)),
                    }),
                    ElementBuilder(out(u"ner"), {
                        Guard(TextBlank(repar(u"ccat")), TextFieldReader(out(u"noec"), repar(u"noec"), u"NC  ")),
                        Guard(All({Has(repar(u"noec")), TextBlank(repar(u"ccat"))}), Call(Lerep())),          // GuardLerep
                        Guard(Not(TextBlank(repar(u"ccat"))), TextFieldReader(out(u"cspr"), repar(u"noec"), u"NC  ")),
                        TextFieldReader(out(u"ccc"), repar(u"ccat")),
                        Guard(All({Has(repar(u"noec")), Not(TextBlank(repar(u"ccat")))}),                    // GuardLcrep
                            ElementBuilder(out(u"lcrep"), {
                                FromRecord(kRepartoGroup, RecordIterator(WalkPiece(), Call(LcrepEntry()))),
                            })),
                    }),
                    ElementBuilder(out(u"locat"), {
                        TrimFieldReader(out(u"cd"), repar(u"cd"), u"0"),
                        TrimFieldReader(out(u"cmc"), repar(u"cmc"), u"0"),
                    }),
                }),
            }),
        });
    }();
    return step;
}
}  // namespace
// clang-format on

}  // namespace finsalida
