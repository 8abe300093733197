/*
 * Checks the line scan on sources written to a scratch file and read back through a LineReader.
 * The first test runs ScanSource over whole lines and compares the result with a table. The second
 * steps through SourceLines with a limit of eight bytes, checking each line as it comes and the
 * header, trailer and count at the end.
 */
#include "converters/common/files/line_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/files/test_files.h"

TEST(LineScanTest, TrailerIsTheLastNonEmptyLineAndEmptyLinesAfterItAreIgnored) {
    // An empty line inside counts: "01h", "", "53p", "90t" make 4 lines, while three empty lines
    // after "90t" leave the count at 2.
    const struct {
        const char* name;
        std::string bytes;
        std::string header;
        std::string trailer;
        int64_t lines;
        bool endsWithBreak;
        std::vector<std::string> passed;
    } cases[] = {
        {"well formed", "01h\r\n53p\r\n90t\r\n", "01h", "90t", 3, true, {"01h", "53p", "90t"}},
        {"no final break", "01h\r\n53p\r\n90t", "01h", "90t", 3, false, {"01h", "53p", "90t"}},
        {"empty lines after the trailer", "01h\r\n90t\r\n\r\n\n\r\n", "01h", "90t", 2, true, {"01h", "90t"}},
        {"empty lines inside are kept",
         "01h\r\n\r\n53p\r\n90t\n",
         "01h",
         "90t",
         4,
         true,
         {"01h", "", "53p", "90t"}},
        {"single line", "01h", "01h", "", 1, false, {"01h"}},
        {"single line with break and blanks", "01h\r\n\r\n", "01h", "", 1, true, {"01h"}},
        // Without a "90" record at the end there is no trailer, whether or not the file ends with a break.
        {"last line is not a trailer", "01h\r\n54x\r\n", "01h", "", 2, true, {"01h", "54x"}},
        {"no trailer, no final break", "01h\r\n53p\r\n54x", "01h", "", 3, false, {"01h", "53p", "54x"}},
        {"a trailer before further records",
         "01h\r\n90t\r\n53p\r\n",
         "01h",
         "",
         3,
         true,
         {"01h", "90t", "53p"}},
        {"trailer without final break", "01h\r\n90t", "01h", "90t", 2, false, {"01h", "90t"}},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        ScratchDirectory::Write("s", c.bytes);
        LineReader reader;
        ASSERT_TRUE(reader.Open("s"));
        std::vector<std::string> passed;
        // The view holds only until the next line is read, so each line is copied.
        const SourceScan scan = ScanSource(reader, [&](std::string_view line) { passed.emplace_back(line); });
        EXPECT_EQ(scan.headerLine, c.header) << c.name;
        EXPECT_EQ(scan.trailerLine, c.trailer) << c.name;
        EXPECT_EQ(scan.lines, c.lines) << c.name;
        EXPECT_EQ(scan.endsWithBreak, c.endsWithBreak) << c.name;
        EXPECT_EQ(passed, c.passed) << c.name;
    }
}

// Cut to their starts, the lines keep what a record can be read from, the first line and a "90" line,
// which frame every group, as every other; a carriage return in what is cut off is still told.
TEST(LineScanTest, CutLinesKeepTheirStartAndTellACarriageReturnCutOff) {
    // These 70,002 bytes exceed the 65,536 the reader takes in at a time, so the cut-off rest has
    // to be passed over across a refill.
    const std::string header = "01" + std::string(70000, 'h');
    const std::string trailer = "90" + std::string(70000, 't');
    const std::string longBody = "53" + std::string(70000, 'b');
    const struct {
        std::string line;
        std::string kept;
        bool returnCutOff;
    } lines[] = {
        {header, "01hhhhhh", false},
        {longBody, "53bbbbbb", false},
        {"53short", "53short", false},
        {"", "", false},
        {"53" + std::string(20, 'r') + "\r" + std::string(70000, 'r'), "53rrrrrr", true},
        {"53" + std::string(6, 'e') + "\r", "53eeeeee", true},  // the CR before the CR LF
        {"53\rinside", "53\rinsid", false},                     // in the start: the check's to see
        {"5390xxxxxxxx", "5390xxxx", false},
        {"90" + std::string(10, 'n'), "90nnnnnn", false},
        {trailer, "90tttttt", false},
    };
    std::string bytes;
    for (const auto& l : lines) bytes += l.line + "\r\n";
    ScratchDirectory dir;
    ScratchDirectory::Write("s", bytes);
    LineReader reader;
    ASSERT_TRUE(reader.Open("s"));
    SourceLines scan(reader, 8);
    std::string_view line;
    for (const auto& l : lines) {
        ASSERT_TRUE(scan.Next(line));
        EXPECT_EQ(line, l.kept);
        // When the empty line is handed on, the long line behind it has already been read and has
        // lost a carriage return; the flag must still be false here and turn true only with that
        // next line.
        EXPECT_EQ(scan.CarriageReturnCutOff(), l.returnCutOff) << l.kept;
    }
    EXPECT_FALSE(scan.Next(line));
    EXPECT_EQ(scan.Scan().headerLine, "01hhhhhh");
    // The earlier "90nnnnnn" gives way to the later "90" line; "5390xxxx" is no trailer, since the
    // first two bytes decide.
    EXPECT_EQ(scan.Scan().trailerLine, "90tttttt");
    EXPECT_EQ(scan.Scan().lines, static_cast<int64_t>(std::size(lines)));
    // Cut lines are still read to their ends, so the position is the full size, not eight bytes a
    // line.
    EXPECT_EQ(reader.Position(), static_cast<int64_t>(bytes.size()));
}
