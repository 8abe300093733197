// A run that shares its folder or its destination with another run, on both roads (sharing_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/sharing_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/finentrada/finentrada_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

const std::string kSample = qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finentrada.txt");
// Another source of the same format, with twice the units.
const sharing::Program kSameProgram{QX_FINENTRADA_BIN, source_change::RepeatedBody(kSample, 2)};

TEST(FinentradaSharing, ASecondRunInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(FinEntradaConverter(), kSample, kSameProgram);
}

TEST(FinentradaSharing, AnotherConverterInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(FinEntradaConverter(), kSample,
                         {QX_FINRETORNO_BIN, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finretorno.txt")});
}

TEST(FinentradaSharing, TheFolderLockFileGoesWithEveryRunAndIsNeverWrittenThrough) {
    sharing::CheckLockFile(FinEntradaConverter(), kSample);
}

TEST(FinentradaSharing, ADestinationChangedDuringTheRunStopsIt) {
    sharing::CheckDestinationChanged(FinEntradaConverter(), kSample);
}

TEST(FinentradaSharing, ASecondRunIntoTheDestinationIsRefused) {
    sharing::CheckDestinationShared(FinEntradaConverter(), kSample, kSameProgram);
}

}  // namespace
