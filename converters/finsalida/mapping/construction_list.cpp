// `lconscs`: one `conscs` per CONSTRUCCION record of the finca group, each with `conss` and the
// record's `exp`. `car` and `modl` share one test of `cmr`, zeros and blanks collapsed: a blank
// `cmr` writes the `cargo` text as `car`, any other the `cmr` text as `modl`.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {
// Declared ahead because `Lconscs` names this step before its body appears. The unnamed namespace
// is reopened further down to define the same function, so the signature must stay alike in both
// places.
const Step& Conscs();
}  // namespace

// clang-format off
const Step& Lconscs() {
    // The tree is built once, on the first call, and later calls return the same object. It must
    // therefore hold nothing that belongs to one record or one run.
    static const Step step = [] {
        // The order matters: the existence test comes first because the guard after it reads the
        // flag `kConstruccionesFound`. A finca without CONSTRUCCION records thus gets no `lconscs`
        // at all, not an empty one.
        return Sequence({
            ExistenceTest(WalkConstruccion(), kConstruccionesFound, u"14 - CONSTRUCCION", LabelWhen::kFirst),
            Guard(FlagIsSet(kConstruccionesFound), ElementBuilder(out(u"lconscs"), {
                RecordIterator(WalkConstruccion(), Call(Conscs())),
            })),
        });
    }();
    return step;
}

namespace {
// Runs with one CONSTRUCCION record current, which every `cons(...)` reads. `conss` and its parts
// `idconscat`, `dfcons` and `dvcons` have no guard, while `dt` needs at least one of `bq`, `es`,
// `pt` and `pu`, and `refor` needs `itr`.
const Step& Conscs() {
    static const Step step = [] {
        // The children are written in the order listed here. The readers differ on zeros: a `pc1`
        // of zeros gives way to "NC" and five blanks, but a `cd` of "00" is content and stays, and
        // only blanks turn into "0". `vccad` is cut by position, one digit and then two, so 125
        // becomes 1,25. `spt` and `sil` name no default and are left out when blank or zero.
        return ElementBuilder(out(u"conscs"), {
            ElementBuilder(out(u"conss"), {
                ElementBuilder(out(u"idconscat"), {
                    ElementBuilder(out(u"rcons"), {
                        TextFieldReader(out(u"pc1"), cons(u"pc1"), PaddedNC(7)),
                        TextFieldReader(out(u"pc2"), cons(u"pc2"), PaddedNC(7)),
                        TrimFieldReader(out(u"noec"), cons(u"noec"), u"0"),
                    }),
                    ElementBuilder(out(u"locat"), {
                        TrimFieldReader(out(u"cd"), cons(u"cd"), u"0"),
                        TrimFieldReader(out(u"cmc"), cons(u"cmc"), u"0"),
                    }),
                }),
                Guard(Not(LointBlank(cons(u"bq"), cons(u"es"), cons(u"pt"), cons(u"pu"))),    // GuardConsDt
                    ElementBuilder(out(u"dt"), {
                        ElementBuilder(out(u"lourb"), {
                            Loint(cons(u"bq"), cons(u"es"), cons(u"pt"), cons(u"pu")),
                        }),
                    })),
                ElementBuilder(out(u"dfcons"), {
                    TrimFieldReader(out(u"cuc"), cons(u"cuc")),
                    Guard(TextBlank(cons(u"cmr")), LeafWriter(out(u"car"), cons(u"cargo"))),
                    TextFieldReader(out(u"modl"), cons(u"cmr")),
                    TextFieldReader(out(u"cdes"), cons(u"des"), PaddedNC(3)),
                    Guard(Not(TextBlank(cons(u"itr"))), ElementBuilder(out(u"refor"), {              // GuardRefor
                        LeafWriter(out(u"tr"), cons(u"itr")),
                        TrimFieldReader(out(u"ar"), cons(u"ar"), u"0000", Writer::kYear),
                    })),
                    NumericFieldReader(out(u"aec"), cons(u"aae"), u"0000", Writer::kYear),
                    TextFieldFilter(out(u"ili"), cons(u"ili"), 1),
                    TrimFieldReader(out(u"stl"), cons(u"st"), u"0"),
                    NumericFieldReader(out(u"spt"), cons(u"spt")),
                    NumericFieldReader(out(u"sil"), cons(u"sop")),
                }),
                ElementBuilder(out(u"dvcons"), {
                    TextFieldReader(out(u"tip"), cons(u"tipol"), u"NC"),
                    TextFieldReader(out(u"usop"), cons(u"cup"), u"N"),
                    TextFieldReader(out(u"cat"), cons(u"ccp"), u"N"),
                    TextFieldReader(out(u"ctv"), cons(u"cva"), u"N"),
                    ElementBuilder(out(u"ccvscc"), {
                        ImpliedDecimalConversion(out(u"vccad"), cons(u"vccad"), 1, 2, u"0,0", DecimalVariant::kAlways),
                        TextFieldReader(out(u"iacli"), cons(u"iccvli"), u"N"),
                    }),
                }),
            }),
            ExpBlock(kConstruccionExp, ExpForm::kMovr2),
        });
    }();
    return step;
}
}  // namespace
// clang-format on

}  // namespace finsalida
