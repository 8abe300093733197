// A destination that fills during the run: the destination's failure is reported, and every road leaves
// what the one-thread road leaves (join_failure_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/join_failure_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

TEST(DuvaruJoinFailure, ReportsTheDestinationAndLeavesWhatOneThreadLeaves) {
    join_failure::Check(DuvaruConverter(), qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/duvaru.txt"));
}

}  // namespace
