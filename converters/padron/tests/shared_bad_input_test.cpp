// The shared bad-input table and the rows of its own format on the built padron program, over its bundled
// sample.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "converters/common/testing/bad_input_table_for_tests.h"
#include "converters/common/testing/format_bad_input_rows_for_tests.h"
#include "converters/padron/padron_converter.h"

namespace {

const bad_input::Program kProgram{QX_PADRON_BIN, QX_SOURCE_DIR "/samples/padron.txt", "Finalizado OK", "53",
                                  bad_input::WorkFilesOf(PadronConverter().files)};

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

// A unit is held whole while it is mapped, about ten bytes for each of its bytes: one property of 10,000
// holders (10 MB) does not fit in 100 MB of address space, and the run says so, on one core and free.
std::vector<bad_input::Case> LargeUnitRows() {
    if (bad_input::kSanitizer) return {};
    const std::vector<std::string> sample = bad_input::SampleLines(kProgram);
    std::vector<std::string> lines{sample.front(), sample[1]};
    lines.insert(lines.end(), 10000, *std::ranges::find_if(sample, [](const std::string& line) {
                     return line.starts_with("54");
                 }));
    lines.push_back(sample.back());
    return {{.program = &kProgram,
             .name = "UnitLargerThanTheAddressSpace",
             .source = bad_input::Join(lines),
             .exit = bad_input::Exit::Failure,
             .sourceAfter = bad_input::SourceAfter::Unchanged,
             .addressSpace = uint64_t{100} << 20}};
}

INSTANTIATE_TEST_SUITE_P(LargeUnitRows, SharedBadInputTest, testing::ValuesIn(LargeUnitRows()),
                         bad_input::CaseName);

}  // namespace
