#include "converters/common/files/work_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "converters/common/files/line_writer.h"
#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

// A work file is given a new file in its place: whatever else the old name led to keeps its bytes.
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
    for (const auto& c : cases) {
        for (const bool symbolic : {false, true}) {
            ScratchDirectory::Write("kept", "operator data");
            fs::remove("temp_work");
            if (symbolic)
                fs::create_symlink("kept", "temp_work");
            else
                fs::create_hard_link("kept", "temp_work");
            c.rewrite("temp_work");
            SCOPED_TRACE(std::string(c.how) + (symbolic ? ", symbolic link" : ", hard link"));
            EXPECT_EQ(ScratchDirectory::Read("kept"), "operator data");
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

// A path leads to a name when a write through it would land on that name: directly, through a chain of
// links whose targets count from each link's folder, and whether the last target exists or not.
TEST(WorkFilesTest, APathLeadsToANameThroughLinks) {
    ScratchDirectory dir;
    fs::create_directory("sub");
    fs::create_directory("other");
    fs::create_symlink("temp_work", "direct");                 // dangling
    fs::create_symlink("../temp_work", "sub/up");              // relative to its own folder
    fs::create_symlink("sub/up", "chain");                     // a chain, dangling at its end
    fs::create_symlink(dir.path() / "temp_work", "absolute");  // an absolute target
    fs::create_symlink("sub", "folder");                       // a linked folder on the way
    fs::create_symlink("temp_work", "other/temp_work_here");   // the same name in another folder
    fs::create_symlink("loop_b", "loop_a");
    fs::create_symlink("loop_a", "loop_b");
    const struct {
        const char* path;
        bool leads;
    } cases[] = {
        {"temp_work", true}, {"./temp_work", true},    {"sub/../temp_work", true},
        {"direct", true},    {"sub/up", true},         {"chain", true},
        {"absolute", true},  {"folder/up", true},      {"other/temp_work_here", false},
        {"loop_a", false},   {"sub/temp_work", false}, {"missing/temp_work", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadsTo(c.path, "temp_work"), c.leads) << c.path;
    }
    // Once the last target exists, the chain still leads to it.
    ScratchDirectory::Write("temp_work", "x");
    EXPECT_TRUE(LeadsTo("chain", "temp_work"));
}

}  // namespace
