// The shared fault sweep (fault_sweep_for_tests.h) on the built finentrada program: a failing disk at any
// call of a run is a reported failure, or changes nothing.

#include "converters/common/testing/checks/fault_sweep_for_tests.h"
#include "converters/common/testing/checks/thread_limits_for_tests.h"

namespace {

const fault_sweep::Program kProgram{QX_FINENTRADA_BIN, QX_SOURCE_DIR "/samples/finentrada.txt",
                                    "Finalizado OK", "41"};

QX_SHARED_FAULT_SWEEP_TESTS(kProgram);
QX_SHARED_THREAD_LIMIT_TESTS(kProgram);

}  // namespace
