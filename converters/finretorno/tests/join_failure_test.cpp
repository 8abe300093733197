// A destination that fills during the run: the destination's failure is reported, and every road leaves
// what the one-thread road leaves (join_failure_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/join_failure_for_tests.h"
#include "converters/finretorno/finretorno_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

TEST(FinretornoJoinFailure, ReportsTheDestinationAndLeavesWhatOneThreadLeaves) {
    join_failure::Check(FinRetornoConverter(),
                        qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finretorno.txt"));
}

}  // namespace
