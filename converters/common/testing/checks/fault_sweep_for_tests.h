#pragma once
// Tests only: a failing disk at every I/O call a conversion makes. A converter's built program runs under
// the fault-injection library (fault_injection_run.h) on a source: a clean run first counts the calls on
// the run's files (the source, the destination, the work files, the folder's lock) and gives the
// reference; then each run fails one of them, the n-th, and must either
//
//   - exit 0 with the clean run's destination, byte for byte, its console output and no file left but
//     a work file whose removal failed, which the standard error then names ("<work file>: the work
//     file could not be removed: <reason>"), or the folder's lock file where the call failed on it (a failed
//     removal of it said there too: "temp_bloqueo: the lock file could not be removed: <reason>"), or
//   - exit 1 with a message on the standard error that names the file the failed call was on (or the
//     driver's coded message for it when it was on the source, code 4, or on the destination,
//     code 2; not code 3, "the source is empty", a failed read taken for an empty file, nor "the source
//     changed during the conversion": no failed call changes a file), without the closing line,
//
// never by a signal or at its time limit, and leave the source as the clean run leaves it (a missing
// final line break may be appended). A read or a write cut short, or interrupted (EINTR), is continued:
// those runs must all give the clean run's destination.
//
// A source with a record the mapping refuses takes the failure's road (the body's copy, the group
// converted alone, the failing-unit search, the reports): its clean run exits 1 with the failing unit's
// report, and each run that fails one of the calls of that run (those after the calls it shares with the
// groups' source's run, whose sweep fails them) must exit 1, with the clean run's console and files (but
// for a work file whose removal failed), or naming the file of the failed call as above; never exit 0.
//
// Every sweep fails calls of each kind of file that the calls it may fail are on (the source, the
// destination, the work files, the folder's lock), and the clean run made calls on all four: a library
// that counts none of the run's files fails the sweep instead of passing it with no run.
//
// Each converter's program runs its bundled sample, a source of several groups (the sample's body
// repeated) and the sample on one line (the multi-line fix-up's copy), held to one CPU and free, and the
// groups' source with a refused record in its second group, held to one CPU (free too with
// QX_FAULT_SWEEP=every), over an earlier run's destination.
//
//   QX_SHARED_FAULT_SWEEP_TESTS(kProgram);
//
//   QX_FAULT_SWEEP=every      every counted call of every sweep, none left out (see Chosen in the .cpp),
//                             and the failing source free as well
//   QX_FAULT_SWEEP_LIST=1     a line for each run: the call, the file, how it ended

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace fault_sweep {

// A converter's built program and its bundled sample.
struct Program {
    const char* binary;
    const char* sample;
    const char* closing;  // e.g. "Finalizado OK"
    const char*
        unitType;  // the record type that opens a unit, e.g. "41": the groups' source is counted by it
    // A record the mapping refuses once its columns from `failingColumn` hold letters (e.g. "53", 30).
    const char* failingType;
    size_t failingColumn;
};

enum class Source {
    Sample,   // the bundled sample, one group
    Groups,   // the sample's body repeated into three groups of up to 100 units
    OneLine,  // the sample's records without line breaks: the run reads its copy in temp_multilinea
    Failing,  // the groups' source with a record the mapping refuses in its second group
};

enum class Mode { OneCpu, Free };

// Which calls fail, and how.
enum class Sweep {
    Errors,         // every call of every family with EIO; every write with ENOSPC and with EFBIG
    Interruptions,  // every read and write cut short to half its count, or failed with EINTR
    LastingReads,   // every read with an EIO that lasts: every later read of that file fails as well
};

struct Case {
    const Program* program = nullptr;
    Source source = Source::Sample;
    Mode mode = Mode::OneCpu;
    Sweep sweep = Sweep::Errors;
};

std::vector<Case> Cases(const Program& program);

std::string CaseName(const testing::TestParamInfo<Case>& info);

void PrintTo(const Case& c, std::ostream* out);

void Check(const Case& c);

}  // namespace fault_sweep

#define QX_SHARED_FAULT_SWEEP_TESTS(program)                                                         \
    class FaultSweepTest : public testing::TestWithParam<fault_sweep::Case> {};                      \
    TEST_P(FaultSweepTest, AFailedCallIsAReportedFailureOrChangesNothing) {                          \
        fault_sweep::Check(GetParam());                                                              \
    }                                                                                                \
    INSTANTIATE_TEST_SUITE_P(Sweeps, FaultSweepTest, testing::ValuesIn(fault_sweep::Cases(program)), \
                             fault_sweep::CaseName)
