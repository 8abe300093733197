#include "converters/common/files/source_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "converters/common/files/line_reader.h"
#include "platform/testing/files/test_files.h"

namespace {

std::string ErrorOf(const std::string& path) {
    try {
        SourceFile source(path);
        return "";
    } catch (const SourceFileError& e) {
        return e.what();
    }
}

}  // namespace

// A FIFO without a writer, a socket and a device are refused at the one open, which never waits; a
// missing source and a folder are left to the first-line check, without descriptor.
TEST(SourceFileTest, OnlyARegularFileIsOpened) {
    ScratchDirectory dir;
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    EXPECT_EQ(ErrorOf("fifo"), "fifo: the source is not a regular file");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "sock");
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(ErrorOf("sock"), "sock: the source is not a regular file");
    ::close(sock);
    EXPECT_EQ(ErrorOf("/dev/null"), "/dev/null: the source is not a regular file");

    std::filesystem::create_directory("folder");
    for (const char* path : {"missing", "folder"}) {
        SourceFile source(path);
        EXPECT_FALSE(source.IsOpen()) << path;
        LineReader reader;
        EXPECT_FALSE(source.ReadTagged(reader)) << path;
    }
}

// The missing line break goes into the file the descriptor reads, by its name; a file put in its place
// is never written, and stops the run.
TEST(SourceFileTest, TheLineBreakIsAppendedOnlyToTheFileRead) {
    ScratchDirectory dir;
    ScratchDirectory::Write("src", "01h\r\n90t");
    {
        SourceFile source("src");
        source.AppendLineBreak();
        EXPECT_EQ(ScratchDirectory::Read("src"), "01h\r\n90t\r\n");
        EXPECT_NO_THROW(source.TaggedReadToEnd(10));
        EXPECT_NO_THROW(source.UnchangedByName());
    }
    ScratchDirectory::Write("src", "01h\r\n90t");
    SourceFile source("src");
    ScratchDirectory::Write("other", "01h\r\n90x");
    std::filesystem::rename("other", "src");
    try {
        source.AppendLineBreak();
        ADD_FAILURE() << "no failure";
    } catch (const SourceFileError& e) {
        EXPECT_STREQ(e.what(), "src: the source changed during the conversion");
    }
    EXPECT_EQ(ScratchDirectory::Read("src"), "01h\r\n90x");
    // The file read is still the one opened, whatever the name leads to now.
    LineReader reader;
    ASSERT_TRUE(source.ReadTagged(reader, SourceFile::Look::Unchecked));
    std::string line;
    reader.ReadLine(line);
    reader.ReadLine(line);
    EXPECT_EQ(line, "90t");
}

// A name that no longer leads to a file, the file removed (ENOENT) or its folder put aside for a file
// (ENOTDIR), is a change, by either look. Any other look that fails is the disk's, a read error of the
// source: the fault sweep's runs fail those looks, which no test here can make fail (it may run as root).
TEST(SourceFileTest, ANameThatLeadsToNoFileIsAChange) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        void (*lose)();
    } rows[] = {
        {"removed", [] { fs::remove("dir/src"); }},
        {"folder put aside",
         [] {
             fs::rename("dir", "aside");
             ScratchDirectory::Write("dir", "");
         }},
    };
    for (const auto& row : rows) {
        for (const bool append : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (append ? ", appending" : ", by name"));
            ScratchDirectory dir;
            fs::create_directory("dir");
            ScratchDirectory::Write("dir/src", "01h\r\n90t");
            SourceFile source("dir/src");
            row.lose();
            try {
                append ? source.AppendLineBreak() : source.UnchangedByName();
                ADD_FAILURE() << "no failure";
            } catch (const SourceFileError& e) {
                EXPECT_STREQ(e.what(), "dir/src: the source changed during the conversion");
            }
        }
    }
}
