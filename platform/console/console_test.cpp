/*
 * Exercises the console layer through real files: the UTF-16 encoder by itself, one writer on a
 * temporary file, two peered writers on a shared file, and line input from a redirected stdin. The
 * expected texts are compared byte for byte, so they also pin down line ends and the order of
 * flushes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/console/console.h"

namespace {

using platform::console::Writer;

// Flushes before rewinding so that buffered output is part of what is read back. Reading goes by
// byte up to EOF, so a zero byte doesn't end the result.
std::string Contents(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<char>(c));
    return out;
}

TEST(Utf8, EncodingOfUtf16) {
    // A lone high surrogate must not swallow the unit after it: D800 D800 DC00 gives U+FFFD and
    // then U+10000, the bytes F0 90 80 80. The literals are split before "b" because a hex escape
    // would take that letter as another digit, and the zero-character row needs an explicit
    // length.
    const struct {
        std::u16string in;
        std::string out;
    } cases[] = {
        {u"plain", "plain"},
        {u"SITUACI\u00D3N", "SITUACI\xC3\x93N"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"a\xD800"
         u"b",
         "a\xEF\xBF\xBD"
         "b"},                                                    // lone high surrogate
        {u"\xDC00", "\xEF\xBF\xBD"},                              // lone low surrogate
        {u"\xD800\xD800\xDC00", "\xEF\xBF\xBD\xF0\x90\x80\x80"},  // high, then a complete pair
        {u"x\xD800", "x\xEF\xBF\xBD"},                            // high surrogate at the end
        {std::u16string(u"\0", 1), std::string("\0", 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::console::ToUtf8(c.in), c.out);
}

TEST(ConsoleWriter, NarrowBytesPassUnchangedAndWideTextIsUtf8InOneStream) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    {
        Writer w(f);
        w.Write("Transformados a xml:  ");
        w.Write(u"12");
        w.WriteLine(" inmuebles");
        w.WriteLine(u"SITUACI\u00D3N");
        w.WriteLine("\xD3 1252 byte");  // narrow text is bytes: no transcoding
        w.WriteLine();
        w.WriteLine(u"Finalizado OK");
    }
    EXPECT_EQ(Contents(f),
              "Transformados a xml:  12 inmuebles\n"
              "SITUACI\xC3\x93N\n"
              "\xD3 1252 byte\n"
              "\n"
              "Finalizado OK\n");
    std::fclose(f);
}

TEST(ConsoleWriter, EachLineIsFlushedAndPeersKeepTheOrderWritten) {
    // Two streams onto one file stand for stdout and stderr sharing a terminal.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("qx_console_order_" + std::to_string(::getpid()) + ".txt"))
            .string();
    // Creates the file empty. Both streams then open it for appending, so each flush lands at the
    // current end instead of at an offset of the stream's own, where it could overwrite the
    // other's text.
    std::fclose(std::fopen(path.c_str(), "w"));
    std::FILE* out = std::fopen(path.c_str(), "a");
    std::FILE* err = std::fopen(path.c_str(), "a");
    ASSERT_TRUE(out != nullptr && err != nullptr);
    // With full buffering and texts far below 4096 bytes, nothing reaches the file without an
    // explicit flush, so the result shows the writers' own ordering.
    std::setvbuf(out, nullptr, _IOFBF, 4096);
    std::setvbuf(err, nullptr, _IOFBF, 4096);
    {
        Writer o(out);
        Writer e(err);
        o.SetPeer(&e);
        e.SetPeer(&o);
        o.Write("Error detectado en ..... ");  // no line end yet
        e.WriteLine(u"Exception: boom");
        o.WriteLine("Registro:");
        e.Write("Exceptionstd: ");
        // The text pending in `e` is flushed first, which gives "Exceptionstd: after" on one line.
        o.WriteLine("after");
        e.WriteLine("Conversion cancelada");
    }
    // Read while both streams are still open, so that closing them can't supply a missing flush.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              "Error detectado en ..... Exception: boom\n"
              "Registro:\n"
              "Exceptionstd: after\n"
              "Conversion cancelada\n");
    std::fclose(out);
    std::fclose(err);
    std::remove(path.c_str());
}

TEST(ConsoleInput, ReadsWholeLinesOfAnyLength) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("qx_console_input_" + std::to_string(::getpid()) + ".txt"))
            .string();
    const std::string longLine(5000, 'x');
    {
        std::ofstream f(path, std::ios::binary);
        f << "C:\\datos\\padron.txt\r\n" << longLine << "\n\nlast without break";
    }
    ASSERT_NE(std::freopen(path.c_str(), "rb", stdin), nullptr);
    std::string line;
    ASSERT_TRUE(platform::console::ReadLine(line));
    EXPECT_EQ(line, "C:\\datos\\padron.txt");
    ASSERT_TRUE(platform::console::ReadLine(line));
    EXPECT_EQ(line, longLine);
    // An empty line still counts as a line and returns true; only the end of input, checked last,
    // returns false.
    ASSERT_TRUE(platform::console::ReadLine(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(platform::console::ReadLine(line));
    EXPECT_EQ(line, "last without break");
    EXPECT_FALSE(platform::console::ReadLine(line));
    EXPECT_EQ(line, "");
    std::remove(path.c_str());
}

}  // namespace
