// The fault-injection library on a probe program whose calls the tests know: it counts the calls of the
// run's files and no others, fails the n-th of the chosen families as it is told, and says so as the
// process ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/testing/child_run.h"
#include "converters/common/testing/fault_injection_run.h"
#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

using fault_injection::Report;
using fault_injection::Settings;

struct Probed {
    child_run::Outcome outcome;
    Report report;
    std::vector<fault_injection::TracedCall> trace;
};

class FaultInjectionTest : public testing::Test {
  protected:
    // The probe's steps in `folder` (by default the scratch folder's), under the library with `settings`
    // (its report and trace set here).
    Probed Probe(const std::vector<std::string>& steps, Settings settings = {}, fs::path folder = {}) {
        settings.report = scratch_.path() / "io" / "report";
        settings.trace = scratch_.path() / "io" / "trace";
        fs::remove(settings.report);
        fs::remove(settings.trace);
        const child_run::Run run{.program = QX_PRELOAD_PROBE,
                                 .args = steps,
                                 .folder = folder.empty() ? work() : folder,
                                 .io = scratch_.path() / "io",
                                 .timeLimit = std::chrono::seconds(60),
                                 .environment = fault_injection::Environment(QX_PRELOAD_LIBRARY, settings)};
        Probed probed{child_run::RunChild(run), {}, {}};
        EXPECT_EQ(probed.outcome.status, 0) << child_run::Ending(probed.outcome) << probed.outcome.err;
        probed.report = fault_injection::ReadReport(settings.report);
        probed.trace = fault_injection::ReadTrace(settings.trace);
        EXPECT_TRUE(probed.report.written);
        return probed;
    }

    fs::path work() const { return scratch_.path() / "work"; }
    void SetUp() override {
        fs::create_directories(work());
        qx_testing::WriteBytes(work() / "in", std::string(8192, 'x'));
    }

    qx_testing::ScratchFolder scratch_{"qx_fault"};
};

TEST_F(FaultInjectionTest, CountsTheCallsOnTheRunsFilesAndNoOthers) {
    const Probed p = Probe({"copy in out", "system"});
    EXPECT_EQ(p.outcome.out, "copy in out: 8192 3 2\nsystem: done\n");
    // Two opens, 3 reads (the last meets the end), 2 writes and two closes; the files under /proc, /dev,
    // /etc and /usr, and the console, are not the run's.
    EXPECT_EQ(p.report.calls, 9u);
    EXPECT_EQ(p.report.families,
              (std::map<std::string, uint64_t>{{"close", 2}, {"open", 2}, {"read", 3}, {"write", 2}}));
    EXPECT_FALSE(p.report.failed.has_value());
    ASSERT_EQ(p.trace.size(), 9u);
    EXPECT_EQ(p.trace[0].family, "open");
    EXPECT_EQ(p.trace[0].path, work() / "in");  // named relative to the current folder, reported whole
    EXPECT_EQ(p.trace[2].family, "read");
    EXPECT_EQ(p.trace[2].path, work() / "in");  // a descriptor's file
    EXPECT_EQ(p.trace[3].family, "write");
    EXPECT_EQ(p.trace[3].path, work() / "out");
    EXPECT_EQ(qx_testing::ReadBytes(work() / "out"), std::string(8192, 'x'));
}

TEST_F(FaultInjectionTest, FailsTheNthCallWithTheErrorGiven) {
    const struct {
        uint64_t call;
        std::string kind;
        std::string out;
        std::string family;
        std::string file;
    } rows[] = {
        {1, "EIO", "copy in out: open EIO\n", "open", "in"},
        {3, "EIO", "copy in out: read EIO\n", "read", "in"},
        {4, "ENOSPC", "copy in out: write ENOSPC\n", "write", "out"},
        {6, "EFBIG", "copy in out: write EFBIG\n", "write", "out"},
        {9, "EIO", "copy in out: close EIO\n", "close", "out"},
        {10, "EIO", "copy in out: 8192 3 2\n", "", ""},  // past the last call: none fails
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        const Probed p = Probe({"copy in out"}, {.call = row.call, .kind = row.kind});
        EXPECT_EQ(p.outcome.out, row.out);
        ASSERT_EQ(p.report.failed.has_value(), !row.family.empty());
        if (!row.family.empty()) {
            EXPECT_EQ(p.report.failed->number, row.call);
            EXPECT_EQ(p.report.failed->family, row.family);
            EXPECT_EQ(p.report.failed->how, row.kind);
            EXPECT_EQ(p.report.failed->path, work() / row.file);
        }
    }
}

