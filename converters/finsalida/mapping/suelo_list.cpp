// `lsuelocs`: one `suelocs` per SUELO record of the finca group, each with `suelos` and the record's
// `exp`. The existence test sets the label also for a group without SUELO records, which then gets
// no list.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/common/mapping/values/uncollapsed_decimal.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {
// Declared ahead because Lsuelocs passes Suelocs() to its iterator before the definition further
// down. Both unnamed namespace blocks are the same one, so this declaration and that definition
// name one internal function.
const Step& Suelocs();
}  // namespace

// clang-format off
const Step& Lsuelocs() {
    // Built once, on the first call. The order in the sequence matters: the existence test sets
    // kSuelosFound, and the guard after it reads that flag to decide whether `lsuelocs` is opened
    // at all. The iterator then walks the same records again, writing one `suelocs` for each.
    static const Step step = [] {
        return Sequence({
            ExistenceTest(WalkSuelo(), kSuelosFound, u"12 - SUELO", LabelWhen::kFirst),
            Guard(FlagIsSet(kSuelosFound), ElementBuilder(out(u"lsuelocs"), {
                RecordIterator(WalkSuelo(), Call(Suelocs())),
            })),
        });
    }();
    // The reference stays valid after the return because the step has static storage.
    return step;
}

namespace {
// `long` joins `lf` without collapsing: a blank field is written as "   ,  ".
const Step& Suelocs() {
    // Children are written in the order listed here. `fach` hangs on `tf` alone: with `tf` blank,
    // an `lf` of 01250 is not written either. The decimals split by digit counts, so `lf` 01250
    // with 3 and 2 gives 012,50, and `vade` 085 with 1 and 2 gives 0,85. kNotDefault drops `long`
    // when `lf` is all zeros, whereas kAlways still writes `vcccs` as 0,00 for 000 and as 0,0 for
    // a blank field. kLong turns a `fond` of 025 into 25, while `sups`, read without it, keeps its
    // leading zeros.
    static const Step step = [] {
        return ElementBuilder(out(u"suelocs"), {
            ElementBuilder(out(u"suelos"), {
                ElementBuilder(out(u"idsucat"), {
                    ElementBuilder(out(u"rsu"), {
                        TextFieldReader(out(u"pc1"), sue(u"pc1"), PaddedNC(7)),
                        TextFieldReader(out(u"pc2"), sue(u"pc2"), PaddedNC(7)),
                        TrimFieldReader(out(u"subp"), sue(u"car"), u"0"),
                    }),
                    ElementBuilder(out(u"locat"), {
                        TrimFieldReader(out(u"cd"), sue(u"cd"), u"0"),
                        TrimFieldReader(out(u"cmc"), sue(u"cm"), u"0"),
                    }),
                }),
                ElementBuilder(out(u"dfsu"), {
                    Guard(Not(PaddedBlank(sue(u"tf"), 2)), ElementBuilder(out(u"fach"), {
                        UncollapsedImpliedDecimalConversion(out(u"long"), sue(u"lf"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
                        TextFieldReader(out(u"tipof"), sue(u"tf"), u"NC"),
                    })),
                    NumericFieldReader(out(u"sup"), sue(u"sups")),
                    NumericFieldReader(out(u"fondo"), sue(u"fond"), u"0", Writer::kLong),
                }),
                ElementBuilder(out(u"dvs"), {
                    ElementBuilder(out(u"fpon"), {
                        NumericFieldReader(out(u"cvpv"), sue(u"cv")),
                        TextFieldFilter(out(u"ctvpv"), sue(u"ctv"), 3),
                        TextFieldFilter(out(u"zv"), sue(u"zv"), 5),
                    }),
                    TextFieldFilter(out(u"zu"), sue(u"zur"), 10),
                    TextFieldFilter(out(u"ctv"), sue(u"ctva"), 1),
                    ElementBuilder(out(u"ccvs"), {
                        TextFieldReader(out(u"nfach"), sue(u"nfach"), u"N"),
                        TextFieldReader(out(u"ilf"), sue(u"ialf"), u"N"),
                        TextFieldReader(out(u"ifir"), sue(u"iccfi"), u"N"),
                        TextFieldReader(out(u"ide"), sue(u"iccde"), u"N"),
                        TextFieldReader(out(u"isdm"), sue(u"iccsdm"), u"N"),
                        TextFieldReader(out(u"iit"), sue(u"ccit"), u"N"),
                        TextFieldReader(out(u"ivpp"), sue(u"iccvpo"), u"N"),
                    }),
                    ElementBuilder(out(u"cccsc"), {
                        ImpliedDecimalConversion(out(u"vccad"), sue(u"vade"), 1, 2, u"0,0", DecimalVariant::kAlways),
                        TextFieldReader(out(u"iadf"), sue(u"iccdf"), u"N"),
                        ImpliedDecimalConversion(out(u"vcccs"), sue(u"vfacs"), 1, 2, u"0,0", DecimalVariant::kAlways),
                        TextFieldReader(out(u"icce"), sue(u"iccsce"), u"N"),
                        TextFieldReader(out(u"iccunl"), sue(u"iccaunl"), u"N"),
                    }),
                }),
            }),
            ExpBlock(kSueloExp, ExpForm::kMovr2),
        });
    }();
    // `exp` is the last child of `suelocs`, after `suelos` and not inside it, and is written even
    // when the record's fields for it are blank.
    return step;
}
}  // namespace
// clang-format on

}  // namespace finsalida
