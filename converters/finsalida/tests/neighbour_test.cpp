// The shared neighbour tests (neighbour_for_tests.h) on the built finsalida program: a link or a FIFO that
// another user puts at a work file's name is never written through nor waited on; and the run ownership
// table (run_ownership_for_tests.h): no other user holds the run or takes its XML, a limit is named as
// itself.

#include "converters/common/testing/checks/neighbour_for_tests.h"
#include "converters/common/testing/checks/run_ownership_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"

namespace {

// A SUELO record (12) whose columns from 50 hold letters is refused by the mapping.
const neighbour::Program kProgram{QX_FINSALIDA_BIN, FinSalidaConverter(),
                                  QX_SOURCE_DIR "/samples/finsalida.txt", "12", 50};

QX_NEIGHBOUR_TESTS(kProgram);
QX_RUN_OWNERSHIP_TESTS(kProgram);

}  // namespace
