// The "F" branch: one `elemf` per FINCA record of an expediente whose `tinter` is "F", holding the
// FINCA's own data `fincacef` when its `tmov` is "F", then the lists of the records that belong to it, and
// last the FINCA's identification `fincacefb` when its `tmov` is "B".

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& ElemfLoop() {
    static const Step step = [] {
        return RecordIterator(WalkFincaF(), Has(finca(u"tr")),
            FromRecord(kCurrentExpediente, Guard(Equals(expe(u"tinter"), u"F"), Call(Elemf()))));
    }();
    return step;
}

const Step& Elemf() {
    static const Step step = [] {
        return ElementBuilder(out(u"elemf"), {
            FromRecord(kCurrentFincaGroupF, Sequence({
                RecordIterator(WalkFincaInGroup(), Equals(finca(u"tmov"), u"F"), Call(Fincacef())),
                Call(Lsuelof()),
                Call(Lucf()),
                FromRecord(kCurrentFincaF, Call(GuardLbicenf())),
                Call(Lconsf()),
                Call(HasLsprf()),
                Guard(FlagIsSet(kCultivoExistsF), Call(Lsprf())),
                Call(HasLreparf()),
                Guard(FlagIsSet(kRepartoExistsF), Call(Lreparf())),
                Call(FincacefbLoop()),
            })),
        });
    }();
    return step;
}

// Unlike the "V" branch, `dff` and `ssf` are always there.
const Step& Fincacef() {
    static const Step step = [] {
        return ElementBuilder(out(u"fincacef"), {
            ElementBuilder(out(u"fincaf"), {
                Call(FincaIdfcat()),
                Call(FincaDt()),
                ElementBuilder(out(u"dff"), {
                    Call(FincaSsf()),
                    Call(FincaCen()),
                }),
                Call(FincaDval()),
            }),
            ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), finca(u"tmov"))}),
        });
    }();
    return step;
}

// The test asks for "F" first and for "B" only when that fails; the identification comes from the
// current FINCA record, which is the group's one FINCA record.
const Step& FincacefbLoop() {
    static const Step step = [] {
        return RecordIterator(WalkFincaInGroup(),
            All({NotEquals(finca(u"tmov"), u"F"), Equals(finca(u"tmov"), u"B")}),
            ElementBuilder(out(u"fincacefb"), {
                ElementBuilder(out(u"fincafb"), {FromRecord(kCurrentFincaF, Call(FincaIdfcat()))}),
                ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), finca(u"tmov"))}),
            }));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
