// A run that shares its folder or its destination with another run, on both roads (sharing_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/sharing_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

const std::string kSample = qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finsalida.txt");
// Another source of the same format, with twice the units.
const sharing::Program kSameProgram{QX_FINSALIDA_BIN, source_change::RepeatedBody(kSample, 2)};

TEST(FinsalidaSharing, ASecondRunInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(FinSalidaConverter(), kSample, kSameProgram);
}

TEST(FinsalidaSharing, AnotherConverterInTheFolderWaitsAndEachConvertsItsOwn) {
    sharing::CheckFolder(FinSalidaConverter(), kSample,
                         {QX_PADRON_BIN, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/padron.txt")});
}

TEST(FinsalidaSharing, TheFolderLockFileGoesWithEveryRunAndIsNeverWrittenThrough) {
    sharing::CheckLockFile(FinSalidaConverter(), kSample);
}

TEST(FinsalidaSharing, ADestinationChangedDuringTheRunStopsIt) {
    sharing::CheckDestinationChanged(FinSalidaConverter(), kSample);
}

TEST(FinsalidaSharing, ASecondRunIntoTheDestinationIsRefused) {
    sharing::CheckDestinationShared(FinSalidaConverter(), kSample, kSameProgram);
}

}  // namespace
