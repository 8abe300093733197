// The room a run needs is what it holds at once, never a measure of its whole source: a large source of
// small units takes its workers under a limit of less than twice its free peak, and one large unit, for
// which the threads' room is too small, leaves the run on its own thread, where it converts as the run
// held to one CPU does (room_for_tests.h). The room is reckoned on the shared road: one converter runs
// these.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "converters/common/testing/checks/room_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

// What the benchmark generator writes in its small workload (units of 5 to 10 records) for `units`.
std::string SmallUnits(int32_t units) {
    const qx_testing::ScratchFolder scratch;
    const fs::path source = scratch.path() / "small.txt";
    const child_run::Outcome made =
        child_run::RunChild({.program = QX_GEN_BIN,
                             .args = {"--small", std::to_string(units), source.string()},
                             .folder = scratch.path(),
                             .io = scratch.path() / "io"});
    EXPECT_EQ(made.status, 0) << child_run::Ending(made) << made.err;
    return fs::exists(source) ? qx_testing::ReadBytes(source) : std::string();
}

// A source of 22 MB, which peaks on four threads at about 51 MB of address space and 45 MB of data, and
// takes every worker from about 68 MB of data and 76 MB of address space, a group held in memory too.
TEST(PadronRoom, ALargeSourceOfSmallUnitsTakesItsWorkersUnderALimitAboveItsFreePeak) {
    room::CheckTakesItsWorkers(QX_PADRON_BIN, SmallUnits(3000), uint64_t{80} << 20);
}

// One property of 2,000 holders (2 MB), which converts on one CPU from about 35 MB of data and 41 MB of
// address space, and for which a worker would need over 100 MB more.
TEST(PadronRoom, ASingleLargeUnitLeavesTheRunOnItsOwnThreadAndItConverts) {
    const std::string sample = qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/padron.txt");
    std::vector<std::string> lines;
    for (size_t at = 0; at < sample.size();) {
        const size_t end = sample.find("\r\n", at);
        lines.push_back(sample.substr(at, end - at));
        at = end == std::string::npos ? sample.size() : end + 2;
    }
    std::string holder;
    for (const std::string& line : lines)
        if (holder.empty() && line.starts_with("54")) holder = line;
    std::string source = lines.front() + "\r\n" + lines[1] + "\r\n";
    for (int holders = 0; holders < 2000; ++holders) source += holder + "\r\n";
    source += lines.back() + "\r\n";
    room::CheckRunsOnItsOwnThread(QX_PADRON_BIN, source, uint64_t{56} << 20);
}

}  // namespace
