#include "converters/common/files/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/testing/files/test_files.h"

namespace {

struct Read {
    std::string text;
    bool broken;
};

std::vector<Read> ReadAll(const std::string& bytes) {
    ScratchDirectory::Write("f", bytes);
    LineReader reader;
    EXPECT_TRUE(reader.Open("f"));
    std::vector<Read> reads;
    std::string line;
    for (;;) {
        const bool broken = reader.ReadLine(line);
        reads.push_back({line, broken});
        if (!broken) break;
    }
    return reads;
}

}  // namespace

TEST(LineReaderTest, SplitsAtLfAndDropsOneCrBeforeIt) {
    ScratchDirectory dir;
    const auto reads = ReadAll("a\r\nb\nc\r\r\n\r\nd\re");
    ASSERT_EQ(reads.size(), 5u);
    EXPECT_EQ(reads[0].text, "a");
    EXPECT_EQ(reads[1].text, "b");
    EXPECT_EQ(reads[2].text, "c\r");  // only the CR right before the LF goes
    EXPECT_EQ(reads[3].text, "");
    EXPECT_EQ(reads[4].text, "d\re");  // a lone CR is text; the last read meets the end
    EXPECT_TRUE(reads[3].broken);
    EXPECT_FALSE(reads[4].broken);
}

TEST(LineReaderTest, FinalReadAfterLastBreakIsEmptyAndMeetsEnd) {
    ScratchDirectory dir;
    const auto reads = ReadAll("x\r\n");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1].text, "");
    EXPECT_FALSE(reads[1].broken);
}

TEST(LineReaderTest, LongLinesCrossTheBufferAndBytesPassUntouched) {
    ScratchDirectory dir;
    std::string longLine(200000, 'x');
    longLine[70000] = '\xd3';
    longLine[65535] = '\r';  // a CR at a buffer boundary that is not before the LF
    const auto reads = ReadAll(longLine + "\r\nz");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].text, longLine);
    EXPECT_EQ(reads[1].text, "z");
}

TEST(LineReaderTest, PositionAndSeekResumeAtALine) {
    ScratchDirectory dir;
    ScratchDirectory::Write("f", "first\r\nsecond\nthird");
    LineReader reader;
    ASSERT_TRUE(reader.Open("f"));
    std::string line;
    reader.ReadLine(line);
    const int64_t second = reader.Position();
    EXPECT_EQ(second, 7);
    reader.ReadLine(line);
    EXPECT_EQ(reader.Position(), 14);
    reader.ReadLine(line);
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_TRUE(reader.Seek(second));
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "second");
}

// A file of many buffers' size: a seek back within what was read ahead, forward past it, back before
// the buffer's start and to the end each resume at the line that starts there.
TEST(LineReaderTest, SeeksWithinAndBeyondTheBufferResumeAtTheSameLine) {
    ScratchDirectory dir;
    std::string bytes;
    std::vector<int64_t> starts;
    for (int i = 0; i < 20000; ++i) {
        starts.push_back(static_cast<int64_t>(bytes.size()));
        bytes += "line " + std::to_string(i) + std::string(static_cast<size_t>(i % 13), 'x') + "\r\n";
    }
    ScratchDirectory::Write("f", bytes);
    LineReader reader;
    ASSERT_TRUE(reader.Open("f"));
    std::string line;
    for (const int at : {0, 5, 2, 3000, 2990, 19999, 10, 10, 4000}) {
        ASSERT_TRUE(reader.Seek(starts[static_cast<size_t>(at)])) << at;
        for (int i = at; i < std::min(at + 3, 20000); ++i) {
            EXPECT_TRUE(reader.ReadLine(line));
            EXPECT_EQ(line, "line " + std::to_string(i) + std::string(static_cast<size_t>(i % 13), 'x'))
                << at;
        }
    }
    ASSERT_TRUE(reader.Seek(static_cast<int64_t>(bytes.size())));
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_TRUE(reader.Seek(starts[1]));
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "line 1x");
}

TEST(LineReaderTest, OffsetsPastFourGigabytesResumeExactly) {
    ScratchDirectory dir;
    const int64_t far = (int64_t{1} << 32) + 12345;
    {
        std::FILE* file = std::fopen("sparse", "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(fseeko(file, static_cast<off_t>(far), SEEK_SET), 0);
        std::fputs("53far\r\n90end\r\n", file);
        ASSERT_EQ(std::fclose(file), 0);
    }
    LineReader reader;
    ASSERT_TRUE(reader.Open("sparse"));
    ASSERT_TRUE(reader.Seek(far));
    std::string line;
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "53far");
    EXPECT_EQ(reader.Position(), far + 7);
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "90end");
}

