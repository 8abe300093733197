// One DUVARU source through the whole road: runs of every thread and small chunks give what the
// one-thread run gives (road_harness.h).

#include "converters/duvaru/duvaru_converter.h"
#include "fuzz/road_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::FuzzRoad(DuvaruConverter(), data, size);
}
