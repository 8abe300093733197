// A run that shares its folder or its destination with another run, on both roads (sharing_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/sharing_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/finretorno/finretorno_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

const std::string kSample = qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finretorno.txt");
// Another source of the same format, with twice the units.
const sharing::Program kSameProgram{QX_FINRETORNO_BIN, source_change::RepeatedBody(kSample, 2)};

TEST(FinretornoSharing, ASecondRunInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(FinRetornoConverter(), kSample, kSameProgram);
}

TEST(FinretornoSharing, AnotherConverterInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(FinRetornoConverter(), kSample,
                         {QX_FINENTRADA_BIN, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finentrada.txt")});
}

TEST(FinretornoSharing, TheFolderLockFileGoesWithEveryRunAndIsNeverWrittenThrough) {
    sharing::CheckLockFile(FinRetornoConverter(), kSample);
}

TEST(FinretornoSharing, ADestinationChangedDuringTheRunStopsIt) {
    sharing::CheckDestinationChanged(FinRetornoConverter(), kSample);
}

TEST(FinretornoSharing, ASecondRunIntoTheDestinationIsRefused) {
    sharing::CheckDestinationShared(FinRetornoConverter(), kSample, kSameProgram);
}

}  // namespace