TEST_F(FaultInjectionTest, CountsOnlyTheFamiliesChosen) {
    const Probed p = Probe({"pcopy in out"}, {.call = 2, .families = {"pread", "pwrite"}});
    // pread, pwrite, pread: the second counted call is the first write.
    EXPECT_EQ(p.outcome.out, "pcopy in out: write EIO\n");
    EXPECT_EQ(p.report.calls, 2u);
    EXPECT_EQ(p.report.failed->family, "pwrite");
}

TEST_F(FaultInjectionTest, AShortCountDoesHalfTheCallAndTheCallerGoesOn) {
    for (const uint64_t call : {2, 3, 4}) {
        const Probed p =
            Probe({"copy in out"}, {.call = call, .families = {"read", "write"}, .kind = "short"});
        EXPECT_EQ(p.report.failed->how, "short") << call;
        EXPECT_EQ(qx_testing::ReadBytes(work() / "out"), std::string(8192, 'x')) << call;
    }
    // A read of 4096 bytes that takes 2048 is one read more; a write of 4096 that takes 2048, one write.
    EXPECT_EQ(Probe({"copy in out"}, {.call = 1, .families = {"read"}, .kind = "short"}).outcome.out,
              "copy in out: 8192 4 3\n");
    EXPECT_EQ(Probe({"copy in out"}, {.call = 1, .families = {"write"}, .kind = "short"}).outcome.out,
              "copy in out: 8192 3 3\n");
    // A call of another family is left as it is.
    const Probed open = Probe({"copy in out"}, {.call = 1, .kind = "short"});
    EXPECT_EQ(open.outcome.out, "copy in out: 8192 3 2\n");
    EXPECT_EQ(open.report.failed->how, "untouched");
}

TEST_F(FaultInjectionTest, ALastingErrorFailsEveryLaterCallOnTheFile) {
    qx_testing::WriteBytes(work() / "other", "0123456789");
    const Probed once = Probe({"readeach in 4"}, {.call = 2, .families = {"pread"}});
    EXPECT_EQ(once.outcome.out, "readeach in 4: 10,EIO,10,10\n");
    const Probed lasting =
        Probe({"readeach in 4", "readeach other 2"}, {.call = 2, .families = {"pread"}, .lasting = true});
    EXPECT_EQ(lasting.outcome.out, "readeach in 4: 10,EIO,EIO,EIO\nreadeach other 2: 10,10\n");
}

TEST_F(FaultInjectionTest, FailsEachFamilyOfTheRun) {
    const struct {
        std::string step;
        std::string family;
        uint64_t call;
        std::string out;
    } rows[] = {
        {"fopen f", "fopen", 1, "fopen EIO"},    {"fopen f", "fclose", 1, "fclose EIO"},
        {"fstat f", "fstat", 1, "EIO"},          {"ftruncate f", "ftruncate", 1, "EIO"},
        {"flock f", "flock", 1, "EIO"},          {"fallocate f", "fallocate", 1, "EIO"},
        {"unlink in", "unlink", 1, "EIO"},       {"remove in", "unlink", 1, "EIO"},
        {"rename in moved", "rename", 1, "EIO"}, {"close f", "close", 1, "EIO released"},
        {"stat in", "stat", 1, "EIO"},           {"lstat in", "lstat", 1, "EIO"},
        {"fstatat in", "fstatat", 1, "EIO"},     {"fstatatfd in", "fstatat", 1, "EIO"},
        {"statx in", "statx", 1, "EIO"},         {"fcntl f", "fcntl", 1, "EIO"},
        {"fcntl f", "fcntl", 2, "EIO"},          {"fcntl f", "fcntl", 4, "EIO"},
    };
    for (const auto& row : rows) {
        const Probed p = Probe({row.step}, {.call = row.call, .families = {row.family}});
        EXPECT_EQ(p.outcome.out, row.step + ": " + row.out + "\n");
        ASSERT_TRUE(p.report.failed.has_value()) << row.step;
        EXPECT_EQ(p.report.failed->family, row.family);
        EXPECT_TRUE(fs::exists(work() / "in")) << row.step << ": a call that fails does nothing";
    }
}

