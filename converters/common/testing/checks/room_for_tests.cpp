/*
 * Runs a converter's program as a child process on a given source, with or without a memory limit,
 * and compares how it ended, how many threads it asked for and the bytes it wrote. One helper does
 * a single run in a scratch folder of its own and hands back those three results. The two checks
 * differ in their reference: one takes a run without a limit, the other a run held to one CPU
 * under the same limit.
 */
#include "converters/common/testing/checks/room_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/thread_injection/thread_injection_run.h"
#include "platform/testing/files/test_files.h"

namespace room {

namespace {

namespace fs = std::filesystem;

// One limit at a time, so that a failure names the limit that caused it.
enum class Limit { None, AddressSpace, DataSegment };

const char* NameOf(Limit limit) {
    return limit == Limit::AddressSpace  ? "address space"
           : limit == Limit::DataSegment ? "data segment"
                                         : "none";
}

struct Ran {
    child_run::Outcome outcome;
    uint64_t threads = 0;  // the threads the run asked for
    // Empty where the run left no regular file, which keeps a missing destination apart from an
    // empty one.
    std::optional<std::string> destination;
};

// Does not judge how the run ended, which is left to the callers; `limitBytes` is not used with
// Limit::None.
Ran RunOnce(const std::string& program, const std::string& source, Limit limit, uint64_t limitBytes,
            bool oneCpu) {
    const qx_testing::ScratchFolder scratch;
    const fs::path work = scratch.path() / "work";
    fs::create_directories(work);
    qx_testing::WriteBytes(work / "src.txt", source);
    // The report and the console files stay outside the work folder, where the run finds only its
    // source.
    const fs::path report = scratch.path() / "report";
    child_run::Run run{
        .program = program,
        .args = {"src.txt", "out.xml"},
        .folder = work,
        .io = scratch.path() / "io",
        .environment = thread_injection::Environment(QX_THREAD_INJECTION_LIBRARY, {.report = report})};
    if (limit == Limit::AddressSpace) run.addressSpace = limitBytes;
    if (limit == Limit::DataSegment) run.dataSegment = limitBytes;
    if (oneCpu) run.cpus = child_run::OneCpu();
    Ran ran{child_run::RunChild(run), 0, std::nullopt};
    const thread_injection::Report counted = thread_injection::ReadReport(report);
    // A run that wrote no report has no count to trust, and CheckRunsOnItsOwnThread looks for
    // exactly 0 threads.
    EXPECT_TRUE(counted.written) << "the run did not report its threads";
    ran.threads = counted.calls;
    if (fs::is_regular_file(work / "out.xml")) ran.destination = qx_testing::ReadBytes(work / "out.xml");
    return ran;
}

}  // namespace

void CheckTakesItsWorkers(const std::string& program, const std::string& source, uint64_t limitBytes) {
    if (bad_input::kSanitizer) GTEST_SKIP() << "not under a sanitizer";
    const Ran free = RunOnce(program, source, Limit::None, 0, false);
    // The reference has to convert first: without its bytes and its count the comparisons below
    // would mean nothing.
    ASSERT_EQ(free.outcome.status, 0) << child_run::Ending(free.outcome) << free.outcome.err;
    for (const Limit limit : {Limit::AddressSpace, Limit::DataSegment}) {
        const Ran limited = RunOnce(program, source, limit, limitBytes, false);
        EXPECT_EQ(limited.outcome.status, 0)
            << NameOf(limit) << ": " << child_run::Ending(limited.outcome) << limited.outcome.err;
        // The count must be equal, not merely above zero: if the free run asks for 3 threads, a
        // limited run that asks for 2 fails.
        EXPECT_EQ(limited.threads, free.threads) << NameOf(limit) << ": not the threads the free run takes";
        // Compared inside EXPECT_TRUE, so that a difference does not print both destinations in
        // full.
        EXPECT_TRUE(limited.destination == free.destination) << NameOf(limit) << ": not the free run's bytes";
    }
}

void CheckRunsOnItsOwnThread(const std::string& program, const std::string& source, uint64_t limitBytes) {
    if (bad_input::kSanitizer) GTEST_SKIP() << "not under a sanitizer";
    for (const Limit limit : {Limit::AddressSpace, Limit::DataSegment}) {
        // Shows first that the source converts at all within the limit, so that a failure of the
        // free run after it comes from the CPUs it may use and not from the limit alone.
        const Ran oneCpu = RunOnce(program, source, limit, limitBytes, true);
        ASSERT_EQ(oneCpu.outcome.status, 0)
            << NameOf(limit) << ", one CPU: " << child_run::Ending(oneCpu.outcome) << oneCpu.outcome.err;
        const Ran free = RunOnce(program, source, limit, limitBytes, false);
        EXPECT_EQ(free.outcome.status, 0)
            << NameOf(limit) << ", free: " << child_run::Ending(free.outcome) << free.outcome.err;
        EXPECT_EQ(free.threads, 0u) << NameOf(limit) << ": the free run asked for threads";
        EXPECT_TRUE(free.destination == oneCpu.destination) << NameOf(limit) << ": not the one CPU's bytes";
    }
}

}  // namespace room
