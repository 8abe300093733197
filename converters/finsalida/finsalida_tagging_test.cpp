// The FIN output tagging: the markers of each row, the lines a sequence of records gives, and the
// refusal of a property record before any property of its finca.

#include "converters/finsalida/finsalida_tagging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/line_writer.h"
#include "converters/common/scratch_directory_for_tests.h"

namespace finsalida {
namespace {

// Rows of the table by current and previous type; "" is a line of fewer than two characters.
TEST(FinSalidaTagging, MarkersByTypeAndPreviousType) {
    const struct {
        const char* current;
        const char* previous;
        const char* markers;
    } rows[] = {
        {"11", "16", "@17#@11#"},
        {"11", "47", "@48#@16#@17#@11#"},
        {"11", "48", "@16#@17#@11#"},
        {"11", "17", "@11#"},
        {"11", "46", "@11#"},
        {"11", "", "@11#"},
        {"13", "13", ""},
        {"13", "53", ""},
        {"13", "12", "@13#"},
        {"14", "14", ""},
        {"14", "11", "@13#@14#"},
        {"14", "12", "@13#@14#"},
        {"14", "13", "@14#"},
        {"15", "11", "@13#@14#@1515#@15#"},
        {"15", "12", "@13#@14#@1515#@15#"},
        {"15", "13", "@14#@1515#@15#"},
        {"15", "14", "@1515#@15#"},
        {"15", "48", "@15#"},
        {"15", "", "@15#"},
        {"16", "46", "@47#@48#@16#"},
        {"16", "47", "@48#@16#"},
        {"16", "11", "@13#@14#@1515#@16#"},
        {"16", "12", "@13#@14#@1515#@16#"},
        {"16", "13", "@14#@1515#@16#"},
        {"16", "14", "@1515#@16#"},
        {"16", "15", "@16#"},
        {"16", "16", "@16#"},
        {"17", "47", "@48#@16#@17#"},
        {"17", "17", ""},
        {"17", "27", ""},
        {"17", "46", "@47#@48#@16#@17#"},
        {"17", "48", "@16#@17#"},
        {"17", "15", "@16#@17#"},
        {"17", "11", "@13#@14#@1515#@16#@17#"},
        {"17", "12", "@13#@14#@1515#@16#@17#"},
        {"17", "13", "@14#@1515#@16#@17#"},
        {"17", "14", "@1515#@16#@17#"},
        {"17", "16", "@17#"},
        {"47", "47", ""},
        {"47", "17", ""},
        {"47", "46", "@47#"},
        {"48", "48", ""},
        {"48", "18", ""},
        {"48", "46", "@47#@48#"},
        {"48", "15", "@47#@48#"},
        {"48", "47", "@48#"},
        {"01", "", ""},
        {"12", "11", ""},
        {"46", "15", ""},
        {"90", "17", ""},
        {"19", "11", ""},
    };
    for (const auto& row : rows) {
        const TaggingRow* found = FindTaggingRow(TaggingRows(), row.current, row.previous);
        EXPECT_EQ(found != nullptr ? std::string(found->markers) : std::string(), row.markers)
            << row.current << " after " << row.previous;
        EXPECT_FALSE(found != nullptr && found->extraFinca) << row.current << " after " << row.previous;
    }
}

struct Tagged {
    std::vector<std::string> lines;
    std::vector<std::string> refused;  // type and owner of each refused line
};

// Tags the lines into "body" in the current directory.
Tagged TagAll(const std::vector<std::string>& lines) {
    Tagged tagged;
    {
        LineWriter out;
        EXPECT_TRUE(out.Open("body", LineWriter::Mode::Replace));
        TaggedBody body(out, "@11#");
        FinSalidaTagging tagging;
        for (const std::string& line : lines) {
            tagging.Tag(line, body);
            if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
                tagged.refused.push_back(line.substr(0, 2) + " " + owner);
        }
        EXPECT_TRUE(out.Close());
    }
    const std::string text = ScratchDirectory::Read("body");
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        tagged.lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return tagged;
}

// Only the previous line's type counts: an empty line, or a line of one character, has none.
TEST(FinSalidaTagging, SequencesGiveOneTaggedLinePerSourceLine) {
    ScratchDirectory dir;
    const Tagged t =
        TagAll({"01", "11", "12", "16", "", "17", "11", "15", "46", "47", "17", "1", "14", "90"});
    EXPECT_EQ(t.lines, (std::vector<std::string>{"01", "@11#11", "12", "@13#@14#@1515#@16#16", "", "@17#17",
                                                 "@11#11", "@13#@14#@1515#@15#15", "46", "@47#47",
                                                 "@48#@16#@17#17", "1", "@14#14", "90"}));
    EXPECT_TRUE(t.refused.empty());
}

TEST(FinSalidaTagging, APropertyRecordBeforeAnyPropertyOfItsFincaIsRefused) {
    const struct {
        std::vector<std::string> records;
        std::vector<std::string> refused;
    } cases[] = {
        {{"01", "11", "46", "90"}, {"46 BIEN INMUEBLE"}},
        {{"01", "11", "12", "47", "90"}, {"47 BIEN INMUEBLE"}},
        {{"01", "11", "14", "48", "90"}, {"48 BIEN INMUEBLE"}},
        {{"01", "11", "15", "46", "11", "48", "90"}, {"48 BIEN INMUEBLE"}},
        {{"01", "11", "15", "46", "47", "48", "16", "17", "11", "15", "47", "90"}, {}},
        {{"01", "46", "11", "90"}, {}},  // before any finca: the road's own refusal
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        EXPECT_EQ(TagAll(c.records).refused, c.refused) << c.records.size();
    }
}

}  // namespace
}  // namespace finsalida
