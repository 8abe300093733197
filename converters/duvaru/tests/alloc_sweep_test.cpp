// The shared allocation sweep (alloc_sweep_for_tests.h) on the built duvaru program: a want of memory at
// any allocation of a run is the memory message, or changes nothing.

#include "converters/common/testing/checks/alloc_sweep_for_tests.h"

namespace {

const alloc_sweep::Program kProgram{QX_DUVARU_BIN, QX_SOURCE_DIR "/samples/duvaru.txt", "Finalizado OK",
                                    "41"};

QX_SHARED_ALLOC_SWEEP_TESTS(kProgram);

}  // namespace