TEST(LineReaderTest, PiecesCutALineAndABreakAfterAFullPieceEndsIt) {
    ScratchDirectory dir;
    using End = LineReader::PieceEnd;
    const struct {
        const char* bytes;
        std::vector<std::pair<std::string, End>> pieces;
    } cases[] = {
        {"abcdefg\n", {{"abc", End::Full}, {"def", End::Full}, {"g", End::LineBreak}, {"", End::EndOfFile}}},
        {"abcdef\r\nx", {{"abc", End::Full}, {"def", End::LineBreak}, {"x", End::EndOfFile}}},
        {"abc\nd", {{"abc", End::LineBreak}, {"d", End::EndOfFile}}},
        {"ab\r\n", {{"ab", End::LineBreak}, {"", End::EndOfFile}}},
        {"abc", {{"abc", End::Full}, {"", End::EndOfFile}}},
        {"ab\r\ncd", {{"ab", End::LineBreak}, {"cd", End::EndOfFile}}},
        {"\n\nab", {{"", End::LineBreak}, {"", End::LineBreak}, {"ab", End::EndOfFile}}},
    };
    for (const auto& c : cases) {
        ScratchDirectory::Write("f", c.bytes);
        LineReader reader;
        ASSERT_TRUE(reader.Open("f"));
        for (const auto& [text, end] : c.pieces) {
            std::string piece;
            EXPECT_EQ(reader.ReadPiece(piece, 3), end) << c.bytes << " / " << text;
            EXPECT_EQ(piece, text) << c.bytes;
        }
    }
}

// The lines read as views are the lines read as copies, also where a line crosses the buffer's end.
TEST(LineReaderTest, ViewsGiveTheSameLinesAsCopies) {
    ScratchDirectory dir;
    std::string bytes;
    for (int i = 0; bytes.size() < 200000; ++i) {
        bytes += std::string(static_cast<size_t>(i * 37 % 1500), static_cast<char>('a' + i % 26));
        bytes += i % 3 == 0 ? "\n" : "\r\n";
        if (i % 11 == 0) bytes += "\r\r\n";  // a CR kept: only the one before the LF goes
    }
    bytes += "tail without a break";
    const std::vector<Read> expected = ReadAll(bytes);
    LineReader reader;
    ASSERT_TRUE(reader.Open("f"));
    std::string spill;
    for (const Read& want : expected) {
        std::string_view line;
        const bool broken = reader.ReadLine(line, spill);
        ASSERT_EQ(std::string(line), want.text);
        ASSERT_EQ(broken, want.broken);
    }
}

// A produced stream reads as the same bytes in a file would, whatever the sizes it is produced in; a
// seek goes forward, or back to the start of the line read last, also when that line was longer than
// the buffer, and no further back.
TEST(LineReaderTest, AProducedStreamReadsAsTheFileAndSeeksBackToTheLineReadLast) {
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += std::string(static_cast<size_t>(1 + (i * 7919) % 3000), 'a' + i % 26) + "\r\n";
    bytes += std::string(200000, 'L') + "\r\n" + "last";
    for (const size_t step : {size_t{1}, size_t{777}, size_t{1} << 16, size_t{1} << 20}) {
        SCOPED_TRACE(step);
        size_t at = 0;
        LineReader reader;
        reader.OpenProduced([&](std::string& into) {
            into.append(bytes, at, step);
            at = std::min(bytes.size(), at + step);
            return true;
        });
        ASSERT_TRUE(reader.IsOpen());
        std::string spill;
        std::string_view line;
        std::string read;
        int64_t lineStart = 0;
        bool broken = true;
        while (broken) {
            lineStart = reader.Position();
            broken = reader.ReadLine(line, spill);
            read.append(line);
            if (broken) read.append("\r\n");
            // Back to the line's start reads it again.
            const std::string first(line);
            ASSERT_TRUE(reader.Seek(lineStart));
            std::string_view again;
            EXPECT_EQ(reader.ReadLine(again, spill), broken);
            EXPECT_EQ(again, first);
        }
        EXPECT_EQ(read, bytes);
        EXPECT_FALSE(reader.Failed());
        EXPECT_FALSE(reader.Seek(0));
    }
    // Forward over what was not read yet; a producer that fails marks the reader failed.
    size_t at = 0;
    LineReader reader;
    reader.OpenProduced([&](std::string& into) {
        if (at >= bytes.size()) return false;
        into.append(bytes, at, 1000);
        at += 1000;
        return true;
    });
    const auto end = static_cast<int64_t>(bytes.size() - 4);
    ASSERT_TRUE(reader.Seek(end));
    std::string line;
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_EQ(line, "last");
    EXPECT_TRUE(reader.Failed());
}

