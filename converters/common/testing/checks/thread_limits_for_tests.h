#pragma once
// Tests only: threads the machine refuses, whenever a conversion asks for one. A converter's built
// program, on its bundled sample and on a source of three groups, held to one CPU and free:
//
//   - the thread sweep: under the thread-injection library (thread_injection/), a clean run counts the
//     threads the run asks for and gives the reference; then each run refuses one of them, the n-th (from
//     the first to one past the last), once or from then on;
//   - a neighbour of the same user ("nobody", with a low process limit) that takes every process the
//     user may have and keeps taking those that come free, while the program converts again and again
//     under the same limit (as the superuser only: a limit binds no other user).
//
// Every run either exits 0 with the clean run's destination, byte for byte, and its console, or exits 1
// with a message on the standard error and without the closing line: never by a signal, never at its
// time limit. Held to one CPU a run asks for no thread at all.
//
//   QX_SHARED_THREAD_LIMIT_TESTS(kProgram);   // kProgram: the fault sweep's fault_sweep::Program

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "converters/common/testing/checks/fault_sweep_for_tests.h"

namespace thread_limits {

using fault_sweep::Mode;
using fault_sweep::Program;
using fault_sweep::Source;

struct Case {
    const Program* program = nullptr;
    Source source = Source::Sample;
    Mode mode = Mode::OneCpu;
    bool lasting = false;  // every thread after the refused one is refused too
};

std::vector<Case> Cases(const Program& program);

std::string CaseName(const testing::TestParamInfo<Case>& info);

void PrintTo(const Case& c, std::ostream* out);

void CheckSweep(const Case& c);

void CheckNeighbour(const Program& program);

}  // namespace thread_limits

#define QX_SHARED_THREAD_LIMIT_TESTS(program)                                                           \
    class ThreadSweepTest : public testing::TestWithParam<thread_limits::Case> {};                      \
    TEST_P(ThreadSweepTest, ARefusedThreadIsAReportedFailureOrChangesNothing) {                         \
        thread_limits::CheckSweep(GetParam());                                                          \
    }                                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Sweeps, ThreadSweepTest, testing::ValuesIn(thread_limits::Cases(program)), \
                             thread_limits::CaseName);                                                  \
    TEST(ProcessLimitTest, ANeighbourTakingEveryProcessIsAReportedFailureOrChangesNothing) {            \
        thread_limits::CheckNeighbour(program);                                                         \
    }                                                                                                   \
    static_assert(true)
