/*
 * Makes a converter's read of its source fail partway and checks that the run ends with an error.
 * A clean run under the fault library first leaves a trace of its reads; the call numbers found
 * there for src.txt then choose which call fails in the later runs. The clean run must therefore
 * come first and succeed.
 */
#include "converters/common/testing/checks/read_failure_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/fault_injection_run.h"
#include "platform/testing/files/test_files.h"

namespace read_failure {

namespace {

namespace fs = std::filesystem;

// The tracing run and the failing runs are given the same families, since call numbers are carried
// from one to the other.
const std::vector<std::string> kReads = {"read", "pread"};

// The program on `source` in a folder of its own under the fault library.
child_run::Outcome RunOn(const char* binary, const fs::path& folder, const std::string& source,
                         fault_injection::Settings settings, bool oneCpu) {
    const fs::path work = folder / "work";
    // Emptied before each run, so that an out.xml from an earlier one is not there. The trace lies
    // outside work/ and is not removed.
    fs::remove_all(work);
    fs::create_directories(work);
    fs::create_directories(folder / "io");
    qx_testing::WriteBytes(work / "src.txt", source);
    child_run::Run run{.program = binary,
                       .args = {"src.txt", "out.xml"},
                       .folder = work,
                       .io = folder / "io",
                       .environment = fault_injection::Environment(QX_FAULT_INJECTION_LIBRARY, settings)};
    if (oneCpu) run.cpus = child_run::OneCpu();
    return child_run::RunChild(run);
}

}  // namespace

void CheckAFailedReadEndsTheRun(const char* binary, const char* sample, const char* closing) {
    const qx_testing::ScratchFolder folder("qx_read_failure");
    // Many groups, each read in several pieces of the source.
    const std::string source = source_change::RepeatedBody(qx_testing::ReadBytes(sample), 60);
    const fs::path trace = folder.path() / "trace";
    const child_run::Outcome clean =
        RunOn(binary, folder.path(), source, {.families = kReads, .trace = trace}, true);
    ASSERT_EQ(clean.status, 0) << child_run::Ending(clean);
    // The reads of the source: the scan's first, then the body's as the groups read it, tagged again.
    std::vector<uint64_t> reads;
    // The call's own number is kept, not its place among the source's reads, because the trace may
    // hold reads of other files.
    for (const fault_injection::TracedCall& call : fault_injection::ReadTrace(trace))
        if (call.path.filename() == "src.txt") reads.push_back(call.number);
    // With fewer reads the positions below would mean little, and with fewer than two the unsigned
    // size() - 2 would wrap around.
    ASSERT_GE(reads.size(), 8u);
    for (const bool oneCpu : {true, false}) {
        // Positions count from 0: of 40 reads, 30 and 38 are failed, the second being the last but
        // one. With 8 reads both are 6.
        for (const size_t at : {reads.size() * 3 / 4, reads.size() - 2}) {
            SCOPED_TRACE(std::string(oneCpu ? "one CPU" : "free") + ", read " + std::to_string(at) + " of " +
                         std::to_string(reads.size()));
            const child_run::Outcome run =
                RunOn(binary, folder.path(), source, {.call = reads[at], .families = kReads}, oneCpu);
            EXPECT_EQ(run.status, 1) << child_run::Ending(run);
            EXPECT_NE(run.err.find("src.txt: the source could not be read"), std::string::npos) << run.err;
            EXPECT_EQ(run.out.find(closing), std::string::npos) << run.out;
        }
    }
}

}  // namespace read_failure
