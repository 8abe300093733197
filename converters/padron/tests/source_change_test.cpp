// A source that changes while the run reads it stops the run, on both roads (source_change_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/padron/padron_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

TEST(PadronSourceChange, StopsTheRunOnBothRoads) {
    source_change::Check(PadronConverter(), qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/padron.txt"));
}

// Many groups: the truncation is met by the body's reading itself, not only by the look at the end.
TEST(PadronSourceChange, StopsARunWhoseBodyIsStillBeingRead) {
    const std::string sample = qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/padron.txt");
    source_change::CheckOne(PadronConverter(), source_change::RepeatedBody(sample, 100));
}

}  // namespace
