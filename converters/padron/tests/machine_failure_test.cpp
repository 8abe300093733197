// The shared check that a call the machine fails is reported as its own cause
// (machine_failure_for_tests.h), on the built padron program.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/machine_failure_for_tests.h"

TEST(MachineFailure, EachFailedCallIsReportedAsItsOwnCause) {
    machine_failure::CheckEachIsItsOwnCause(QX_PADRON_BIN, QX_SOURCE_DIR "/samples/padron.txt", "temp_padron",
                                            "Finalizado OK");
}