// Readers of one borrowed descriptor each read from their own place, whatever the other read; the
// descriptor stays open after them.
TEST(LineReaderTest, ReadersOfOneDescriptorKeepTheirOwnPlaces) {
    ScratchDirectory dir;
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; i < 40; ++i) {
        lines.push_back(
            std::string(static_cast<size_t>(1 + i * 4099 % 70000), static_cast<char>('a' + i % 26)));
        bytes += lines.back() + "\r\n";
    }
    ScratchDirectory::Write("f", bytes);
    const int descriptor = ::open("f", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    {
        LineReader ahead;
        LineReader behind;
        ahead.OpenBorrowed(descriptor, 0, nullptr);
        behind.OpenBorrowed(descriptor, 0, nullptr);
        std::string line;
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_TRUE(ahead.ReadLine(line));
            ASSERT_EQ(line, lines[i]);
            if (i + 1 < lines.size()) {
                ASSERT_TRUE(ahead.ReadLine(line));
                ASSERT_EQ(line, lines[++i]);
            }
            ASSERT_TRUE(behind.ReadLine(line));
            ASSERT_EQ(line, lines[i / 2]);
        }
        LineReader late;
        late.OpenBorrowed(descriptor, static_cast<int64_t>(lines[0].size() + 2), nullptr);
        ASSERT_TRUE(late.ReadLine(line));
        EXPECT_EQ(line, lines[1]);
    }
    EXPECT_NE(::fcntl(descriptor, F_GETFD), -1) << "a borrowed descriptor was closed";
    ::close(descriptor);
}

// A cut line keeps its first characters, from the buffer or from the spill where it runs past what the
// buffer holds; the rest is passed over to the line's end, and a CR in it is told, but for the one that
// the line break takes: also where that CR ends one fill of the buffer and the LF begins the next.
TEST(LineReaderTest, ACutLineKeepsItsStartAndTellsACarriageReturnPassedOver) {
    ScratchDirectory dir;
    constexpr std::size_t kFill = std::size_t{1} << 16;  // what the reader reads at a time
    const struct {
        std::string line;  // written with CR LF after it, but for the last
        std::string kept;
        bool returnPassed;
    } lines[] = {
        {"", "", false},
        {"abc", "abc", false},
        {"abcdefgh", "abcdefgh", false},
        {"abcdefghi", "abcdefgh", false},
        {"abcdefgh\r", "abcdefgh", true},
        {"abc\rdefghij", "abc\rdefg", false},
        {"abcdefghij\rk", "abcdefgh", true},
        {std::string(70000, 'x'), "xxxxxxxx", false},
        {std::string(70000, 'x') + "\r" + std::string(10, 'y'), "xxxxxxxx", true},
        {"last " + std::string(kFill, 'z') + "\r", "last zzz", true},
    };
    std::string bytes;
    for (const auto& l : lines) bytes += l.line + "\r\n";
    bytes.resize(bytes.size() - 2);
    ScratchDirectory::Write("f", bytes);
    LineReader reader;
    ASSERT_TRUE(reader.Open("f"));
    std::string spill;
    for (const auto& l : lines) {
        std::string_view line;
        bool returnPassed = true;
        const bool broken = reader.ReadLineCut(line, spill, 8, returnPassed);
        EXPECT_EQ(line, l.kept);
        EXPECT_EQ(returnPassed, l.returnPassed) << l.kept;
        EXPECT_EQ(broken, &l != &lines[std::size(lines) - 1]) << l.kept;
    }
    EXPECT_TRUE(reader.AtEnd());

    // A CR that ends the buffer's first fill: the LF after it, read in the next, takes it along.
    for (const std::string& after : {std::string("\n"), std::string("y\n")}) {
        ScratchDirectory::Write("f", std::string(kFill - 1, 'x') + "\r" + after + "next\r\n");
        ASSERT_TRUE(reader.Open("f"));
        std::string_view line;
        bool returnPassed = false;
        EXPECT_TRUE(reader.ReadLineCut(line, spill, 8, returnPassed));
        EXPECT_EQ(line, "xxxxxxxx");
        EXPECT_EQ(returnPassed, after != "\n") << after;
        EXPECT_TRUE(reader.ReadLineCut(line, spill, 8, returnPassed));
        EXPECT_EQ(line, "next");
    }
}