// Counted, they still reach the C library with every argument: the status filled in, the flag set, the
// lock taken.
TEST_F(FaultInjectionTest, HandsTheStatusAndDescriptorCallsOnAsTheyCame) {
    const Probed p = Probe({"stat in", "lstat in", "fstatat in", "statx in", "fstatatfd in", "fcntl f"});
    EXPECT_EQ(p.outcome.out,
              "stat in: 8192\nlstat in: 8192\nfstatat in: 8192\nstatx in: 8192\nfstatatfd in: ok\n"
              "fcntl f: ok\n");
    EXPECT_EQ(p.report.families, (std::map<std::string, uint64_t>{{"close", 2},
                                                                  {"fcntl", 4},
                                                                  {"fstatat", 2},
                                                                  {"lstat", 1},
                                                                  {"open", 2},
                                                                  {"stat", 1},
                                                                  {"statx", 1}}));
    EXPECT_EQ(p.trace[6].path, work() / "in");  // fstatat of a descriptor: its file
}

// The run's files are told by the folder it starts in, wherever that is, and by the paths named: a
// folder under /dev, which holds the machine's files too, is counted as any other; a file beside the
// folder is not, unless named.
TEST_F(FaultInjectionTest, CountsTheFilesUnderTheFolderTheRunStartsInAndThoseNamed) {
    const fs::path beside = scratch_.path() / "beside";
    fs::create_directories(beside);
    qx_testing::WriteBytes(beside / "in", std::string(8192, 'x'));
    const std::string copy = "copy " + (beside / "in").string() + " out";
    // Only the writing half: the open, two writes and the close of "out".
    EXPECT_EQ(Probe({copy}).report.calls, 4u);
    EXPECT_EQ(Probe({copy}, {.paths = {beside}}).report.calls, 9u);
    EXPECT_EQ(Probe({copy}, {.paths = {beside / "in"}}).report.calls, 9u);
    EXPECT_EQ(Probe({copy}, {.paths = {scratch_.path() / "besides"}}).report.calls, 4u);

    if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
    const qx_testing::ScratchFolder shm("/dev/shm/qx_fault");  // an absolute prefix puts it there
    qx_testing::WriteBytes(shm.path() / "in", std::string(8192, 'x'));
    const Probed p = Probe({"copy in out", "system"}, {}, shm.path());
    EXPECT_EQ(p.report.calls, 9u);
    ASSERT_FALSE(p.trace.empty());
    EXPECT_EQ(p.trace[0].path, shm.path() / "in");
}

TEST_F(FaultInjectionTest, NamesARemovedFileByTheNameItHad) {
    const Probed p = Probe({"readremoved in"}, {.call = 1, .families = {"read"}});
    EXPECT_EQ(p.outcome.out, "readremoved in: EIO\n");
    EXPECT_EQ(p.report.failed->path, work() / "in");
}

TEST_F(FaultInjectionTest, CountsEveryCallOfThreadsSideBySideOnce) {
    const Probed p = Probe({"threads in 8 2000"}, {.call = 7777, .families = {"pread"}});
    EXPECT_EQ(p.outcome.out, "threads in 8 2000: 1 failed\n");
    EXPECT_EQ(p.report.calls, 16000u);
    EXPECT_EQ(p.report.failed->number, 7777u);
}

}  // namespace
