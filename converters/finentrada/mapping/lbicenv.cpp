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

const Cond kMovementType =
    Any({Equals(bien(u"tm"), u"A"), Equals(bien(u"tm"), u"M"), Equals(bien(u"tm"), u"F"),
         Equals(bien(u"tm"), u"I"), Equals(bien(u"tm"), u"R")});

// One pass: the records of a movement type, by whether their group holds a SITUACION FINAL record.
Step Pass(FlagSlot situacionFinal, bool withSituacionFinal, const Step& entry) {
    const Cond found = FlagIsSet(situacionFinal);
    return RecordIterator(
        kWalkBienInmueble,
        Guard(kMovementType,
              Sequence({
                  FromRecord(kCurrentBienInmuebleGroup, ExistenceTest(kWalkSituacionFinal, situacionFinal)),
                  Guard(withSituacionFinal ? found : Not(found), Call(entry)),
              })));
}

}  // namespace

// clang-format off
const Step kLbicenv = ElementBuilder(out(u"lbicenv"), {
    Pass(kSituacionFinalBicec, false, kBicec),
    Pass(kSituacionFinalBij, true, kBij),
    Call(kBiccbLoop),
});

const Step kBicec = ElementBuilder(out(u"bicec"), {
    Call(kBi),
    Call(kInft),
    Call(kMov),
});

const Step kBij = ElementBuilder(out(u"bij"), {
    Call(kBi),
    Call(kInft),
    Call(kMov),
    FromRecord(kCurrentBienInmuebleGroup, Call(kLsf)),
    FromRecord(kCurrentBienInmuebleGroup, ExistenceTest(kWalkSituacionInicial, kSituacionInicialExists)),
    Guard(FlagIsSet(kSituacionInicialExists), FromRecord(kCurrentBienInmuebleGroup, Call(kLsi))),
});

// `vb` has no zero default: any value that is not blank is written as cut, twelve zeros included. A
// value only blanks and the comma is the conversion's "default" and so never written.
const Step kInft = Guard(Not(All({Zero(bien(u"imp")), TextBlank(bien(u"pvb"))})), ElementBuilder(out(u"inft"), {
    ElementBuilder(out(u"dcbl"), {
        ImpliedDecimalConversion(out(u"vb"), bien(u"imp"), 10, 2, u",", DecimalVariant::kNotDefault),
        LeafWriter(out(u"cvb"), bien(u"pvb")),
    }),
}));

const Step kMov = ElementBuilder(out(u"mov"), {
    LeafWriter(out(u"tmov"), bien(u"tm")),
});

const Step kBiccbLoop = RecordIterator(kWalkBienInmuebleRecords, Equals(bien(u"tm"), u"B"),
    ElementBuilder(out(u"biccb"), {
        ElementBuilder(out(u"bi"), {Call(kBiIdcat)}),
        Call(kMov),
    }));
// clang-format on

}  // namespace finentrada
