#pragma once
// Tests only: the bad-input table that every converter's built program runs, end to end. Each row damages
// the converter's bundled sample (a valid source of its format) or its destination and runs the program
// in a fresh directory under a time limit. Whatever the input, the run ends in time, without a signal,
// with exit status 0, 1 or 255 and a message that names the failure; it exits 0 only with a complete,
// well-formed destination (closed as the undamaged sample's is); and it leaves the source as it was but
// for the one line break appended to a source that lacks a final one. Where the rules of the shared
// road fix a row's outcome, the row asserts that outcome as well; where a row knows the units of its
// source, a successful run must hold each of them once. The rows of each format's own records are in
// format_bad_input_rows_for_tests.h.
//
// A converter's tests instantiate it, with the rows of its format, in one line:
//
//   QX_SHARED_BAD_INPUT_TESTS(kProgram, kFormat);

#include <gtest/gtest.h>

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/files/work_file_names.h"
#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/driver_texts.h"

namespace bad_input {

namespace fs = std::filesystem;

using qx_testing::ReadBytes;
using qx_testing::WriteBytes;

// A converter's built program, a valid source of its format, and the line that ends a complete run.
struct Program {
    const char* binary;
    const char* sample;
    const char* closing;  // e.g. "Finalizado OK"
    // The record type that opens a unit (e.g. "41"); given, a successful run of a row that keeps every
    // unit must convert each of them.
    const char* unitType = nullptr;
    // The converter's work-file names, "temp_multilinea" included: a path that leads to one is refused.
    std::vector<std::string> workFiles = {};
    // A record type within a unit and the element it gives (e.g. "54", "<sft>"), for the rows that count
    // them (Case::countsMembers).
    const char* memberType = nullptr;
    const char* memberElement = nullptr;
};

std::vector<std::string> WorkFilesOf(const WorkFileNames& files);

enum class Exit { Any, Success, Failure };

// A value of a row, made when the row first reads it, once, and shared by the copies of the row that
// GoogleTest makes: every test process registers every row, a test each, and runs one, and a row's
// source can hold a megabyte.
template <class T>
class Later {
public:
    Later() : Later(T{}) {}
    // A value made now: a text from a literal, a count from an int.
    template <class Value>
        requires(std::constructible_from<T, Value> && !std::invocable<Value>)
    Later(Value&& value) : made_(std::make_shared<Made>(Made{{}, T(std::forward<Value>(value))})) {}
    // The value that `make` returns, made on first use.
    static Later Of(std::function<T()> make) {
        return Later(std::make_shared<Made>(Made{std::move(make), {}}));
    }

