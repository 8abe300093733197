// The shared neighbour tests (neighbour_for_tests.h) on the built finentrada program: a link or a FIFO that
// another user puts at a work file's name is never written through nor waited on; and the run ownership
// table (run_ownership_for_tests.h): no other user holds the run or takes its XML, a limit is named as
// itself.

#include "converters/common/testing/checks/neighbour_for_tests.h"
#include "converters/common/testing/checks/run_ownership_for_tests.h"
#include "converters/finentrada/finentrada_converter.h"

namespace {

// An EXPEDIENTE record (41) whose columns from 30 hold letters is refused by the mapping.
const neighbour::Program kProgram{QX_FINENTRADA_BIN, FinEntradaConverter(),
                                  QX_SOURCE_DIR "/samples/finentrada.txt", "41", 30};

QX_NEIGHBOUR_TESTS(kProgram);
QX_RUN_OWNERSHIP_TESTS(kProgram);

}  // namespace
