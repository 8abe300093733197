#include "converters/common/files/line_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/testing/scratch_directory_for_tests.h"

TEST(LineScanTest, TrailerIsTheLastNonEmptyLineAndEmptyLinesAfterItAreIgnored) {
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
        const SourceScan scan = ScanSource(reader, [&](std::string_view line) { passed.emplace_back(line); });
        EXPECT_EQ(scan.headerLine, c.header) << c.name;
        EXPECT_EQ(scan.trailerLine, c.trailer) << c.name;
        EXPECT_EQ(scan.lines, c.lines) << c.name;
        EXPECT_EQ(scan.endsWithBreak, c.endsWithBreak) << c.name;
        EXPECT_EQ(passed, c.passed) << c.name;
    }
}
