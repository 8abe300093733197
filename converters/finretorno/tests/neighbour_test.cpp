// The shared neighbour tests (neighbour_for_tests.h) on the built finretorno program: a link or a FIFO that
// another user puts at a work file's name is never written through nor waited on; and the run ownership
// table (run_ownership_for_tests.h): no other user holds the run or takes its XML, a limit is named as
// itself.

#include "converters/common/testing/checks/neighbour_for_tests.h"
#include "converters/common/testing/checks/run_ownership_for_tests.h"
#include "converters/finretorno/finretorno_converter.h"

namespace {

// An EXPEDIENTE record (41) whose columns from 30 hold letters is refused by the mapping.
const neighbour::Program kProgram{QX_FINRETORNO_BIN, FinRetornoConverter(),
                                  QX_SOURCE_DIR "/samples/finretorno.txt", "41", 30};

QX_NEIGHBOUR_TESTS(kProgram);
QX_RUN_OWNERSHIP_TESTS(kProgram);

}  // namespace
