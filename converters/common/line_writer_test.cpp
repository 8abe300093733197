/*
 * Writes the same generated lines with and without background writing and compares the resulting
 * files, then checks that a write failure surfaces when the file is closed. The file has to be
 * closed before it is read back.
 */
#include "converters/common/line_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/scratch_directory_for_tests.h"

namespace {

// Lines of many lengths and pieces larger than any block, written as `write` says.
std::string Written(bool background, int lines) {
    LineWriter out;
    EXPECT_TRUE(out.Open("out.txt", LineWriter::Mode::Truncate));
    if (background) out.WriteInBackground();
    for (int i = 0; i < lines; ++i) {
        out.WriteLine(std::string(static_cast<size_t>(i % 1500), static_cast<char>('a' + i % 26)));
        if (i % 997 == 0) out.Write(std::string((size_t{1} << 20) + 3, 'z'));
    }
    EXPECT_TRUE(out.Close());
    return ScratchDirectory::Read("out.txt");
}

TEST(LineWriterTest, WritingInTheBackgroundGivesTheSameFile) {
    ScratchDirectory dir;
    for (const int lines : {0, 1, 3000}) {
        const std::string plain = Written(false, lines);
        EXPECT_EQ(Written(true, lines), plain) << lines;
    }
}

TEST(LineWriterTest, AFailedWriteInTheBackgroundIsToldByClose) {
    LineWriter out;
    // On Linux this device opens normally but fails writes for lack of space.
    ASSERT_TRUE(out.Open("/dev/full", LineWriter::Mode::Append));
    out.WriteInBackground();
    for (int i = 0; i < 5000; ++i) out.WriteLine(std::string(1000, 'x'));
    EXPECT_FALSE(out.Close());
}

}  // namespace
