// The shared bad-input table and the rows of its own format on the built padron program, over its bundled
// sample.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/files/line_scan.h"
#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"
#include "converters/padron/padron4_layouts.h"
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

// A line of 100 MB of NUL bytes is refused within a few megabytes and seconds: after the header, as a
// record that belongs to no property, of which the body work file keeps the columns the scan keeps;
// alone, as a first line that is no header record. The scan is shared: one converter runs these.
std::vector<bad_input::Case> LargeLineRows() {
    // Under a sanitizer the test's own copies of the file take minutes.
    if (bad_input::kSanitizer) return {};
    using namespace std::chrono_literals;
    constexpr uint64_t kLine = uint64_t{100} << 20;
    const std::string header = bad_input::SampleLines(kProgram).front() + "\r\n";
    const std::string body = PadronConverter().files.body;
    return {
        {.program = &kProgram,
         .name = "NulLineOf100MegabytesAfterTheHeader",
         .source = header,
         .exit = bad_input::Exit::Failure,
         .messages = {"Exceptionstd: src.txt: line 2 (type \\x00\\x00) belongs to no BIEN INMUEBLE record"},
         .destinationKept = true,
         .addressSpace = bad_input::kFewThreadsAddressSpace,
         .nulBytesAfter = kLine,
         .mostBytesLeft = {{body, header.size() + kScanKeptBytes + 2}},
         .timeLimit = 10s},
        {.program = &kProgram,
         .name = "NulLineOf100MegabytesAlone",
         .source = "",
         .exit = bad_input::Exit::Failure,
         .messages = {"Exceptionstd: src.txt: the first line is not a header record (type 01)"},
         .destinationKept = true,
         .addressSpace = bad_input::kFewThreadsAddressSpace,
         .nulBytesAfter = kLine,
         .mostBytesLeft = {{body, 0}},
         .timeLimit = 10s},
    };
}

INSTANTIATE_TEST_SUITE_P(LargeLineRows, SharedBadInputTest, testing::ValuesIn(LargeLineRows()),
                         bad_input::CaseName);

}  // namespace
