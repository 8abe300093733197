// The shared bad-input table and the rows of its own format on the built finretorno program, over its bundled
// sample, and the shared long-line rows over the same sample.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/failing_group_memory_for_tests.h"
#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"
#include "converters/common/testing/checks/long_lines_for_tests.h"
#include "converters/finretorno/finretorno_converter.h"

namespace {

// Runs the shared bad-input, long-line and memory checks against the built finretorno program.
// kProgram names the binary, the sample it reads and the converter's work files, while kFormat
// describes the record types, which types belong to which owner, and the report lines expected on
// failure. Both are handed to every check below.
const bad_input::Program kProgram{QX_FINRETORNO_BIN, QX_SOURCE_DIR "/samples/finretorno.txt", "OK", "41",
                                  bad_input::WorkFilesOf(FinRetornoConverter().files)};

// `idColumn` counts from zero: 2 with a width of 20 covers columns 3 to 22 of the record, where
// the expediente identifier stands. The designated initializers must keep the member order of
// bad_input::Format, or this does not compile.
const bad_input::Format kFormat{
    .unitType = "41",
    .types = {"41", "11", "12", "13", "14", "15", "46", "47", "48", "16", "17"},
    .fincaType = "11",
    .propertyType = "15",
    .blockTypes = {"46", "47", "48"},
    .owners = {{.name = "FINCA", .owned = {"12", "13", "14", "15", "16", "17"}},
               {.name = "BIEN INMUEBLE", .between = {"11"}, .owned = {"46", "47", "48"}}},
    .repartoType = "16",
    .markers = {"@41#", "@11#", "@13#", "@14#", "@1515#", "@15#", "@47#", "@48#", "@16#", "@17#"},
    .unitName = "EXPEDIENTE",
    .failingType = "41",
    .failingColumn = 30,
    .positionLine = "  - Posicion Expediente .... no. ",
    .idLine = "  - Id Expdte .......... '",
    .idColumn = 2,
    .idWidth = 20,
};

QX_SHARED_BAD_INPUT_TESTS(kProgram, kFormat);
QX_LONG_LINE_TESTS(kProgram, kFormat, FinRetornoConverter());

TEST(FailingGroupMemory, TheRefusedUnitIsReportedWithinThePipelinesMemory) {
    bad_input::CheckFailingGroupMemory(kProgram, kFormat);
}

}  // namespace
