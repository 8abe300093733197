// The entries of a distribution's lists, each from one PORCENTAJES REPARTO piece: its code, its
// percentage cut as 3 + 3 digits, and its `exp`. `lerep` pairs every piece with each CONSTRUCCION
// record of the group whose `noec` is the REPARTO record's, in two passes: first the `irepc` entries
// (the second character of the construction's `cmr` is not "L"), then the `irepl` ones (it is). A
// piece that several constructions match is written once for each.

#include "converters/common/mapping/conditions/substring_condition.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {

// clang-format off
// One entry: `code` holds the piece's `car` (as `car` in `irepc`, as `noec` in `irepl`).
Step Entry(const Element& entry, const Element& code) {
    return ElementBuilder(entry, {
        LeafWriter(code, pr(u"car")),
        ImpliedDecimalConversion(out(u"pctrep"), pr(u"pct"), 3, 3, u"000,000", DecimalVariant::kNotDefault),
        ExpBlock(kPorcentajeExp, ExpForm::kMovr2),
    });
}

// MatchLerepConstruccion, on the CONSTRUCCION record: the same `noec` as the REPARTO record, and "L"
// or another second character of `cmr` by the pass. Texts compare as stored: 0012 is no 12.
Cond Match(bool secondIsL) {
    const Cond l = SubstringEquals(cons(u"cmr"), 2, 1, u"L");
    return All({Has(cons(u"cmr")), FieldsEqual(cons(u"noec"), kReparto, repar(u"noec")), secondIsL ? l : Not(l)});
}

// One pass: every piece of the REPARTO line, then every CONSTRUCCION record that matches it.
Step Pass(bool secondIsL, const Element& entry, const Element& code, std::u16string label = {}) {
    return FromRecord(kRepartoGroup, RecordIterator(WalkPiece(),
        FromRecord(kConstruccionSplit, RecordIterator(WalkJoinConstruccion(), Match(secondIsL),
            FromRecord(kPiece, Entry(entry, code)))),
        std::move(label)));
}
// clang-format on

}  // namespace

// clang-format off
const Step& Lerep() {
    static const Step step = [] {
        return ElementBuilder(out(u"lerep"), {
            Pass(false, out(u"irepc"), out(u"car"), u"16 - PORCENTAJES REPARTO"),
            Pass(true, out(u"irepl"), out(u"noec")),
        });
    }();
    return step;
}

const Step& LcrepEntry() {
    static const Step step = [] {
        return Entry(out(u"irepc"), out(u"car"));
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
