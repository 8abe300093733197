#include "converters/common/files/work_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "converters/common/files/line_writer.h"
#include "platform/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

// A work file is given a new file in its place: whatever else the old name led to keeps its bytes, and
// nothing that stood there (a link, a FIFO nobody reads) is written through or waited on.
TEST(WorkFilesTest, EmptyingAndRewritingPutANewFileInPlace) {
    ScratchDirectory dir;
    const struct {
        const char* how;
        void (*rewrite)(const std::string& name);
    } cases[] = {
        {"emptied", [](const std::string& name) { ASSERT_TRUE(EmptyWorkFile(name)); }},
        {"written anew",
         [](const std::string& name) {
             LineWriter out;
             ASSERT_TRUE(out.Open(name, LineWriter::Mode::Replace));
             out.WriteLine("new");
             ASSERT_TRUE(out.Close());
         }},
    };
    const struct {
        const char* what;
        void (*plant)();
    } standing[] = {
        {"hard link", [] { fs::create_hard_link("kept", "temp_work"); }},
        {"symbolic link", [] { fs::create_symlink("kept", "temp_work"); }},
        {"dangling link", [] { fs::create_symlink("missing", "temp_work"); }},
        {"FIFO", [] { ASSERT_EQ(::mkfifo("temp_work", 0666), 0); }},
    };
    for (const auto& c : cases) {
        for (const auto& stands : standing) {
            ScratchDirectory::Write("kept", "operator data");
            fs::remove("temp_work");
            stands.plant();
            c.rewrite("temp_work");
            SCOPED_TRACE(std::string(c.how) + ", " + stands.what);
            EXPECT_EQ(ScratchDirectory::Read("kept"), "operator data");
            EXPECT_FALSE(fs::exists("missing"));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("temp_work")));
            EXPECT_EQ(ScratchDirectory::Read("temp_work"), std::string(c.how) == "emptied" ? "" : "new\r\n");
        }
    }
    // A missing work file is simply created.
    fs::remove("temp_work");
    EXPECT_TRUE(EmptyWorkFile("temp_work"));
    EXPECT_TRUE(fs::is_regular_file("temp_work"));
    EXPECT_EQ(fs::file_size("temp_work"), 0u);
}

// In a folder that others may write with the sticky bit (as /tmp), another user's file at a work file's
// name cannot be removed by the run: the name is refused, before and when the file is made, and the
// other's file and what its link leads to stay as they are. The run's own leftovers there are replaced.
TEST(WorkFilesTest, AnotherUsersFileInAStickyFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to plant another user's files and run as a third";
    char pattern[] = "/tmp/qx_sticky_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder(pattern);
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    constexpr uid_t kNeighbour = 4242;
    constexpr uid_t kRunner = child_run::kNobody;
    qx_testing::WriteBytes(folder / "victim", "operator data");
    const auto plant = [&](const char* name, bool fifo, uid_t owner) {
        const fs::path at = folder / name;
        if (fifo) {
            ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0);
        } else {
            fs::create_symlink(folder / "victim", at);
        }
        ASSERT_EQ(::lchown(at.c_str(), owner, owner), 0);
    };
    plant("temp_link", false, kNeighbour);
    plant("temp_fifo", true, kNeighbour);
    plant("temp_own", false, kRunner);
    // What the runner's calls gave: 1 refused, 2 made, 3 anything else.
    const qx_testing::ScratchFolder io("qx_sticky_io");
    const auto asRunner = [&](const char* name, bool claim) {
        const child_run::Entry entry{.prepare = [name, claim](const std::vector<std::string>&,
                                                              const std::function<void()>&) {
            return child_run::Entry::Run([name, claim] {
                try {
                    if (claim) {
                        ClaimWorkFileName(name);
                        return 2;
                    }
                    return EmptyWorkFile(name) ? 2 : 3;
                } catch (const WorkFileError& e) {
                    const std::string expected =
                        std::string(name) +
                        ": the work file cannot be made: a file the run may not remove stands at its name";
                    return e.what() == expected ? 1 : 3;
                }
            });
        }};
        const child_run::Outcome run =
            child_run::RunChild({.entry = entry, .folder = folder, .io = io.path(), .asNobody = true});
        return run.finished && !run.signaled ? run.status : 4;
    };
    for (const bool claim : {true, false}) {
        SCOPED_TRACE(claim ? "claimed" : "made");
        EXPECT_EQ(asRunner("temp_link", claim), 1);
        EXPECT_EQ(asRunner("temp_fifo", claim), 1);
        EXPECT_EQ(asRunner("temp_missing", claim), 2);
    }
    EXPECT_EQ(asRunner("temp_own", false), 2);
    EXPECT_EQ(qx_testing::ReadBytes(folder / "victim"), "operator data");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "temp_link")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "temp_fifo")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "temp_own")));
    fs::remove_all(folder);
}

}  // namespace
