// The "R" branch: an `elemsr` for every FINCA record with `tr` of an expediente whose `tinter` is
// exactly "R". Its `fincacs` is the FINCA data of the "F" branch, there only when a property of the
// group carries expediente data; each list follows its own test. The walk labels nothing, so the
// "11 - FINCA" of the "F" walk of the same expediente reports its failures.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/conditions/raise_flag.h"
#include "converters/common/mapping/records/existence_pair.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
Cond CarriesExpedienteData() {
    return Not(All({
        TrimBlank(bien(u"tegc")),
        TrimBlank(bien(u"reoa")),
        Zero(bien(u"aeoa")),
        // The date text year-month-day as stored equals "0001-01-01": each part at its full width.
        Equals(bien(u"facaa"), u"0001"),
        Equals(bien(u"facmm"), u"01"),
        Equals(bien(u"facdd"), u"01"),
    }));
}

namespace {

// Raises the flag at the first property that carries expediente data: no later one is read.
Step RaiseAtFirstWithData(FlagSlot flag) {
    return Guard(Not(FlagIsSet(flag)), Guard(CarriesExpedienteData(), RaiseFlag(flag)));
}

const Step kHasFincacsR = RecordIterator(kWalkGroupBienesInmuebles, RaiseAtFirstWithData(kFincacsRExists));

}  // namespace

Step AlterationExistence(const Walk& records, const quorix::MemberInfo& tr, RecordSlot kept,
                         const Walk& properties, FlagSlot flag) {
    return RecordIterator(records, Has(tr), Guard(Not(FlagIsSet(flag)),
        FromRecord(kept, RecordIterator(properties, RaiseAtFirstWithData(flag)))));
}

const Step kWalkElemsr = RecordIterator(kWalkExpedienteFincasR, Has(fin(u"tr")),
    FromRecord(kCurrentExpediente, Guard(Equals(expd(u"tinter"), u"R"), Call(kMapElemsr))));

const Step kMapElemsr = FromRecord(kCurrentFincaGroupR, ElementBuilder(out(u"elemsr"), {
    FromRecord(kCurrentFincaR, Guard(Has(fin(u"tr")),
        ExistencePair(kFincacsRExists, FromRecord(kCurrentFincaGroupR, kHasFincacsR),
                      FromRecord(kCurrentFincaR, Call(kFincacs))))),
    ExistencePair(kLsuelocsRExists, Call(kHasLsuelocsR), Call(kMapLsuelocsR)),
    ExistencePair(kLuccsRExists, Call(kHasLuccsR), Call(kMapLuccsR)),
    Call(kWalkLbicsR),
    ExistencePair(kLconscsRExists, Call(kHasLconscsR), Call(kMapLconscsR)),
    ExistencePair(kLsprcsRExists, Call(kHasLsprcsR), Call(kMapLsprcsR)),
    ExistencePair(kLreparcsRExists, Call(kHasLreparcsR), Call(kMapLreparcsR)),
    Call(kWalkBicreg),
}));
// clang-format on

}  // namespace finretorno
