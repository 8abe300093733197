// The shared neighbour tests (neighbour_for_tests.h) on the built padron program: a link or a FIFO that
// another user puts at a work file's name is never written through nor waited on.

#include "converters/common/testing/checks/neighbour_for_tests.h"
#include "converters/padron/padron_converter.h"

namespace {

// A BIEN INMUEBLE record (53) whose columns from 30 hold letters is refused by the mapping.
const neighbour::Program kProgram{QX_PADRON_BIN, PadronConverter(), QX_SOURCE_DIR "/samples/padron.txt", "53",
                                  30};

QX_NEIGHBOUR_TESTS(kProgram);

}  // namespace