    // The rows are read on the test's thread alone.
    const T& get() const {
        if (!made_->value) made_->value = made_->make();
        return *made_->value;
    }

private:
    struct Made {
        std::function<T()> make;
        std::optional<T> value;
    };
    explicit Later(std::shared_ptr<Made> made) : made_(std::move(made)) {}
    std::shared_ptr<Made> made_;
};
using RowText = Later<std::string>;

// How the source reaches the program.
enum class Feed {
    File,   // "src.txt" in the working directory
    Fifo,   // a FIFO with a writer that never closes: a program that opens it waits for ever
    Pipe,   // the read end of a pipe, as "/dev/fd/3" (a shell's "<(...)")
    Stdin,  // "/dev/stdin", redirected from "src.txt"
};

// Where the program's standard streams go: captured, read by the row's checks; closed; a closed pipe.
using Console = child_run::Console;

enum class SourceAfter {
    Kept,          // unchanged, or one line break appended when it lacked a final one
    Unchanged,     // byte for byte
    OneBreakAdded  // exactly "\r\n" appended
};

inline constexpr std::chrono::seconds kTimeLimit{60};

struct Case {
    const Program* program = nullptr;
    std::string name;
    RowText source;  // written as "src.txt" unless sourceIsDirectory or noSource
    std::vector<std::string> args = {"src.txt", "out.xml"};
    Exit exit = Exit::Any;
    std::vector<std::string> messages = {};  // each must appear on stdout or stderr
    SourceAfter sourceAfter = SourceAfter::Kept;
    bool sameAsReference = false;  // a successful run gives the undamaged sample's destination
    bool noSource = false;
    bool sourceIsDirectory = false;
    bool readOnlySource = false;
    // A refusal before the destination is touched: a destination that stands beforehand stays as it is.
    bool destinationKept = false;
    // A refusal before anything is made: the run leaves nothing in its folder but the source (and a
    // destination kept).
    bool leavesNothing = false;
    // The units of the source, each of which a successful run converts once; -1: not counted.
    Later<int64_t> units = int64_t{-1};
    // A successful run gives one of the program's member elements for each member record among the
    // source's lines (Program::memberType).
    bool countsMembers = false;
    // A source that must convert to the same destination (e.g. the line cut short, with the columns it
    // lacks written as blanks); empty: none.
    RowText sameAsSource = {};
    Feed feed = Feed::File;
    // Symbolic links made in the working directory before the run: name, target.
    std::vector<std::pair<std::string, std::string>> links = {};
    // The program's address space, in bytes (0: as it is); not under a sanitizer.
    uint64_t addressSpace = 0;
    // The program runs as "nobody", allowed one thread beside its own.
    bool oneMoreThread = false;
    // Not captured: the run must end and leave every file as the run with a captured console does.
    Console console = Console::Captured;
    // The source goes on with this many NUL bytes, a hole in the file (ftruncate): a large source that
    // costs the test neither memory nor disk.
    uint64_t nulBytesAfter = 0;
    // Files the run leaves, each with the most bytes it may hold.
    std::vector<std::pair<std::string, uint64_t>> mostBytesLeft = {};
    // Texts a successful run's destination holds, and how many times each (-1: at least once).
    std::vector<std::pair<std::string, int64_t>> destinationHolds = {};
    // How a successful run's destination ends; empty: not asserted.
    std::string destinationEnd = {};
    // Each run (held to one CPU, and free) must end within this.
    std::chrono::seconds timeLimit = kTimeLimit;
    // The largest file the run may write (RLIMIT_FSIZE, as `ulimit -f`), in bytes; 0: no limit.
    uint64_t fileBytes = 0;
    // Texts of which at least one must appear on stdout or stderr.
    std::vector<std::string> oneOfMessages = {};
};

// True in a build under AddressSanitizer or ThreadSanitizer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitizer = true;
#else
inline constexpr bool kSanitizer = false;
#endif
#else
inline constexpr bool kSanitizer = false;
#endif

std::string CaseName(const testing::TestParamInfo<Case>& info);

// A row prints as its name, not as the bytes of its source.
void PrintTo(const Case& c, std::ostream* out);

// The sample's lines without their line ends.
std::vector<std::string> SampleLines(const Program& program);

using qx_testing::Lines;

using Outcome = child_run::Outcome;

// The entries of a destination's body list: the lines one level below the last element that the root
// opens (its body list), up to that element's end.
int64_t UnitsIn(const std::string& xml);

// The destination of a source that converts.
std::string ConvertedDestination(const Program& program, const std::string& source);

// The destination of the undamaged sample, converted once per program.
std::string ReferenceDestination(const Program& program);

// The last line of a text that ends in CR LF: a complete destination's closing root element.
std::string LastLine(const std::string& text);

inline const std::string kOldDestination = "an earlier destination\r\n";
// The driver's codes as a message holds them, whatever follows.
inline const std::string kCode2 = qx_testing::WithoutLineBreak(qx_testing::kCode2);
inline const std::string kCode3 = qx_testing::WithoutLineBreak(qx_testing::kCode3);
inline const std::string kCode4 = qx_testing::WithoutLineBreak(qx_testing::kCode4);

// An address space in which a program converts a sample on its own thread, but has no room for the
// stacks of the workers it would start on this machine.
inline constexpr uint64_t kFewThreadsAddressSpace = uint64_t{24000} << 10;

std::string RandomBytes(size_t count);

// The report names what went wrong: one of the converters' report lines, not silence.
bool NamesAFailure(const std::string& console);

// The source after a run, against what it held before.
void ExpectSourceAfter(const fs::path& source, const std::string& before, SourceAfter expected);

// The rows, over the program's sample: a header line, body lines and a trailer line of 1000 characters.
std::vector<Case> Cases(const Program& program);

// The one check of a row, whichever table it comes from.
void Check(const Case& c);

}  // namespace bad_input

// The test SharedBadInputTest.EndsInTimeWithAClearOutcome over the shared rows (Rows/) and the rows of
// the converter's format (FormatRows/, bad_input::FormatCases of format_bad_input_rows_for_tests.h).
// A converter's own rows may be instantiated on SharedBadInputTest beside it.
#define QX_SHARED_BAD_INPUT_TESTS(program, format)                                                   \
    class SharedBadInputTest : public testing::TestWithParam<bad_input::Case> {};                    \
    TEST_P(SharedBadInputTest, EndsInTimeWithAClearOutcome) {                                        \
        bad_input::Check(GetParam());                                                                \
    }                                                                                                \
    INSTANTIATE_TEST_SUITE_P(Rows, SharedBadInputTest, testing::ValuesIn(bad_input::Cases(program)), \
                             bad_input::CaseName);                                                   \
    INSTANTIATE_TEST_SUITE_P(FormatRows, SharedBadInputTest,                                         \
                             testing::ValuesIn(bad_input::FormatCases(program, format)),             \
                             bad_input::CaseName)
