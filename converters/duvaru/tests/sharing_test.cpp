// A run that shares its folder or its destination with another run, on both roads (sharing_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/sharing_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

const std::string kSample = qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/duvaru.txt");
// Another source of the same format, with twice the units.
const sharing::Program kSameProgram{QX_DUVARU_BIN, source_change::RepeatedBody(kSample, 2)};

TEST(DuvaruSharing, ASecondRunInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(DuvaruConverter(), kSample, kSameProgram);
}

TEST(DuvaruSharing, AnotherConverterInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(DuvaruConverter(), kSample,
                         {QX_FINRETORNO_BIN, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finretorno.txt")});
}

TEST(DuvaruSharing, TheFolderLockFileGoesWithEveryRunAndIsNeverWrittenThrough) {
    sharing::CheckLockFile(DuvaruConverter(), kSample);
}

TEST(DuvaruSharing, ADestinationChangedDuringTheRunStopsIt) {
    sharing::CheckDestinationChanged(DuvaruConverter(), kSample);
}

TEST(DuvaruSharing, ASecondRunIntoTheDestinationIsRefused) {
    sharing::CheckDestinationShared(DuvaruConverter(), kSample, kSameProgram);
}

}  // namespace
