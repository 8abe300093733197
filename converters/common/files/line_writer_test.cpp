#include "converters/common/files/line_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/testing/files/test_files.h"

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

// A file whose pages are let go as it is written, by one writer after the other appending to it, each
// starting within a block of pages: every byte is there, in order.
TEST(LineWriterTest, PagesLetGoKeepEveryByte) {
    ScratchDirectory dir;
    std::string expected;
    for (int writer = 0; writer < 7; ++writer) {
        LineWriter out;
        ASSERT_TRUE(out.Open("out.txt", LineWriter::Mode::Append));
        out.LetWrittenPagesGo(writer < 3 ? 0 : int64_t{12} << 20);
        for (int i = 0; i < 4000; ++i) {
            const std::string line(static_cast<size_t>((i * 7 + writer) % 900),
                                   static_cast<char>('a' + i % 26));
            out.WriteLine(line);
            expected += line + "\r\n";
            if (i % 1000 == 999) {
                const std::string piece((size_t{1} << 20) + static_cast<size_t>(writer),
                                        static_cast<char>('0' + writer));
                out.Write(piece);
                expected += piece;
            }
        }
        ASSERT_TRUE(out.Close()) << writer;
    }
    ASSERT_GT(expected.size(), size_t{40} << 20);
    EXPECT_TRUE(ScratchDirectory::Read("out.txt") == expected);
}

TEST(LineWriterTest, AFailedWriteIsToldByClose) {
    for (const bool letGo : {false, true}) {
        LineWriter out;
        ASSERT_TRUE(out.Open("/dev/full", LineWriter::Mode::Append));
        if (letGo) out.LetWrittenPagesGo(0);
        for (int i = 0; i < 5000; ++i) out.WriteLine(std::string(1000, 'x'));
        EXPECT_FALSE(out.Close()) << letGo;
    }
}

}  // namespace
