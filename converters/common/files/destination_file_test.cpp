#include "converters/common/files/destination_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/files/test_files.h"

// Whatever stood under the name before, the destination holds what the run wrote through its
// descriptor and nothing else: a missing file is made, an empty one is left as it is, and a longer one
// is emptied first.
TEST(DestinationFileTest, HoldsOnlyWhatTheRunWrote) {
    struct Case {
        const char* name;
        bool exists;
        std::string before;
    };
    const Case cases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"shorter", true, "ab"},
        {"longer", true, std::string(100000, 'x')},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        if (c.exists) ScratchDirectory::Write("out.xml", c.before);
        DestinationFile destination("out.xml");
        ASSERT_TRUE(destination.Open({})) << c.name;
        ASSERT_EQ(::write(destination.Descriptor(), "<a/>\r\n", 6), 6) << c.name;
        destination.Wrote(6);
        EXPECT_TRUE(destination.CheckUnchanged()) << c.name;
        EXPECT_TRUE(destination.Close()) << c.name;
        EXPECT_EQ(ScratchDirectory::Read("out.xml"), "<a/>\r\n") << c.name;
    }
}

// A second run at a destination being written leaves it as the first run has it.
TEST(DestinationFileTest, ASecondRunLeavesALockedDestinationAlone) {
    ScratchDirectory dir;
    ScratchDirectory::Write("out.xml", "written so far");
    DestinationFile first("out.xml");
    ASSERT_TRUE(first.Open({}));
    ASSERT_EQ(::write(first.Descriptor(), "abc", 3), 3);
    DestinationFile second("out.xml");
    EXPECT_THROW(second.Open({}), DestinationFileError);
    EXPECT_EQ(ScratchDirectory::Read("out.xml"), "abc");
}

// What the open finds is checked, not the name: a file of the run that the name leads to (a link put
// there after the checks by name) is refused whole, and a FIFO that nobody reads is refused at once.
TEST(DestinationFileTest, RefusesARunFileByWhatItOpenedAndAFifoWithoutReader) {
    ScratchDirectory dir;
    ScratchDirectory::Write("src.txt", "01 the source\r\n");
    std::filesystem::create_symlink("src.txt", "out.xml");
    struct stat source {};
    ASSERT_EQ(::stat("src.txt", &source), 0);
    DestinationFile linked("out.xml");
    EXPECT_FALSE(linked.Open(
        [&](dev_t device, ino_t inode) { return device == source.st_dev && inode == source.st_ino; }));
    EXPECT_EQ(ScratchDirectory::Read("src.txt"), "01 the source\r\n");

    ASSERT_EQ(::mkfifo("out.fifo", 0600), 0);
    DestinationFile unread("out.fifo");
    EXPECT_FALSE(unread.Open({}));
    // With a reader it is written as a terminal is.
    const int reader = ::open("out.fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    DestinationFile read("out.fifo");
    ASSERT_TRUE(read.Open({}));
    ASSERT_EQ(::write(read.Descriptor(), "<a/>", 4), 4);
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 4);
    EXPECT_TRUE(read.Close());
    ::close(reader);
}
