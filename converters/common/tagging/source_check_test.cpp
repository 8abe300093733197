#include "converters/common/tagging/source_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines of a source after its header, and the fault they show ("" for none).
struct Case {
    std::vector<std::string> lines;
    std::string fault;
};

TEST(SourceCheck, RefusesWhatWouldConvertTheWrongRecords) {
    const std::vector<Case> cases = {
        {{"01H", "53P", "54T", "90C"}, ""},
        {{"01H", "", "53P", "", "90C"}, ""},  // empty lines before the trailer are the parser's business
        {{"01H", "90C", "53P"}, "src.txt: line 3 follows the trailer record (type 90) of line 2"},
        {{"01H", "90C", "", "54T"}, "src.txt: line 4 follows the trailer record (type 90) of line 2"},
        {{"01H", "53P\rX", "90C"}, "src.txt: line 2 holds a carriage return inside the record"},
        {{"01H\r", "90C"}, "src.txt: line 1 holds a carriage return inside the record"},
    };
    for (const Case& c : cases) {
        SourceCheck check("src.txt");
        std::string fault;
        try {
            for (const std::string& line : c.lines) check.CheckLine(line);
        } catch (const MalformedSourceError& e) {
            fault = e.what();
        }
        EXPECT_EQ(fault, c.fault) << c.lines[1];
    }
}

// A record outside the record it needs is noted and refused after the last line, so that a fault of the
// file's layout met later comes first; of several, the first is named.
TEST(SourceCheck, RecordWithoutOwnerIsRefusedAtTheEnd) {
    const struct {
        std::vector<std::string> lines;
        std::vector<size_t> withoutOwner;  // indexes of the lines noted
        std::string fault;
    } cases[] = {
        {{"01H", "54T", "4", "53P", "90C"},
         {1, 2},
         "src.txt: line 2 (type 54) belongs to no BIEN INMUEBLE record"},
        {{"01H", "", "4", "90C"}, {2}, "src.txt: line 3 (type 4) belongs to no BIEN INMUEBLE record"},
        {{"01H", "54T", "90C", "53P"}, {1}, "src.txt: line 4 follows the trailer record (type 90) of line 3"},
        {{"01H", "53P", "90C"}, {}, ""},
        // A control byte of the type is written escaped, never ending the message's text.
        {{"01H", std::string("\0\0X", 3), "90C"},
         {1},
         "src.txt: line 2 (type \\x00\\x00) belongs to no BIEN INMUEBLE record"},
        {{"01H", "\x1F\x7F", "90C"},
         {1},
         "src.txt: line 2 (type \\x1F\\x7F) belongs to no BIEN INMUEBLE record"},
        {{"01H", "\xD3 ", "90C"}, {1}, "src.txt: line 2 (type \xD3 ) belongs to no BIEN INMUEBLE record"},
    };
    for (const auto& c : cases) {
        SourceCheck check("src.txt");
        std::string fault;
        try {
            for (size_t i = 0; i < c.lines.size(); ++i) {
                check.CheckLine(c.lines[i]);
                EXPECT_EQ(check.LineNumber(), static_cast<int64_t>(i + 1));
                for (size_t noted : c.withoutOwner)
                    if (noted == i) check.NoteRecordWithoutOwner(c.lines[i], "BIEN INMUEBLE");
            }
            check.CheckEnd();
        } catch (const MalformedSourceError& e) {
            fault = e.what();
        }
        EXPECT_EQ(fault, c.fault);
    }
}

TEST(SourceCheck, TheFirstLineMustBeAHeaderRecord) {
    const SourceCheck check("in.txt");
    EXPECT_NO_THROW(check.CheckHeader("01G280000001"));
    for (const char* first : {"53280790001",
                              "\xEF\xBB\xBF"
                              "01G",
                              "1", " 01"}) {
        try {
            check.CheckHeader(first);
            ADD_FAILURE() << first;
        } catch (const MalformedSourceError& e) {
            EXPECT_STREQ(e.what(), "in.txt: the first line is not a header record (type 01)");
        }
    }
}

}  // namespace
