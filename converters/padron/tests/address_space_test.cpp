// The sample under address-space limits from far below what a run needs to above it: each run converts
// or says that memory ran out, never a signal (address_space_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/address_space_for_tests.h"
#include "converters/padron/padron_converter.h"

namespace {

TEST(PadronAddressSpace, ConvertsOrSaysMemoryRanOut) {
    address_space::Check(PadronConverter(), QX_PADRON_BIN, QX_SOURCE_DIR "/samples/padron.txt");
}

}  // namespace
