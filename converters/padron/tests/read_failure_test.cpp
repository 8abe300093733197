// The shared check that a failed read of the source ends the run (read_failure_for_tests.h), on the
// built padron program.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/read_failure_for_tests.h"

TEST(SourceReadFailure, AFailedReadWhileTheGroupsAreReadEndsTheRun) {
    read_failure::CheckAFailedReadEndsTheRun(QX_PADRON_BIN, QX_SOURCE_DIR "/samples/padron.txt",
                                             "Finalizado OK");
}
