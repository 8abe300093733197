#pragma once
// Tests only: a want of memory at every allocation a conversion makes. A converter's built program runs
// under the allocation-injection library (alloc_injection_run.h) on a source: a clean run first counts
// the allocations of the program's own code and gives the reference; then each run refuses one of them,
// the n-th, once or from then on, and must either
//
//   - exit 0 with the clean run's destination, byte for byte, and its console, or
//   - exit 1 with one memory message on its standard error and nothing else there ("Exceptionstd:
//     std::bad_alloc", "Error: Not enough memory." where a text's buffer was refused, or "COM-Error from
//     :" and an empty line where a document could not be made), its standard output the clean run's as
//     far as it went, without the closing line,
//
// never by a signal or at its time limit.
//
// Each converter's program runs its bundled sample and a source of three groups (the sample's body
// repeated), held to one CPU and free.
//
//   QX_SHARED_ALLOC_SWEEP_TESTS(kProgram);
//
//   QX_ALLOC_SWEEP=every      every allocation of the clean run refused in turn (see Chosen in the .cpp)
//   QX_ALLOC_SWEEP_LIST=1     a line for each run: the allocation, how it ended

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace alloc_sweep {

// A converter's built program and its bundled sample.
struct Program {
    const char* binary;
    const char* sample;
    const char* closing;   // e.g. "Finalizado OK"
    const char* unitType;  // the record type that opens a unit, e.g. "41": the groups' source counts it
};

enum class Source {
    Sample,  // the bundled sample, one group
    Groups,  // the sample's body repeated into three groups of up to 100 units
};

enum class Mode { OneCpu, Free };

enum class Refusal {
    Once,     // the n-th allocation alone
    Lasting,  // the n-th and every one after it
};

struct Case {
    const Program* program = nullptr;
    Source source = Source::Sample;
    Mode mode = Mode::OneCpu;
    Refusal refusal = Refusal::Once;
};

std::vector<Case> Cases(const Program& program);

std::string CaseName(const testing::TestParamInfo<Case>& info);

void PrintTo(const Case& c, std::ostream* out);

void Check(const Case& c);

}  // namespace alloc_sweep

#define QX_SHARED_ALLOC_SWEEP_TESTS(program)                                                         \
    class AllocSweepTest : public testing::TestWithParam<alloc_sweep::Case> {};                      \
    TEST_P(AllocSweepTest, ARefusedAllocationIsTheMemoryMessageOrChangesNothing) {                   \
        alloc_sweep::Check(GetParam());                                                              \
    }                                                                                                \
    INSTANTIATE_TEST_SUITE_P(Sweeps, AllocSweepTest, testing::ValuesIn(alloc_sweep::Cases(program)), \
                             alloc_sweep::CaseName)
