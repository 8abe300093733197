// The shared bad-input table and the rows of its own format on the built finsalida program, over its bundled
// sample, and the shared long-line rows over the same sample.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/failing_group_memory_for_tests.h"
#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"
#include "converters/common/testing/checks/long_lines_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"

namespace {

const bad_input::Program kProgram{QX_FINSALIDA_BIN, QX_SOURCE_DIR "/samples/finsalida.txt", "Finalizado OK",
                                  "11", bad_input::WorkFilesOf(FinSalidaConverter().files)};

const bad_input::Format kFormat{
    .unitType = "11",
    .types = {"11", "12", "13", "14", "15", "46", "47", "48", "16", "17"},
    .propertyType = "15",
    .blockTypes = {"46", "47", "48"},
    .owners = {{.name = "BIEN INMUEBLE", .owned = {"46", "47", "48"}}},
    .repartoType = "16",
    .markers = {"@11#", "@13#", "@14#", "@1515#", "@15#", "@47#", "@48#", "@16#", "@17#"},
    .unitName = "FINCA",
    .failingType = "12",
    .failingColumn = 50,
    .positionLine = "  - Posicion Finca .... no. ",
    .idLine = "  - Id Finca .......... '",
    .idColumn = 23,
    .idWidth = 21,
};

QX_SHARED_BAD_INPUT_TESTS(kProgram, kFormat);
QX_LONG_LINE_TESTS(kProgram, kFormat, FinSalidaConverter());

TEST(FailingGroupMemory, TheRefusedUnitIsReportedWithinThePipelinesMemory) {
    bad_input::CheckFailingGroupMemory(kProgram, kFormat);
}

}  // namespace
