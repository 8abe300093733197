// The shared bad-input table on the built duvaru program, over its bundled sample.

#include <gtest/gtest.h>

#include "converters/common/bad_input_table_for_tests.h"

namespace {

const bad_input::Program kProgram{QX_DUVARU_BIN, QX_SOURCE_DIR "/samples/duvaru.txt", "Finalizado OK"};

class SharedBadInputTest : public testing::TestWithParam<bad_input::Case> {};

TEST_P(SharedBadInputTest, EndsInTimeWithAClearOutcome) {
    bad_input::Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedBadInputTest, testing::ValuesIn(bad_input::Cases(kProgram)),
                         bad_input::CaseName);

}  // namespace
