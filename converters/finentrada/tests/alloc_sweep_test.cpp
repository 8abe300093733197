// The shared allocation sweep (alloc_sweep_for_tests.h) on the built finentrada program: a want of memory at
// any allocation of a run is the memory message, or changes nothing.

#include "converters/common/testing/checks/alloc_sweep_for_tests.h"

namespace {

const alloc_sweep::Program kProgram{QX_FINENTRADA_BIN, QX_SOURCE_DIR "/samples/finentrada.txt",
                                    "Finalizado OK", "41"};

QX_SHARED_ALLOC_SWEEP_TESTS(kProgram);

}  // namespace
