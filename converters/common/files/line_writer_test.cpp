#include "converters/common/files/line_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "converters/common/testing/scratch_directory_for_tests.h"

namespace {

// A file and a text appended to: the same bytes, lines and large pieces in order.
TEST(LineWriterTest, LinesAndLargePiecesKeepTheirOrder) {
    ScratchDirectory dir;
    enum class Form { File, Text };
    for (const Form form : {Form::File, Form::Text}) {
        std::string expected;
        std::string written = "before ";  // a text is appended to
        LineWriter out;
        if (form == Form::File) {
            ASSERT_TRUE(out.Open("out.txt", LineWriter::Mode::Truncate));
        } else {
            out.OpenText(written);
        }
        if (form != Form::File) expected = written;
        for (int i = 0; i < 3000; ++i) {
            const std::string line(static_cast<size_t>(i % 1500), static_cast<char>('a' + i % 26));
            out.WriteLine(line);
            expected += line + "\r\n";
            if (i % 997 == 0) {
                const std::string piece((size_t{1} << 20) + 3, 'z');
                out.Write(piece);
                expected += piece;
            }
        }
        EXPECT_TRUE(out.Close());
        if (form == Form::File) written = ScratchDirectory::Read("out.txt");
        EXPECT_EQ(written, expected) << static_cast<int>(form);
    }
}

TEST(LineWriterTest, AFailedWriteIsToldByClose) {
    LineWriter out;
    ASSERT_TRUE(out.Open("/dev/full", LineWriter::Mode::Append));
    for (int i = 0; i < 5000; ++i) out.WriteLine(std::string(1000, 'x'));
    EXPECT_FALSE(out.Close());
}

}  // namespace
