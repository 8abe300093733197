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

const Step& HasFincacsR() {
    static const Step step = [] {
        return RecordIterator(WalkGroupBienesInmuebles(), RaiseAtFirstWithData(kFincacsRExists));
    }();
    return step;
}

}  // namespace

Step AlterationExistence(const Walk& records, const quorix::MemberInfo& tr, RecordSlot kept,
                         const Walk& properties, FlagSlot flag) {
    return RecordIterator(records, Has(tr), Guard(Not(FlagIsSet(flag)),
        FromRecord(kept, RecordIterator(properties, RaiseAtFirstWithData(flag)))));
}

const Step& WalkElemsr() {
    static const Step step = [] {
        return RecordIterator(WalkExpedienteFincasR(), Has(fin(u"tr")),
            FromRecord(kCurrentExpediente, Guard(Equals(expd(u"tinter"), u"R"), Call(MapElemsr()))));
    }();
    return step;
}

const Step& MapElemsr() {
    static const Step step = [] {
        return FromRecord(kCurrentFincaGroupR, ElementBuilder(out(u"elemsr"), {
            FromRecord(kCurrentFincaR, Guard(Has(fin(u"tr")),
                ExistencePair(kFincacsRExists, FromRecord(kCurrentFincaGroupR, HasFincacsR()),
                              FromRecord(kCurrentFincaR, Call(Fincacs()))))),
            ExistencePair(kLsuelocsRExists, Call(HasLsuelocsR()), Call(MapLsuelocsR())),
            ExistencePair(kLuccsRExists, Call(HasLuccsR()), Call(MapLuccsR())),
            Call(WalkLbicsR()),
            ExistencePair(kLconscsRExists, Call(HasLconscsR()), Call(MapLconscsR())),
            ExistencePair(kLsprcsRExists, Call(HasLsprcsR()), Call(MapLsprcsR())),
            ExistencePair(kLreparcsRExists, Call(HasLreparcsR()), Call(MapLreparcsR())),
            Call(WalkBicreg()),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
