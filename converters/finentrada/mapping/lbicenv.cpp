// `lbicenv`: the BIEN INMUEBLE records of a "V" FINCA group in three passes, first every `bicec` (a
// movement type of "A", "M", "F", "I" or "R" and no SITUACION FINAL record in its group), then every `bij`
// (the same types with a SITUACION FINAL record), then every `biccb` (type "B"). The passes, not the input
// order, decide the order of the kinds. Both passes keep their record and group in the same slots: they
// never overlap, and each writes them before anything below reads them.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

const Cond& MovementType() {
    static const Cond cond = [] {
        return Any({Equals(bien(u"tm"), u"A"), Equals(bien(u"tm"), u"M"), Equals(bien(u"tm"), u"F"),
                    Equals(bien(u"tm"), u"I"), Equals(bien(u"tm"), u"R")});
    }();
    return cond;
}

// One pass: the records of a movement type, by whether their group holds a SITUACION FINAL record.
Step Pass(FlagSlot situacionFinal, bool withSituacionFinal, const Step& entry) {
    const Cond found = FlagIsSet(situacionFinal);
    return RecordIterator(
        WalkBienInmueble(),
        Guard(MovementType(),
              Sequence({
                  FromRecord(kCurrentBienInmuebleGroup, ExistenceTest(WalkSituacionFinal(), situacionFinal)),
                  Guard(withSituacionFinal ? found : Not(found), Call(entry)),
              })));
}

}  // namespace

// clang-format off
const Step& Lbicenv() {
    static const Step step = [] {
        return ElementBuilder(out(u"lbicenv"), {
            Pass(kSituacionFinalBicec, false, Bicec()),
            Pass(kSituacionFinalBij, true, Bij()),
            Call(BiccbLoop()),
        });
    }();
    return step;
}

const Step& Bicec() {
    static const Step step = [] {
        return ElementBuilder(out(u"bicec"), {
            Call(Bi()),
            Call(Inft()),
            Call(Mov()),
        });
    }();
    return step;
}

const Step& Bij() {
    static const Step step = [] {
        return ElementBuilder(out(u"bij"), {
            Call(Bi()),
            Call(Inft()),
            Call(Mov()),
            FromRecord(kCurrentBienInmuebleGroup, Call(Lsf())),
            FromRecord(kCurrentBienInmuebleGroup, ExistenceTest(WalkSituacionInicial(), kSituacionInicialExists)),
            Guard(FlagIsSet(kSituacionInicialExists), FromRecord(kCurrentBienInmuebleGroup, Call(Lsi()))),
        });
    }();
    return step;
}

// `vb` has no zero default: any value that is not blank is written as cut, twelve zeros included. A
// value only blanks and the comma is the conversion's "default" and so never written.
const Step& Inft() {
    static const Step step = [] {
        return Guard(Not(All({Zero(bien(u"imp")), TextBlank(bien(u"pvb"))})), ElementBuilder(out(u"inft"), {
            ElementBuilder(out(u"dcbl"), {
                ImpliedDecimalConversion(out(u"vb"), bien(u"imp"), 10, 2, u",", DecimalVariant::kNotDefault),
                LeafWriter(out(u"cvb"), bien(u"pvb")),
            }),
        }));
    }();
    return step;
}

const Step& Mov() {
    static const Step step = [] {
        return ElementBuilder(out(u"mov"), {
            LeafWriter(out(u"tmov"), bien(u"tm")),
        });
    }();
    return step;
}

const Step& BiccbLoop() {
    static const Step step = [] {
        return RecordIterator(WalkBienInmuebleRecords(), Equals(bien(u"tm"), u"B"),
            ElementBuilder(out(u"biccb"), {
                ElementBuilder(out(u"bi"), {Call(BiIdcat())}),
                Call(Mov()),
            }));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
