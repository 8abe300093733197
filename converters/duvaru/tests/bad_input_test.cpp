// The shared bad-input table and the rows of its own format on the built duvaru program, over its bundled
// sample, and the shared long-line rows over the same sample.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/failing_group_memory_for_tests.h"
#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"
#include "converters/common/testing/checks/long_lines_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"

namespace {

const bad_input::Program kProgram{QX_DUVARU_BIN, QX_SOURCE_DIR "/samples/duvaru.txt", "Finalizado OK", "41",
                                  bad_input::WorkFilesOf(DuvaruConverter().files)};

const bad_input::Format kFormat{
    .unitType = "41",
    .types = {"41", "15", "46", "47", "48", "49"},
    .propertyType = "15",
    .blockTypes = {"46", "47", "48", "49"},
    .owners = {{.name = "BIEN INMUEBLE", .owned = {"46", "47", "48", "49"}}},
    .markers = {"@41#", "@15#", "@47#", "@48#", "@49#"},
    .pairsAgainstOrder = {{"48", "47"}, {"49", "47"}, {"49", "48"}},
    .unitName = "EXPEDIENTE",
    .failingType = "41",
    .failingColumn = 30,
    .positionLine = "  - Posicion Expediente .... no. ",
    .idLine = "  - Id Expediente .......... '",
    .idColumn = 2,
    .idWidth = 20,
};

QX_SHARED_BAD_INPUT_TESTS(kProgram, kFormat);
QX_LONG_LINE_TESTS(kProgram, kFormat, DuvaruConverter());

TEST(FailingGroupMemory, TheRefusedUnitIsReportedWithinThePipelinesMemory) {
    bad_input::CheckFailingGroupMemory(kProgram, kFormat);
}

}  // namespace
