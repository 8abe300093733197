// The REPARTO lists of both branches, one entry per REPARTO record of a FINCA group: in the "V" branch the
// record's movement chooses the entry's content (`lreparv`), in the "F" branch every entry holds the full
// data with the shares and `movf` (`lreparf`). A REPARTO whose `cc` is blank names its construction
// (`noec`) and lists each of its pieces against every CONSTRUCCION record of the FINCA group that bears the
// same `noec`: first as `irepc` those whose `cmr` has no "L" second, then as `irepl` those whose `cmr` has;
// one with a `cc` lists the same pairs in `lcrep` without that split. The joins walk the pieces and the
// constructions in document order, without an index.

#include "converters/common/mapping/conditions/field_fallback_condition.h"
#include "converters/common/mapping/conditions/substring_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

// On the REPARTO record; a record without `cc` counts as blank.
const Cond& CcBlank() {
    static const Cond cond = [] { return OnFieldOr(repa(u"cc"), TrimBlankTest(), u" "); }();
    return cond;
}

enum class Pairs : uint8_t {
    kConstruction,  // lerep's first pass: constructions whose `cmr` has no "L" second
    kLocal,         // lerep's second pass: constructions whose `cmr` has "L" second
    kEvery,         // lcrep: every construction of the REPARTO's `noec`
};

// The pairs of the current apportionment's pieces (outer loop) and the FINCA group's constructions (inner
// loop) that match the current REPARTO record; one item per pair, from the piece.
// clang-format off
Step PairItems(Pairs pairs, const Element& item, const Element& label, bool withShare) {
    const Cond sameNoec = FieldsEqual(cons(u"noec"), kCurrentReparto, repa(u"noec"));
    const Cond local = SubstringEquals(cons(u"cmr"), 2, 1, u"L");
    const Cond match = pairs == Pairs::kEvery ? All({Has(cons(u"noec")), sameNoec})
                     : pairs == Pairs::kLocal ? All({Has(cons(u"cmr")), sameNoec, local})
                                              : All({Has(cons(u"cmr")), sameNoec, Not(local)});
    const Cond labelled = pairs == Pairs::kEvery ? Not(CcBlank()) : CcBlank();
    std::vector<Step> content{
        FromRecord(kCurrentReparto, Guard(labelled, FromRecord(kCurrentPiece, LeafWriter(label, pcts(u"car"))))),
    };
    if (withShare) {
        content.push_back(FromRecord(kCurrentPiece,
            ImpliedDecimalConversion(out(u"pctrep"), pcts(u"pct"), 3, 3, u"000,000", DecimalVariant::kNotDefault)));
    }
    return FromRecord(kCurrentApportionment, RecordIterator(WalkPieces(),
        FromRecord(kCurrentConstructionLevel, RecordIterator(WalkConstruccionInLevel(), match,
            ElementBuilder(item, std::move(content))))));
}

// `idrepcat` of `repaream` and `reparf` (with the shares) and of `repareb` (without).
Step Idrepcat(bool withShares) {
    return ElementBuilder(out(u"idrepcat"), {
        ElementBuilder(out(u"pc"), {
            LeafWriter(out(u"pc1"), repa(u"pc1")),
            LeafWriter(out(u"pc2"), repa(u"pc2")),
        }),
        ElementBuilder(out(u"ner"), {
            Guard(CcBlank(), LeafWriter(out(u"noec"), repa(u"noec"))),
            Guard(All({Has(repa(u"noec")), CcBlank()}), ElementBuilder(out(u"lerep"), {
                PairItems(Pairs::kConstruction, out(u"irepc"), out(u"car"), withShares),
                PairItems(Pairs::kLocal, out(u"irepl"), out(u"noec"), withShares),
            })),
            Guard(Not(CcBlank()), LeafWriter(out(u"cspr"), repa(u"noec"))),
            TrimFieldReader(out(u"ccc"), repa(u"cc")),
            Guard(All({Has(repa(u"noec")), Not(CcBlank())}), ElementBuilder(out(u"lcrep"), {
                PairItems(Pairs::kEvery, out(u"irepc"), out(u"car"), withShares),
            })),
        }),
        ElementBuilder(out(u"locat"), {
            LeafWriter(out(u"cd"), repa(u"cd"), Writer::kLong),
            LeafWriter(out(u"cmc"), repa(u"cmc"), Writer::kLong),
        }),
    });
}
// clang-format on

}  // namespace

// clang-format off
const Step& Lreparv() {
    static const Step step = [] {
        return ElementBuilder(out(u"lreparv"), {
            RecordIterator(WalkReparto(), ElementBuilder(out(u"reparce"), {
                Guard(MovementAM(repa(u"tmov")), ElementBuilder(out(u"repaream"), {Idrepcat(true)})),
                Guard(MovementAM(repa(u"tmov")), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), repa(u"tmov"))})),
                Guard(MovementB(repa(u"tmov")), ElementBuilder(out(u"repareb"), {Idrepcat(false)})),
                Guard(MovementB(repa(u"tmov")), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), repa(u"tmov"))})),
            })),
        });
    }();
    return step;
}

const Step& HasLreparf() {
    static const Step step = [] {
        return ExistenceTest(WalkRepartoRecords(), kRepartoExistsF);
    }();
    return step;
}

const Step& Lreparf() {
    static const Step step = [] {
        return ElementBuilder(out(u"lreparf"), {
            RecordIterator(WalkReparto(), ElementBuilder(out(u"reparcf"), {
                ElementBuilder(out(u"reparf"), {Idrepcat(true)}),
                ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), repa(u"tmov"))}),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
