// The BIEN INMUEBLE list of the "R" branch: every property of the FINCA group that carries expediente
// data gets an `lbics` of its own, holding that property's `bij`; a property without it gives nothing.
// The entry is the one the "F" branch builds, over the piece kept in kCurrentBienInmuebleGroupR: its
// walks label nothing (a failure is reported under the label the expediente's walk left), and each
// final-situation holder ends in the "R" expediente block.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

const Step kMapRepR = Rep(kCurrentBienInmuebleGroupR, {});
const Step kMapLsfR = Lsf({}, MovementExpR);
const Step kMapBijR =
    Bij({kCurrentBienInmuebleGroupR, kMapRepR, kMapLsfR, kLcbiRExists, kHasLcbiR, kMapLcbiR});

}  // namespace

// A piece holds one BIEN INMUEBLE record, so the entry's `lbics` holds that record's `bij` alone.
const Step kWalkLbicsR = RecordIterator(kWalkGroupBienesInmueblesKeepingPieceR, CarriesExpedienteData(),
                                        ElementBuilder(out(u"lbics"), {Call(kMapBijR)}));

}  // namespace finretorno
