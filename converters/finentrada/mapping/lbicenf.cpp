// `lbicenf`: one `bicf` per BIEN INMUEBLE record of an "F" FINCA group, unless the FINCA's own movement is
// "B"; whatever the records' movements, and empty when the group has none. A `bicf` holds what a `bij` of
// the "V" branch holds before its initial situation, built by the same steps but for the guard of one
// `lourb` in its location (bi_location.cpp).

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& GuardLbicenf() {
    static const Step step = [] {
        return Guard(NotEquals(finca(u"tmov"), u"B"), ElementBuilder(out(u"lbicenf"), {
            FromRecord(kCurrentFincaGroupF, RecordIterator(WalkBienInmueble(), ElementBuilder(out(u"bicf"), {
                Call(BiF()),
                Call(Inft()),
                Call(Mov()),
                FromRecord(kCurrentBienInmuebleGroup, Call(Lsf())),
            }))),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
