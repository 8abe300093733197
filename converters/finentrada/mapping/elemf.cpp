// The "F" branch: one `elemf` per FINCA record of an expediente whose `tinter` is "F", holding the
// FINCA's own data `fincacef` when its `tmov` is "F", then the lists of the records that belong to it, and
// last the FINCA's identification `fincacefb` when its `tmov` is "B".

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step kElemfLoop = RecordIterator(kWalkFincaF, Has(finca(u"tr")),
    FromRecord(kCurrentExpediente, Guard(Equals(expe(u"tinter"), u"F"), Call(kElemf))));

const Step kElemf = ElementBuilder(out(u"elemf"), {
    FromRecord(kCurrentFincaGroupF, Sequence({
        RecordIterator(kWalkFincaInGroup, Equals(finca(u"tmov"), u"F"), Call(kFincacef)),
        Call(kLsuelof),
        Call(kLucf),
        FromRecord(kCurrentFincaF, Call(kGuardLbicenf)),
        Call(kLconsf),
        Call(kHasLsprf),
        Guard(FlagIsSet(kCultivoExistsF), Call(kLsprf)),
        Call(kHasLreparf),
        Guard(FlagIsSet(kRepartoExistsF), Call(kLreparf)),
        Call(kFincacefbLoop),
    })),
});

// Unlike the "V" branch, `dff` and `ssf` are always there.
const Step kFincacef = ElementBuilder(out(u"fincacef"), {
    ElementBuilder(out(u"fincaf"), {
        Call(kFincaIdfcat),
        Call(kFincaDt),
        ElementBuilder(out(u"dff"), {
            Call(kFincaSsf),
            Call(kFincaCen),
        }),
        Call(kFincaDval),
    }),
    ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), finca(u"tmov"))}),
});

// The test asks for "F" first and for "B" only when that fails; the identification comes from the
// current FINCA record, which is the group's one FINCA record.
const Step kFincacefbLoop = RecordIterator(kWalkFincaInGroup,
    All({NotEquals(finca(u"tmov"), u"F"), Equals(finca(u"tmov"), u"B")}),
    ElementBuilder(out(u"fincacefb"), {
        ElementBuilder(out(u"fincafb"), {FromRecord(kCurrentFincaF, Call(kFincaIdfcat))}),
        ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), finca(u"tmov"))}),
    }));
// clang-format on

}  // namespace finentrada
