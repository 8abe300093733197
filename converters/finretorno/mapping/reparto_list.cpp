// The REPARTO list of an `elemsf`: one `reparcs` per REPARTO record of the FINCA group. A blank `cc`
// (zeros and blanks, or no `cc` at all) names the construction in `noec` and lists in `lerep` each
// piece against every CONSTRUCCION record of the group with the same `noec`: first as `irepc` those
// whose `cmr` has no "L" second, then as `irepl` those whose `cmr` has; a `cc` that is not blank gives
// `cspr`, `ccc` and the same pairs in `lcrep`, all as `irepc`. The first `irepc` pass labels the shares.

#include "converters/common/mapping/conditions/field_fallback_condition.h"
#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/conditions/substring_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

// On the REPARTO record; a record without `cc` counts as blank. A function, as the "R" branch builds
// its list while the static tables are still being made.
Cond CcBlank() {
    return OnFieldOr(repa(u"cc"), TextBlankTest(), u" ");
}

// clang-format off
const MovementFields kPieceExp{
    pctr(u"tipex"), pctr(u"faca"), pctr(u"facam"), pctr(u"facd"), pctr(u"eeg"), pctr(u"reg"),
    pctr(u"ero"), pctr(u"eeec"), pctr(u"reec"), pctr(u"ceco"),
};
// clang-format on

enum class Pairs : uint8_t {
    kConstruction,  // lerep's first pass: constructions whose `cmr` has no "L" second
    kLocal,         // lerep's second pass: constructions whose `cmr` has "L" second
    kEvery,         // lcrep: every construction of the REPARTO's `noec`
};

// The pairs of the current REPARTO's pieces (outer loop) and the FINCA group's constructions (inner
// loop) that match the REPARTO record; one entry per pair, from the piece.
// clang-format off
Step ShareEntries(Pairs pairs, const quorix::mapping::Element& entry, const quorix::mapping::Element& car,
                  std::u16string label) {
    const Cond sameNoec = FieldsEqual(cons(u"noec"), kCurrentReparto, repa(u"noec"));
    const Cond local = SubstringEquals(cons(u"cmr"), 2, 1, u"L");
    const Cond match = pairs == Pairs::kEvery ? All({Has(cons(u"noec")), sameNoec})
                     : pairs == Pairs::kLocal ? All({Has(cons(u"cmr")), sameNoec, local})
                                              : All({Has(cons(u"cmr")), sameNoec, Not(local)});
    const Cond carWhen = pairs == Pairs::kEvery ? Not(CcBlank()) : CcBlank();
    return FromRecord(kRepartoSplit, RecordIterator(WalkRepartoPieces(),
        FromRecord(kConstruccionSplit, RecordIterator(WalkSplitConstrucciones(), match, ElementBuilder(entry, {
            FromRecord(kCurrentReparto, Guard(carWhen, FromRecord(kCurrentPiece, LeafWriter(car, pctr(u"car"))))),
            FromRecord(kCurrentPiece, ImpliedDecimalConversion(out(u"pctrep"), pctr(u"pct"), 3, 3, u"000,000",
                                                               DecimalVariant::kNotDefault)),
            FromRecord(kCurrentPiece, MovementExp(kPieceExp, MovementForm::kMovr2Share)),
        }))),
        std::move(label)));
}
// clang-format on

}  // namespace

// The label is set at every node that holds a piece's REPARTO groups, also one without any; the test
// stops at the first REPARTO record.
// clang-format off
const Step& HasLreparcsF() {
    static const Step step = [] {
        return RecordIterator(WalkGroupRepartoLevels(),
            Guard(Not(FlagIsSet(kLreparcsFExists)),
                  ExistenceTest(WalkLevelRepartos(), kLreparcsFExists, u"16 - REPARTO", LabelWhen::kFirst)));
    }();
    return step;
}

Step LreparcsList(RecordSlot group, std::u16string shareLabel) {
    return ElementBuilder(out(u"lreparcs"), {
        FromRecord(group, RecordIterator(WalkGroupRepartos(), ElementBuilder(out(u"reparcs"), {
            ElementBuilder(out(u"repars"), {
                ElementBuilder(out(u"idrepcat"), {
                    ElementBuilder(out(u"pc"), {
                        TextFieldReader(out(u"pc1"), repa(u"pc1"), PaddedNC(7)),
                        TextFieldReader(out(u"pc2"), repa(u"pc2"), PaddedNC(7)),
                    }),
                    ElementBuilder(out(u"ner"), {
                        Guard(Has(repa(u"noec")), Guard(CcBlank(), TextFieldReader(out(u"noec"), repa(u"noec"), PaddedNC(4)))),
                        Guard(Has(repa(u"noec")), Guard(CcBlank(), ElementBuilder(out(u"lerep"), {
                            ShareEntries(Pairs::kConstruction, out(u"irepc"), out(u"car"), std::move(shareLabel)),
                            ShareEntries(Pairs::kLocal, out(u"irepl"), out(u"noec"), u""),
                        }))),
                        Guard(Has(repa(u"noec")), Guard(Not(CcBlank()), TextFieldReader(out(u"cspr"), repa(u"noec"), PaddedNC(4)))),
                        TextFieldReader(out(u"ccc"), repa(u"cc")),
                        Guard(Has(repa(u"noec")), Guard(Not(CcBlank()), ElementBuilder(out(u"lcrep"), {
                            ShareEntries(Pairs::kEvery, out(u"irepc"), out(u"car"), u""),
                        }))),
                    }),
                    ElementBuilder(out(u"locat"), {
                        TrimFieldReader(out(u"cd"), repa(u"cd"), u"0"),
                        TrimFieldReader(out(u"cmc"), repa(u"cmc"), u"0"),
                    }),
                }),
            }),
        }))),
    });
}
const Step& MapLreparcsF() {
    static const Step step = [] {
        return LreparcsList(kCurrentFincaGroup, u"16 - PORCENTAJES REPARTO");
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
