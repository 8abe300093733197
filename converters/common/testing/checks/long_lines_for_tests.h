#pragma once
// Tests only: a line longer than a record costs the run no more than its record. Each row lengthens lines
// of the converter's sample, or adds one, with text that no field reads (the sample's records one after
// another, without line breaks), and runs the built program on it and on the same source with those
// lines cut to the converter's record width: both runs, each held to one CPU and free, must end alike,
// print the same, and leave the same destination and work files, the long lines cut in them as in the
// other's. A row that the checks refuse is refused with the same message; a row that converts is also
// run into a destination that cannot be opened, which leaves the header input and the whole tagged
// source behind.
//
// The record width is the converter's: beside the rows, a test checks that no record of its syntax reads
// a column past it. A converter's tests instantiate both, over the bad-input table's program and format,
// in one line:
//
//   QX_LONG_LINE_TESTS(kProgram, kFormat, PadronConverter());

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "converters/common/road/description/converter_description.h"
#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"
#include "runtime/text/trel_commands.h"

namespace long_lines {

struct Case {
    const bad_input::Program* program = nullptr;
    std::size_t recordWidth = 0;
    std::string name;
    std::vector<std::string> lines = {};      // the source's lines, the long ones among them
    std::vector<std::size_t> longLines = {};  // the indexes of the lines cut in the other source
    std::string message = {};                 // what a refused run prints; empty: the source converts
    // The first line is long: the multi-line fix-up copies the source, which the other run does not.
    bool copied = false;
};

std::vector<Case> Cases(const bad_input::Program& program, const bad_input::Format& format,
                        std::size_t recordWidth);

void Check(const Case& c);

// The most columns of a line that a record of the syntax below `command` reads: its widest fixed-width
// record; npos where a row takes a line to its end.
std::size_t WidestRead(const quorix::text::trel::CTrelCommand* command);

std::string CaseName(const testing::TestParamInfo<Case>& info);
void PrintTo(const Case& c, std::ostream* out);

}  // namespace long_lines

#define QX_LONG_LINE_TESTS(program, format, converter)                                                       \
    TEST(RecordWidthTest, NoRecordOfTheSyntaxReadsPastIt) {                                                  \
        EXPECT_LE(long_lines::WidestRead((converter).newDocument()->rootCommand), (converter).recordWidth);  \
    }                                                                                                        \
    class LongLineTest : public testing::TestWithParam<long_lines::Case> {};                                 \
    TEST_P(LongLineTest, RunsAsTheLineCutToTheRecordWidth) {                                                 \
        long_lines::Check(GetParam());                                                                       \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Rows, LongLineTest,                                                             \
                             testing::ValuesIn(long_lines::Cases(program, format, (converter).recordWidth)), \
                             long_lines::CaseName)
