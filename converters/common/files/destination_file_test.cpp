#include "converters/common/files/destination_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "converters/common/testing/files/test_files.h"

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
        ASSERT_TRUE(destination.Open()) << c.name;
        ASSERT_EQ(::write(destination.Descriptor(), "<a/>\r\n", 6), 6) << c.name;
        destination.Wrote(6);
        EXPECT_NO_THROW(destination.CheckUnchanged()) << c.name;
        EXPECT_TRUE(destination.Close()) << c.name;
        EXPECT_EQ(ScratchDirectory::Read("out.xml"), "<a/>\r\n") << c.name;
    }
}

// A second run at a destination being written leaves it as the first run has it.
TEST(DestinationFileTest, ASecondRunLeavesALockedDestinationAlone) {
    ScratchDirectory dir;
    ScratchDirectory::Write("out.xml", "written so far");
    DestinationFile first("out.xml");
    ASSERT_TRUE(first.Open());
    ASSERT_EQ(::write(first.Descriptor(), "abc", 3), 3);
    DestinationFile second("out.xml");
    EXPECT_THROW(second.Open(), DestinationFileError);
    EXPECT_EQ(ScratchDirectory::Read("out.xml"), "abc");
}
