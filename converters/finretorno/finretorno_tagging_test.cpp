/*
 * Checks the FIN return tagging at two levels: single rows of the table, looked up by a pair of
 * types, and whole runs of records. A run goes through `TagAll`, which feeds the records in order
 * to one new rule, lets it write the tagged lines to a scratch file, and reads that file back as
 * lines. Order matters in a run, as the markers of a record depend on the record before it and a
 * refusal on what its expediente or FINCA group has held so far. Refusals are collected beside the
 * lines, so a test can compare both.
 */
#include "converters/finretorno/finretorno_tagging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/files/line_writer.h"
#include "platform/testing/files/test_files.h"

namespace finretorno {
namespace {

// Rows of the tagging table by current and previous type; "" is a line of fewer than two characters,
// "4" one of one character.
TEST(FinRetornoTagging, MarkersByTypeAndPreviousType) {
    // `extra` stands for the inserted "@11#" line, which is kept apart from the markers: 14 after
    // 41 has the markers "@13#@14#" and the flag, 14 after 11 the same markers without it. Type 12
    // has no marker of its own, so 12 after 41 has just the flag.
    const struct {
        const char* current;
        const char* previous;
        bool extra;
        const char* markers;
    } rows[] = {
        {"41", "46", false, "@47#@48#@16#@17#@41#"},
        {"41", "47", false, "@48#@16#@17#@41#"},
        {"41", "48", false, "@16#@17#@41#"},
        {"41", "41", false, "@41#"},
        {"41", "4", false, "@41#"},
        {"41", "16", false, "@17#@41#"},
        {"41", "36", false, "@17#@41#"},
        {"41", "17", false, "@41#"},
        {"41", "", false, "@41#"},
        {"11", "46", false, "@47#@48#@16#@17#@11#"},
        {"11", "16", false, "@17#@11#"},
        {"11", "41", false, "@11#"},
        {"12", "12", false, ""},
        {"12", "41", true, ""},
        {"12", "11", false, ""},
        {"13", "13", false, ""},
        {"13", "41", true, "@13#"},
        {"13", "12", false, "@13#"},
        {"14", "14", false, ""},
        {"14", "11", false, "@13#@14#"},
        {"14", "41", true, "@13#@14#"},
        {"14", "13", false, "@14#"},
        {"15", "46", false, "@47#@48#@15#"},
        {"15", "47", false, "@48#@15#"},
        {"15", "41", true, "@13#@14#@1515#@15#"},
        {"15", "12", false, "@13#@14#@1515#@15#"},
        {"15", "13", false, "@14#@1515#@15#"},
        {"15", "14", false, "@1515#@15#"},
        {"15", "01", false, "@15#"},
        {"15", "", false, "@15#"},
        {"16", "46", false, "@47#@48#@16#"},
        {"16", "41", true, "@13#@14#@1515#@16#"},
        {"16", "14", false, "@1515#@16#"},
        {"16", "13", false, "@14#@1515#@16#"},
        {"16", "16", false, "@16#"},
        {"17", "17", false, ""},
        {"17", "46", false, "@47#@48#@16#@17#"},
        {"17", "47", false, "@48#@16#@17#"},
        {"17", "48", false, "@16#@17#"},
        {"17", "15", false, "@16#@17#"},
        {"17", "41", true, "@13#@14#@1515#@16#@17#"},
        {"17", "11", false, "@13#@14#@1515#@16#@17#"},
        {"17", "16", false, "@17#"},
        {"47", "47", false, ""},
        {"47", "15", false, "@47#"},
        {"48", "48", false, ""},
        {"48", "15", false, "@47#@48#"},
        {"48", "46", false, "@47#@48#"},
        {"48", "47", false, "@48#"},
        {"46", "15", false, ""},
        {"01", "", false, ""},
        {"90", "17", false, ""},
        {"19", "11", false, ""},
        {"4", "41", false, ""},
    };
    for (const auto& row : rows) {
        // The lookup may give null for a pair without a row. Such a pair is expected to look like
        // a row with no markers and no extra line, so the table above does not tell the two apart.
        const TaggingRow* found = FindTaggingRow(TaggingRows(), row.current, row.previous);
        const std::string markers = found != nullptr ? std::string(found->markers) : std::string();
        const bool extra = found != nullptr && found->extraFinca;
        EXPECT_EQ(markers, row.markers) << row.current << " after " << row.previous;
        EXPECT_EQ(extra, row.extra) << row.current << " after " << row.previous;
    }
}

// What a run leaves: the written lines without their line ends, and the refusals as the record's
// type and the missing owner, such as "15 FINCA".
struct Tagged {
    std::vector<std::string> lines;
    std::vector<std::string> refused;
};

// Tags one run of records. The rule and the body are made anew in here, so no previous type or
// open section carries over from one call to the next.
Tagged TagAll(const std::vector<std::string>& records) {
    // Declared first and so destroyed last: the file "body" has to be there until it is read back
    // below.
    ScratchDirectory dir;
    Tagged tagged;
    {
        LineWriter out;
        // EXPECT and not ASSERT, as a GoogleTest ASSERT returns without a value and this function
        // returns one.
        EXPECT_TRUE(out.Open("body", LineWriter::Mode::Replace));
        TaggedBody body(out, "@41#");
        const std::unique_ptr<TaggingRule> tagging = NewTagging();
        for (const std::string& record : records) {
            tagging->Tag(record, body);
            // Asked after each record, so that a refusal is paired with the record that caused it;
            // an empty owner means none. An empty record is fine here, since `substr(0, 2)` of an
            // empty string is empty.
            if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
                tagged.refused.push_back(record.substr(0, 2) + " " + owner);
        }
        // The file is closed before it is read back, and a failed close fails the test.
        EXPECT_TRUE(out.Close());
    }
    const std::string text = ScratchDirectory::Read("body");
    // Relies on "\r\n" behind every line, the last one too: the next line starts two characters
    // after the place found. An empty record comes back as an empty line.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        tagged.lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return tagged;
}

TEST(FinRetornoTagging, SequencesCloseAndOpenTheirSections) {
    // The empty record resets the previous type: the 15 after it gets "@15#" alone, while the 15
    // after 11 gets "@13#@14#@1515#@15#". The second 41 comes after a 46 and first closes the four
    // sections from "@47#" to "@17#".
    const Tagged t =
        TagAll({"01", "41", "11", "12", "13", "13", "15", "46", "41", "11", "15", "17", "", "15", "90"});
    EXPECT_EQ(t.lines, (std::vector<std::string>{"01", "@41#41", "@11#11", "12", "@13#13", "13",
                                                 "@14#@1515#@15#15", "46", "@47#@48#@16#@17#@41#41", "@11#11",
                                                 "@13#@14#@1515#@15#15", "@16#@17#17", "", "@15#15", "90"}));
    EXPECT_TRUE(t.refused.empty());
}

// A list record right after its expediente record gets an inserted "@11#" line (the group loop counts
// it), and belongs to no FINCA: the run refuses it.
TEST(FinRetornoTagging, AListRecordBeforeTheFirstFincaOfItsExpedienteIsRefused) {
    // A refusal does not stop the tagging: the 15 is still written with its markers, and the 90
    // after it too.
    const Tagged t = TagAll({"01", "41", "15", "90"});
    EXPECT_EQ(t.lines, (std::vector<std::string>{"01", "@41#41", "@11#", "@13#@14#@1515#@15#15", "90"}));
    EXPECT_EQ(t.refused, std::vector<std::string>{"15 FINCA"});
    // An owner counts just within its own scope. In the third case the FINCA belongs to the
    // expediente before, so the 16 after the second 41 is refused; in the last one the second 11
    // leaves the property of 15 behind, so the 47 is refused.
    const struct {
        std::vector<std::string> records;
        std::vector<std::string> refused;
    } cases[] = {
        {{"01", "41", "12", "90"}, {"12 FINCA"}},
        {{"01", "41", "46", "90"}, {"46 FINCA"}},
        {{"01", "41", "11", "15", "41", "16", "90"}, {"16 FINCA"}},
        {{"01", "41", "11", "12", "13", "14", "15", "46", "47", "48", "16", "17", "90"}, {}},
        {{"01", "12", "41", "11", "90"}, {}},  // before any expediente: the road's own refusal
        // A property's blocks need their property in the FINCA group.
        {{"01", "41", "11", "46", "90"}, {"46 BIEN INMUEBLE"}},
        {{"01", "41", "11", "15", "46", "11", "47", "90"}, {"47 BIEN INMUEBLE"}},
    };
    // The number printed on a failure is the count of records; cases of equal length are told
    // apart by their expected refusals.
    for (const auto& c : cases) EXPECT_EQ(TagAll(c.records).refused, c.refused) << c.records.size();
}

}  // namespace
}  // namespace finretorno
