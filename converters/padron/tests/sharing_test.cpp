// A run that shares its folder or its destination with another run, on both roads (sharing_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/sharing_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/padron/padron_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

const std::string kSample = qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/padron.txt");
// Another source of the same format, with twice the units.
const sharing::Program kSameProgram{QX_PADRON_BIN, source_change::RepeatedBody(kSample, 2)};

TEST(PadronSharing, ASecondRunInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(PadronConverter(), kSample, kSameProgram);
}

TEST(PadronSharing, AnotherConverterInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(PadronConverter(), kSample,
                         {QX_DUVARU_BIN, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/duvaru.txt")});
}

TEST(PadronSharing, TheFolderLockFileGoesWithEveryRunAndIsNeverWrittenThrough) {
    sharing::CheckLockFile(PadronConverter(), kSample);
}

TEST(PadronSharing, ADestinationChangedDuringTheRunStopsIt) {
    sharing::CheckDestinationChanged(PadronConverter(), kSample);
}

TEST(PadronSharing, ASecondRunIntoTheDestinationIsRefused) {
    sharing::CheckDestinationShared(PadronConverter(), kSample, kSameProgram);
}

}  // namespace
