// A source that changes while the run reads it stops the run, on both roads (source_change_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

TEST(DuvaruSourceChange, StopsTheRunOnBothRoads) {
    source_change::Check(DuvaruConverter(), qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/duvaru.txt"));
}

}  // namespace
