// The shared allocation sweep (alloc_sweep_for_tests.h) on the built padron program: a want of memory at
// any allocation of a run is the memory message, or changes nothing.

#include "converters/common/testing/checks/alloc_sweep_for_tests.h"

namespace {

const alloc_sweep::Program kProgram{QX_PADRON_BIN, QX_SOURCE_DIR "/samples/padron.txt", "Finalizado OK",
                                    "53"};

QX_SHARED_ALLOC_SWEEP_TESTS(kProgram);

}  // namespace
