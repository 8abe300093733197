// The shared allocation sweep (alloc_sweep_for_tests.h) on the built finsalida program: a want of memory at
// any allocation of a run is the memory message, or changes nothing.

#include "converters/common/testing/checks/alloc_sweep_for_tests.h"

namespace {

const alloc_sweep::Program kProgram{QX_FINSALIDA_BIN, QX_SOURCE_DIR "/samples/finsalida.txt", "Finalizado OK",
                                    "11"};

QX_SHARED_ALLOC_SWEEP_TESTS(kProgram);

}  // namespace
