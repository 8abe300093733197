// The SUELO and UNIDAD CONSTRUCTIVA lists of both branches: one list per level that holds records of its
// type (never an empty one), one entry per record. In the "V" branch the record's `tmov` chooses the
// entry's content ("A" or "M" the full data and `movam`, "B" the identification and `movb`); in the "F"
// branch every record gets its data and `movf`.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

// A list under the element of the caller for each level of `levels` that holds records of `records`.
Step ListPerLevel(const Walk& levels, const Walk& records, FlagSlot flag, const Element& list, Step entry) {
    return RecordIterator(levels,
                          Sequence({
                              ExistenceTest(records, flag),
                              Guard(FlagIsSet(flag), ElementBuilder(list, {RecordIterator(records, entry)})),
                          }));
}

}  // namespace

// clang-format off
const Step& Lsuelov() {
    static const Step step = [] {
        return ListPerLevel(WalkSueloLevels(), WalkSueloInLevel(), kSueloRecordsV, out(u"lsuelov"),
            ElementBuilder(out(u"sueloce"), {
                Guard(MovementAM(suelo(u"tmov")), ElementBuilder(out(u"sueloeam"), {
                    Call(SueloIdsucat()),
                    Call(SueloDfsu()),
                    Call(SueloDvs()),
                })),
                Guard(MovementAM(suelo(u"tmov")), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), suelo(u"tmov"))})),
                Guard(MovementB(suelo(u"tmov")), ElementBuilder(out(u"sueloeb"), {Call(SueloIdsucat())})),
                Guard(MovementB(suelo(u"tmov")), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), suelo(u"tmov"))})),
            }));
    }();
    return step;
}

const Step& Lucv() {
    static const Step step = [] {
        return ListPerLevel(WalkUnidadLevels(), WalkUnidadInLevel(), kUnidadRecordsV, out(u"lucv"),
            ElementBuilder(out(u"ucce"), {
                Guard(MovementAM(ucons(u"tmov")), ElementBuilder(out(u"uceam"), {
                    Call(UnidadIducat()),
                    Call(UnidadDt()),
                    Call(UnidadDfuc()),
                    Call(UnidadDvuc()),
                })),
                Guard(MovementAM(ucons(u"tmov")), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), ucons(u"tmov"))})),
                Guard(MovementB(ucons(u"tmov")), ElementBuilder(out(u"uceb"), {Call(UnidadIducat())})),
                Guard(MovementB(ucons(u"tmov")), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), ucons(u"tmov"))})),
            }));
    }();
    return step;
}

const Step& Lsuelof() {
    static const Step step = [] {
        return ListPerLevel(WalkSueloLevels(), WalkSueloInLevel(), kSueloRecordsF, out(u"lsuelof"),
            ElementBuilder(out(u"suelocf"), {
                ElementBuilder(out(u"suelof"), {
                    Call(SueloIdsucat()),
                    Call(SueloDfsu()),
                    Call(SueloDvs()),
                }),
                ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), suelo(u"tmov"))}),
            }));
    }();
    return step;
}

const Step& Lucf() {
    static const Step step = [] {
        return ListPerLevel(WalkUnidadLevels(), WalkUnidadInLevel(), kUnidadRecordsF, out(u"lucf"),
            ElementBuilder(out(u"uccf"), {
                ElementBuilder(out(u"ucf"), {
                    Call(UnidadIducat()),
                    Call(UnidadDt()),
                    Call(UnidadDfuc()),
                    Call(UnidadDvuc()),
                }),
                ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), ucons(u"tmov"))}),
            }));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
