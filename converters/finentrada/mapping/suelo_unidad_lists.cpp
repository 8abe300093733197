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
const Step kLsuelov = ListPerLevel(kWalkSueloLevels, kWalkSueloInLevel, kSueloRecordsV, out(u"lsuelov"),
    ElementBuilder(out(u"sueloce"), {
        Guard(MovementAM(suelo(u"tmov")), ElementBuilder(out(u"sueloeam"), {
            Call(kSueloIdsucat),
            Call(kSueloDfsu),
            Call(kSueloDvs),
        })),
        Guard(MovementAM(suelo(u"tmov")), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), suelo(u"tmov"))})),
        Guard(MovementB(suelo(u"tmov")), ElementBuilder(out(u"sueloeb"), {Call(kSueloIdsucat)})),
        Guard(MovementB(suelo(u"tmov")), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), suelo(u"tmov"))})),
    }));

const Step kLucv = ListPerLevel(kWalkUnidadLevels, kWalkUnidadInLevel, kUnidadRecordsV, out(u"lucv"),
    ElementBuilder(out(u"ucce"), {
        Guard(MovementAM(ucons(u"tmov")), ElementBuilder(out(u"uceam"), {
            Call(kUnidadIducat),
            Call(kUnidadDt),
            Call(kUnidadDfuc),
            Call(kUnidadDvuc),
        })),
        Guard(MovementAM(ucons(u"tmov")), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), ucons(u"tmov"))})),
        Guard(MovementB(ucons(u"tmov")), ElementBuilder(out(u"uceb"), {Call(kUnidadIducat)})),
        Guard(MovementB(ucons(u"tmov")), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), ucons(u"tmov"))})),
    }));

const Step kLsuelof = ListPerLevel(kWalkSueloLevels, kWalkSueloInLevel, kSueloRecordsF, out(u"lsuelof"),
    ElementBuilder(out(u"suelocf"), {
        ElementBuilder(out(u"suelof"), {
            Call(kSueloIdsucat),
            Call(kSueloDfsu),
            Call(kSueloDvs),
        }),
        ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), suelo(u"tmov"))}),
    }));

const Step kLucf = ListPerLevel(kWalkUnidadLevels, kWalkUnidadInLevel, kUnidadRecordsF, out(u"lucf"),
    ElementBuilder(out(u"uccf"), {
        ElementBuilder(out(u"ucf"), {
            Call(kUnidadIducat),
            Call(kUnidadDt),
            Call(kUnidadDfuc),
            Call(kUnidadDvuc),
        }),
        ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), ucons(u"tmov"))}),
    }));
// clang-format on

}  // namespace finentrada
