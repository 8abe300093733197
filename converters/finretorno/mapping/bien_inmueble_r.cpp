// The BIEN INMUEBLE list of the "R" branch: every property of the FINCA group that carries expediente
// data gets an `lbics` of its own, holding that property's `bij`; a property without it gives nothing.
// The entry is the one the "F" branch builds, over the piece kept in kCurrentBienInmuebleGroupR: its
// walks label nothing (a failure is reported under the label the expediente's walk left), and each
// final-situation holder ends in the "R" expediente block.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

const Step& MapRepR() {
    static const Step step = [] { return Rep(kCurrentBienInmuebleGroupR, {}); }();
    return step;
}
const Step& MapLsfR() {
    static const Step step = [] { return Lsf({}, MovementExpR); }();
    return step;
}
const Step& MapBijR() {
    static const Step step = [] {
        return Bij({kCurrentBienInmuebleGroupR, MapRepR(), MapLsfR(), kLcbiRExists, HasLcbiR(), MapLcbiR()});
    }();
    return step;
}

}  // namespace

// A piece holds one BIEN INMUEBLE record, so the entry's `lbics` holds that record's `bij` alone.
const Step& WalkLbicsR() {
    static const Step step = [] {
        return RecordIterator(WalkGroupBienesInmueblesKeepingPieceR(), CarriesExpedienteData(),
                              ElementBuilder(out(u"lbics"), {Call(MapBijR())}));
    }();
    return step;
}

}  // namespace finretorno
