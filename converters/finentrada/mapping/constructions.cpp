// The CONSTRUCCION lists of both branches: one list per CONSTRUCCION level of a FINCA group that holds
// CONSTRUCCION records, one entry per record. In the "V" branch the record's movement chooses the entry's
// content (`lconsv`), in the "F" branch every entry holds the full data and `movf` (`lconsf`). `cmr`
// decides between `car` (its `cargo` text, when `cmr` is zero or blank) and `modl`.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

// clang-format off
const Step& Idconscat() {
    static const Step step = [] {
        return ElementBuilder(out(u"idconscat"), {
            ElementBuilder(out(u"rcons"), {
                LeafWriter(out(u"pc1"), cons(u"pc1")),
                LeafWriter(out(u"pc2"), cons(u"pc2")),
                LeafWriter(out(u"noec"), cons(u"noec")),
            }),
            ElementBuilder(out(u"locat"), {
                LeafWriter(out(u"cd"), cons(u"cd"), Writer::kLong),
                LeafWriter(out(u"cmc"), cons(u"cmc"), Writer::kLong),
            }),
        });
    }();
    return step;
}

const Step& Dt() {
    static const Step step = [] {
        return Guard(Not(All({TrimBlank(cons(u"bq")), TrimBlank(cons(u"es")), TrimBlank(cons(u"pt")), TrimBlank(cons(u"pu"))})),
            ElementBuilder(out(u"dt"), {
                ElementBuilder(out(u"lourb"), {
                    ElementBuilder(out(u"loint"), {
                        TrimFieldReader(out(u"bq"), cons(u"bq")),
                        TrimFieldReader(out(u"es"), cons(u"es")),
                        TrimFieldReader(out(u"pt"), cons(u"pt")),
                        TrimFieldReader(out(u"pu"), cons(u"pu")),
                    }),
                }),
            }));
    }();
    return step;
}

// The construction's data, `conseam` or `consf`: the "F" branch looks for the record's `tr` before `dt`.
Step ConstructionData(const Element& element, bool dtNeedsTr) {
    return ElementBuilder(element, {
        Idconscat(),
        dtNeedsTr ? Guard(Has(cons(u"tr")), Dt()) : Dt(),
        ElementBuilder(out(u"dfcons"), {
            LeafWriter(out(u"cuc"), cons(u"cuc")),
            Guard(All({Has(cons(u"cargo")), TextBlank(cons(u"cmr"))}), LeafWriter(out(u"car"), cons(u"cargo"))),
            TextFieldReader(out(u"modl"), cons(u"cmr")),
            LeafWriter(out(u"cdes"), cons(u"des")),
            Guard(Not(TextBlank(cons(u"itr"))), ElementBuilder(out(u"refor"), {
                LeafWriter(out(u"tr"), cons(u"itr")),
                LeafWriter(out(u"ar"), cons(u"ar"), Writer::kYear),
            })),
            TextFieldReader(out(u"ili"), cons(u"ili")),
            LeafWriter(out(u"stl"), cons(u"st")),
            NumericFieldReader(out(u"spt"), cons(u"spt")),
            NumericFieldReader(out(u"sil"), cons(u"sop")),
        }),
        ElementBuilder(out(u"dvcons"), {
            LeafWriter(out(u"tip"), cons(u"tipol")),
            LeafWriter(out(u"usop"), cons(u"cup")),
            LeafWriter(out(u"cat"), cons(u"ccp")),
            LeafWriter(out(u"ctv"), cons(u"cva")),
            ElementBuilder(out(u"ccvscc"), {
                ImpliedDecimalConversion(out(u"vccad"), cons(u"vccad"), 1, 2, u"0,00", DecimalVariant::kAlways),
                LeafWriter(out(u"iacli"), cons(u"iccvli")),
            }),
        }),
    });
}
// clang-format on

}  // namespace

// clang-format off
const Step& Lconsv() {
    static const Step step = [] {
        return RecordIterator(WalkConstruccionLevels(), Sequence({
            ExistenceTest(WalkConstruccionInLevel(), kConstruccionRecordsV),
            Guard(FlagIsSet(kConstruccionRecordsV), ElementBuilder(out(u"lconsv"), {
                RecordIterator(WalkConstruccionInLevel(), ElementBuilder(out(u"consce"), {
                    Guard(MovementAM(cons(u"tmov")), ConstructionData(out(u"conseam"), false)),
                    Guard(MovementAM(cons(u"tmov")), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), cons(u"tmov"))})),
                    Guard(MovementB(cons(u"tmov")), ElementBuilder(out(u"conseb"), {Idconscat()})),
                    Guard(MovementB(cons(u"tmov")), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), cons(u"tmov"))})),
                })),
            })),
        }));
    }();
    return step;
}

const Step& Lconsf() {
    static const Step step = [] {
        return RecordIterator(WalkConstruccionLevels(), Sequence({
            ExistenceTest(WalkConstruccionInLevel(), kConstruccionRecordsF),
            Guard(FlagIsSet(kConstruccionRecordsF), ElementBuilder(out(u"lconsf"), {
                RecordIterator(WalkConstruccionInLevel(), ElementBuilder(out(u"conscf"), {
                    ConstructionData(out(u"consf"), true),
                    ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), cons(u"tmov"))}),
                })),
            })),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
