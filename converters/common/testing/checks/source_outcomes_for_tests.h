#pragma once
// Tests only: what a converter's built program makes of each kind of source, one row at a time in the
// sandbox it is given: the driver's own failures and the files they leave, the sources the road
// refuses, sources that convert (those without units among them, which give the well-formed frame),
// the final line break appended once, and a unit that fails in a later group. Each converter's tests
// hold their rows; what one converter asserts beside a row, it asserts on the same sandbox.
//
//   for (const auto& c : cases) source_outcomes::ExpectRefused(Sandbox(), c);

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "converters/common/testing/checks/program_run_for_tests.h"

namespace source_outcomes {

// A run that the driver stops with exit status 1 and one of its codes.
struct DriverFailure {
    std::string name;
    std::optional<std::string> source = std::nullopt;  // the bytes written; none: no source file
    bool sourceIsDirectory = false;
    std::string sourcePath = "src";
    std::string destination = "out.xml";
    std::string err;
    std::optional<std::string> out = std::nullopt;  // the console; none: not asserted
    std::set<std::string> files = {};               // every name the working directory holds after it
    bool sourceKept = false;                        // the source still holds its bytes
};

void ExpectDriverFailure(const qx_e2e::Sandbox& box, const DriverFailure& c);

// The open checks' refusals, alike in every converter: no source and a folder as the source (code 4), an
// empty file and an empty first line before `source` (code 3); each prints `out` and leaves the work
// files `leftBehind` beside the source.
std::vector<DriverFailure> OpenCheckFailures(const std::string& source, const std::optional<std::string>& out,
                                             const std::set<std::string>& leftBehind);

// A FIFO that no process reads as the destination: refused at once with code 2, as a destination that
// cannot be opened, where an open that waited for a reader would hold the run, and its folder, for ever.
void ExpectUnreadFifoDestinationRefused(const qx_e2e::Sandbox& box, const std::string& source);

// A source that the road refuses after "Iniciando transformacion", before the destination is touched:
// the source stays as it was.
struct Refusal {
    std::string name;
    std::vector<std::string> lines;
    std::string message;  // what follows "Exceptionstd: <source>: "
    std::string sourcePath = "src";
};

// What stands at the destination before the run: "kept", which must stay; or nothing, and nothing is
// made.
enum class Destination { Kept, None };

void ExpectRefused(const qx_e2e::Sandbox& box, const Refusal& c, Destination destination = Destination::Kept);

// A source that converts: exit status 0, the console as given, a well-formed destination.
struct Conversion {
    std::string name;
    std::string source;
    std::string out;
};

// What a converter's table asserts of each of its conversions besides.
struct Converted {
    std::vector<std::string> heldOnce = {};  // texts the destination holds exactly once
    bool sourceKept = false;                 // the source holds what was written
    bool destinationAlone = false;           // the source and the destination are all that is left
};

void ExpectConverts(const qx_e2e::Sandbox& box, const Conversion& c, const Converted& also = {});

// The source without its final CR LF, run twice: the first run appends the break and the second
// appends nothing, or a read-only source stays as it is; each run converts the same.
void ExpectFinalBreakAppendedOnce(const qx_e2e::Sandbox& box, const std::string& withBreak,
                                  const std::string& out, bool readOnly);

// A unit that fails in a later group: exit status 1, the cancellation last on the error stream, and a
// destination left without its closing lines.
struct LaterGroupFailure {
    std::string source;
    std::vector<std::string> reportHolds = {};  // texts the console's report holds
    std::string errorFile = {};  // the work file left with the failing unit; empty: none asserted
    std::string rootEnd;         // the root's end tag
};

qx_e2e::RunResult ExpectCancelled(const qx_e2e::Sandbox& box, const LaterGroupFailure& c);

}  // namespace source_outcomes
