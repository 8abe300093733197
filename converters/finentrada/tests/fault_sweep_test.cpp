// The shared fault sweep (fault_sweep_for_tests.h) on the built finentrada program: a failing disk at any
// call of a run is a reported failure, or changes nothing.

#include "converters/common/testing/checks/fault_sweep_for_tests.h"
#include "converters/common/testing/checks/thread_limits_for_tests.h"

namespace {

// The refused record as the bad-input table's refused unit has it (bad_input_test.cpp).
const fault_sweep::Program kProgram{.binary = QX_FINENTRADA_BIN,
                                    .sample = QX_SOURCE_DIR "/samples/finentrada.txt",
                                    .closing = "Finalizado OK",
                                    .unitType = "41",
                                    .failingType = "41",
                                    .failingColumn = 30};

QX_SHARED_FAULT_SWEEP_TESTS(kProgram);
QX_SHARED_THREAD_LIMIT_TESTS(kProgram);

}  // namespace
