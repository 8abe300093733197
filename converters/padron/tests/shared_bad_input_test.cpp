// The shared bad-input table and the rows of its own format on the built padron program, over its bundled
// sample.

#include <gtest/gtest.h>

#include "converters/common/testing/bad_input_table_for_tests.h"
#include "converters/common/testing/format_bad_input_rows_for_tests.h"

namespace {

const bad_input::Program kProgram{QX_PADRON_BIN, QX_SOURCE_DIR "/samples/padron.txt", "Finalizado OK", "53"};

const bad_input::Format kFormat{
    .unitType = "53",
    .types = {"53", "54"},
    .markers = {"@53#"},
    .unitName = "BIEN INMUEBLE",
    .failingType = "53",
    .failingColumn = 30,
    .positionLine = "  - Posicion Inmueble .... no. ",
    .idLine = "  - Id Inmueble .......... '",
    .idColumn = 2,
    .idWidth = 27,
};

class SharedBadInputTest : public testing::TestWithParam<bad_input::Case> {};

TEST_P(SharedBadInputTest, EndsInTimeWithAClearOutcome) {
    bad_input::Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedBadInputTest, testing::ValuesIn(bad_input::Cases(kProgram)),
                         bad_input::CaseName);
INSTANTIATE_TEST_SUITE_P(FormatRows, SharedBadInputTest,
                         testing::ValuesIn(bad_input::FormatCases(kProgram, kFormat)), bad_input::CaseName);

}  // namespace
