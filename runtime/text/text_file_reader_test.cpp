/*
 * Checks ReadTextFile against real files, and the path conversion it relies on. Each fixture test
 * writes its bytes through Write, which returns the widened path, so even the plain reading tests
 * pass through WidenPath and NarrowPath. The last test covers the two conversions without touching
 * the disk.
 */
#include "runtime/text/text_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/text/text_exception.h"
#include "runtime/text/text_file_path.h"

namespace quorix::text::trel {
namespace {

using namespace std::string_literals;

class TextFileReader : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/text_file_reader_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The files go first, because rmdir removes only an empty directory.
        for (const std::string& file : files_) std::remove(file.c_str());
        ::rmdir(dir_.c_str());
    }

    // Writes bytes into a file of the given (byte) name; gives its path as the engine holds it.
    std::u16string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        // A function that returns a value cannot use ASSERT, so the failure is recorded above and
        // the function leaves by hand.
        if (file == nullptr) return {};
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        files_.push_back(path);
        return WidenPath(path);
    }

    std::string dir_;
    std::vector<std::string> files_;
};

TEST_F(TextFileReader, ReadsAndDecodesEveryByte) {
    const std::string bytes = "01CABECERA \xD3\r\n53\x00X\r\n90\r\n"s;
    std::u16string text;
    ASSERT_TRUE(ReadTextFile(Write("in.txt", bytes), text, 1252, 1));
    EXPECT_EQ(text, (std::u16string{u"01CABECERA \u00D3\r\n53"} + u'\0' + u"X\r\n90\r\n"));
    EXPECT_EQ(text.size(), bytes.size());
}

TEST_F(TextFileReader, EmptyFileGivesFalseAndLeavesTheText) {
    std::u16string text = u"untouched";
    EXPECT_FALSE(ReadTextFile(Write("empty.txt", ""), text, 1252, 1));
    EXPECT_EQ(text, u"untouched");
}

TEST_F(TextFileReader, FilesThatCannotBeOpenedRaise) {
    const std::u16string missing = WidenPath(dir_) + u"/missing \u00D1.txt";
    // open succeeds on a directory with O_RDONLY; it is the S_ISDIR check that raises the same
    // message.
    const std::u16string directory = WidenPath(dir_);
    for (const std::u16string& path : {missing, directory}) {
        std::u16string text;
        try {
            ReadTextFile(path, text, 1252, 1);
            ADD_FAILURE() << "no exception";
        } catch (const CTextException& e) {
            EXPECT_EQ(e.message, u"Unable to open file '" + path + u"'.");
        }
    }
}

// Decoding failures pass through, and the file is closed on that path too.
TEST_F(TextFileReader, OnlyAUtf8MarkRaisesTheConversionError) {
    // Three bytes long, the file is not empty to ReadTextFile and reaches DecodeInput. The mark
    // overrides code page 1252, hence the warning, and leaves no text to convert.
    const std::u16string path = Write("mark.txt", "\xEF\xBB\xBF"s);
    std::u16string text;
    testing::internal::CaptureStderr();
    try {
        ReadTextFile(path, text, 1252, 1);
        ADD_FAILURE() << "no exception";
    } catch (const CTextException& e) {
        // rfind from position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the message open.
        EXPECT_EQ(e.message.rfind(u"Could not convert text to unicode:", 0), 0u);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: input encoding set to UTF-8\n");
}

TEST_F(TextFileReader, Utf32BigEndianFile) {
    std::u16string text;
    // The literal is split before A, since A is a hex digit and would be taken into the \x00
    // escape. After the mark come 00000041 and 0001F600; the second needs a surrogate pair.
    ASSERT_TRUE(ReadTextFile(Write("wide.txt",
                                   "\x00\x00\xFE\xFF\x00\x00\x00"
                                   "A\x00\x01\xF6\x00"s),
                             text, 12000, 2));
    EXPECT_EQ(text, u"A\U0001F600");
}

// Any byte name opens: UTF-8 names as their characters, other bytes through the escape form.
TEST_F(TextFileReader, NamesThatAreNotAsciiOpen) {
    // D3 FF is not valid UTF-8, so the second name travels as U+DCD3 U+DCFF and must narrow back
    // to the same two bytes to be found.
    for (const std::string& name : {"SITUACI\xC3\x93N.txt"s, "raw\xD3\xFF.txt"s}) {
        const std::u16string path = Write(name, "X");
        std::u16string text;
        EXPECT_TRUE(ReadTextFile(path, text, 1252, 1)) << name;
        EXPECT_EQ(text, u"X");
    }
}

TEST(TextFilePath, WideningAndNarrowingAreInverse) {
    const struct {
        std::string bytes;
        std::u16string wide;
    } cases[] = {
        {"temp_padron", u"temp_padron"},
        {"SITUACI\xC3\x93N", u"SITUACI\u00D3N"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a\xD3"
         "b",
         u"a\xDCD3"
         u"b"},
        {"\xC3", u"\xDCC3"},
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WidenPath(c.bytes), c.wide) << c.bytes;
        EXPECT_EQ(NarrowPath(c.wide), c.bytes) << c.bytes;
    }
    // Checked in one direction only: the replacement character's bytes widen to U+FFFD, not to
    // D800.
    EXPECT_EQ(NarrowPath(u"a\xD800"), "a\xEF\xBF\xBD") << "a high surrogate alone cannot be a byte";
}

}  // namespace
}  // namespace quorix::text::trel
