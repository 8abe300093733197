// Writes a synthetic DUVARU4 exchange file: a header, N expedientes, each with properties and their
// holders, communities, representative and initial holders, and a trailer counting the records, over
// the format's record layouts. Every value is made up; the same N always gives the same file.
//
//   gen_duvaru [--lean | --small] <expedientes> <output-file>
//
// --small: each expediente has one property with its holders, representative and initial holders, 5
// to 10 records (SmallExpediente).

#include "bench/gen_duvaru_records.h"

namespace {

using namespace bench::duvaru;

// Two or three properties, each with two or three final holders, one or two communities, a
// representative and two initial holders.
void RichExpediente(bench::Writer& w) {
    w.Emit(w.Record(DUVARU4::kExpediente, kExpediente));
    const uint32_t properties = 2 + w.rng().Below(2);
    for (uint32_t p = 0; p < properties; ++p) {
        w.Emit(w.Record(DUVARU4::kBienInmueble, kProperty));
        for (uint32_t h = 2 + w.rng().Below(2); h > 0; --h)
            w.Emit(w.Record(DUVARU4::kSituacionFinal, kFinalHolder));
        for (uint32_t c = 1 + w.rng().Below(2); c > 0; --c)
            w.Emit(w.Record(DUVARU4::kComunidades, kCommunity));
        w.Emit(w.Record(DUVARU4::kRepresentante, kRepresentative));
        for (uint32_t h = 2; h > 0; --h) w.Emit(w.Record(DUVARU4::kSituacionesIniciales, kInitialHolder));
    }
}

// One property with one to three final holders, a community every other time or so, a representative
// and one to three initial holders: 5 to 10 records.
void SmallExpediente(bench::Writer& w) {
    w.Emit(w.Record(DUVARU4::kExpediente, kExpediente));
    w.Emit(w.Record(DUVARU4::kBienInmueble, kProperty));
    for (uint32_t h = 1 + w.rng().Below(3); h > 0; --h)
        w.Emit(w.Record(DUVARU4::kSituacionFinal, kFinalHolder));
    if (w.rng().Below(2) == 0) w.Emit(w.Record(DUVARU4::kComunidades, kCommunity));
    w.Emit(w.Record(DUVARU4::kRepresentante, kRepresentative));
    for (uint32_t h = 1 + w.rng().Below(3); h > 0; --h)
        w.Emit(w.Record(DUVARU4::kSituacionesIniciales, kInitialHolder));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench::duvaru;
    return bench::Main(argc, argv, "duvaru", [](bench::Writer& w, uint32_t n) {
        w.Emit(w.Record(DUVARU4::kCabecera, kHeader));
        for (uint32_t i = 0; i < n; ++i) w.small() ? SmallExpediente(w) : RichExpediente(w);
        w.Emit(w.Trailer(DUVARU4::kCola));
    });
}
