#pragma once
// Tests only: the command-line table that every converter's built program runs, each row in a fresh
// sandbox (and so in both modes): a wrong number of arguments prints the usage and touches nothing; two
// arguments convert, leaving the source and the destination alone; without arguments the two prompts
// take each answer whole as a path, a CR before the LF dropped, and an empty source answer fails the
// first open check after both prompts.
//
// A converter's tests instantiate it in one line:
//
//   QX_SHARED_COMMAND_LINE_TESTS(kProgram);

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace command_line {

// A converter's built program, the console texts it prints and the sources of its format.
struct Program {
    const char* binary;
    std::string (*banner)();
    std::string (*usage)();
    std::string (*source)(int units);  // a header, that many units, a trailer
    // What a complete run prints, the banner included, the prompts excluded, for the units of each group.
    std::string (*successOutput)(const std::vector<int>& groups);
    // The work files that a failed open check leaves, as the source outcomes have them.
    std::set<std::string> openCheckLeaves = {};
    // The destination of two units: how it begins and how it ends (empty: not asserted), and texts it
    // holds, each exactly so many times.
    std::string destinationStart = {};
    std::string destinationEnd = {};
    std::vector<std::pair<std::string, int>> destinationHolds = {};
};

enum class Outcome {
    Usage,     // exit status 255, the banner and the usage lines, nothing written
    Converts,  // exit status 0, the complete run's console, the source and the destination alone
    NoSource,  // exit status 1, code 4 after the prompts, the open check's work files alone
};

struct Case {
    const Program* program = nullptr;
    std::string name;
    std::vector<std::string> args = {};  // after the program's name; none: it prompts
    std::string input = {};              // the standard input, the prompts' answers
    std::string sourceName = {};         // where a source of `units` is written; empty: none
    int units = 1;
    std::string destinationName = {};
    Outcome outcome = Outcome::Usage;
    bool frame = false;  // the destination's beginning, end and texts are the program's
};

std::string CaseName(const testing::TestParamInfo<Case>& info);

// A row prints as its name.
void PrintTo(const Case& c, std::ostream* out);

std::vector<Case> Cases(const Program& program);

void Check(const Case& c);

}  // namespace command_line

// The test SharedCommandLineTest.RunsAsItsArgumentsAndAnswersSay over the shared rows (Rows/). A
// converter's own rows may be instantiated on SharedCommandLineTest beside it.
#define QX_SHARED_COMMAND_LINE_TESTS(program)                                                              \
    class SharedCommandLineTest : public testing::TestWithParam<command_line::Case> {};                    \
    TEST_P(SharedCommandLineTest, RunsAsItsArgumentsAndAnswersSay) {                                       \
        command_line::Check(GetParam());                                                                   \
    }                                                                                                      \
    INSTANTIATE_TEST_SUITE_P(Rows, SharedCommandLineTest, testing::ValuesIn(command_line::Cases(program)), \
                             command_line::CaseName)
