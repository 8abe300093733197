// The sample, and a source of several groups, under address-space limits from far below what a run needs
// to above it: each run converts or says that memory ran out, in time, never a signal
// (address_space_for_tests.h).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bench/gen_duvaru_records.h"
#include "converters/common/testing/checks/address_space_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"

namespace {

TEST(DuvaruAddressSpace, ConvertsOrSaysMemoryRanOut) {
    address_space::Check(DuvaruConverter(), QX_DUVARU_BIN, QX_SOURCE_DIR "/samples/duvaru.txt");
}

// Five groups of small expedientes, each of one property with a few holders of every kind: many chunks
// through the pipelines for their memory, as a real source of small units has.
std::string SmallExpedientes() {
    using namespace bench::duvaru;
    std::string text;
    bench::Writer w(text, 76);
    const auto few = [&w] { return 1 + w.rng().Below(3); };
    w.Emit(w.Record(DUVARU4::kCabecera, kHeader));
    for (int expediente = 0; expediente < 500; ++expediente) {
        w.Emit(w.Record(DUVARU4::kExpediente, kExpediente));
        w.Emit(w.Record(DUVARU4::kBienInmueble, kProperty));
        for (uint32_t h = few(); h > 0; --h) w.Emit(w.Record(DUVARU4::kSituacionFinal, kFinalHolder));
        if (w.rng().Below(2) == 0) w.Emit(w.Record(DUVARU4::kComunidades, kCommunity));
        w.Emit(w.Record(DUVARU4::kRepresentante, kRepresentative));
        for (uint32_t h = few(); h > 0; --h) w.Emit(w.Record(DUVARU4::kSituacionesIniciales, kInitialHolder));
    }
    w.Emit(w.Trailer(DUVARU4::kCola));
    return text;
}

// Through the pipelines and their scheduler, at every limit from where the program starts to where its
// workers fit: each run ends in time, converted or with the memory message.
TEST(DuvaruAddressSpace, AGroupsSourceEndsAtEveryLimit) {
    address_space::CheckGroups(DuvaruConverter(), QX_DUVARU_BIN, SmallExpedientes());
}

}  // namespace
