// The sample, and a source of several groups of small units, under address-space limits from far below
// what a run needs to above it: each run converts or says that memory ran out, in time, never a signal,
// and leaves what a want of memory leaves; where the run held to one CPU converts, the free run converts
// too (address_space_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/address_space_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"

namespace {

TEST(FinSalidaAddressSpace, ConvertsOrSaysMemoryRanOut) {
    address_space::Check(FinSalidaConverter(), QX_FINSALIDA_BIN, QX_SOURCE_DIR "/samples/finsalida.txt");
}

// Through the pipelines and their scheduler, at every limit from where the program starts to where the
// room holds its workers: each run ends in time, converted or with the memory message, and the free run
// converts wherever the run held to one CPU does.
TEST(FinSalidaAddressSpace, AGroupsSourceConvertsWhereTheRunOnOneCpuDoes) {
    address_space::CheckGroups(FinSalidaConverter(), QX_FINSALIDA_BIN, address_space::SmallUnits(QX_GEN_BIN),
                               address_space::Limit::AddressSpace);
}

// So too under data-segment limits, which count the heap and the threads' stacks but no library's code.
TEST(FinSalidaAddressSpace, AGroupsSourceConvertsWhereTheRunOnOneCpuDoesUnderADataLimit) {
    address_space::CheckGroups(FinSalidaConverter(), QX_FINSALIDA_BIN, address_space::SmallUnits(QX_GEN_BIN),
                               address_space::Limit::DataSegment);
}

}  // namespace
