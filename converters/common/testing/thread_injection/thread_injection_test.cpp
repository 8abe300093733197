// The thread-injection library on a probe program whose thread starts the tests know: it counts every
// start, fails the n-th once or from then on with EAGAIN, tells the starts it failed from those the
// machine refused, and says so as the process ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "converters/common/testing/child_run.h"
#include "converters/common/testing/thread_injection/thread_injection_run.h"
#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

using thread_injection::Report;
using thread_injection::Settings;

struct Probed {
    child_run::Outcome outcome;
    Report report;
};

class ThreadInjectionTest : public testing::Test {
  protected:
    // The probe under the library with `settings`; with `moreProcesses`, run as "nobody", who may have
    // that many tasks more than it has.
    Probed Probe(const std::vector<std::string>& steps, Settings settings = {}, int64_t moreProcesses = -1) {
        settings.report = scratch_.path() / "report";  // where "nobody" may write it
        fs::remove(settings.report);
        const child_run::Run run{
            .program = Copied(QX_PRELOAD_PROBE),
            .args = steps,
            .folder = scratch_.path(),
            .io = scratch_.path() / "io",
            .moreProcesses = moreProcesses,
            .asNobody = moreProcesses >= 0,
            .timeLimit = std::chrono::seconds(60),
            .environment = thread_injection::Environment(Copied(QX_PRELOAD_LIBRARY), settings)};
        Probed probed{child_run::RunChild(run), {}};
        EXPECT_EQ(probed.outcome.status, 0) << child_run::Ending(probed.outcome) << probed.outcome.err;
        probed.report = thread_injection::ReadReport(settings.report);
        EXPECT_TRUE(probed.report.written);
        return probed;
    }

    // A copy that "nobody" may read, outside the build tree.
    std::string Copied(const fs::path& file) const {
        const fs::path copy = scratch_.path() / file.filename();
        if (!fs::exists(copy)) fs::copy_file(file, copy);
        return copy.string();
    }

    void SetUp() override {
        using fs::perms;
        fs::permissions(scratch_.path(), perms::owner_all | perms::group_read | perms::group_exec |
                                             perms::others_read | perms::others_exec | perms::others_write);
    }

    qx_testing::ScratchFolder scratch_{"qx_thread_injection"};
};

TEST_F(ThreadInjectionTest, FailsTheNthStartOnceOrFromThenOn) {
    const struct {
        Settings settings;
        std::string out;
        uint64_t failed;
    } rows[] = {
        {{}, "threads 4: ok,ok,ok,ok\n", 0},
        {{.call = 1}, "threads 4: EAGAIN,ok,ok,ok\n", 1},
        {{.call = 3}, "threads 4: ok,ok,EAGAIN,ok\n", 1},
        {{.call = 3, .lasting = true}, "threads 4: ok,ok,EAGAIN,EAGAIN\n", 2},
        {{.call = 5, .lasting = true}, "threads 4: ok,ok,ok,ok\n", 0},  // past the last start: none fails
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.out);
        const Probed p = Probe({"threads", "4"}, row.settings);
        EXPECT_EQ(p.outcome.out, row.out);
        EXPECT_EQ(p.report.calls, 4u);
        EXPECT_EQ(p.report.failed, row.failed);
        EXPECT_EQ(p.report.refused, 0u);
    }
}

// The scheduler's workers start on threads of its own: those starts are counted, and failed, too.
TEST_F(ThreadInjectionTest, CountsTheStartsOfTheSchedulersWorkers) {
    const Probed clean = Probe({"scheduler", "3"});
    EXPECT_EQ(clean.outcome.out, "scheduler 3: 3 ran\n");
    EXPECT_GE(clean.report.calls, 1u);
    EXPECT_LE(clean.report.calls, 2u);
}

// A start the machine refuses (the user's processes used up) is told apart from one the library failed.
TEST_F(ThreadInjectionTest, CountsTheStartsTheMachineRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "a process limit binds only a user that is not the superuser";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "LeakSanitizer's own thread, as the probe ends, is refused under the process limit";
#endif
    const Probed p = Probe({"threads", "3"}, {}, /*moreProcesses=*/1);
    EXPECT_EQ(p.outcome.out, "threads 3: EAGAIN,EAGAIN,EAGAIN\n");
    EXPECT_EQ(p.report.calls, 3u);
    EXPECT_EQ(p.report.failed, 0u);
    EXPECT_EQ(p.report.refused, 3u);
}

}  // namespace
