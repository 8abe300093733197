/*
 * Checks the DUVARU tagging at two levels: single lookups through `MarkersFor`, and whole record
 * sequences through the rule that `NewTagging` makes. `TagAll` runs a sequence into a scratch file
 * and reads it back, so the sequence tests compare the lines as written along with the records
 * refused.
 */
#include "converters/duvaru/duvaru_tagging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/files/line_writer.h"
#include "platform/testing/files/test_files.h"

namespace duvaru {
namespace {

// Every row of the marker rule, by current and previous type; "" is a line of fewer than two characters.
TEST(DuvaruTagging, MarkersByTypeAndPreviousType) {
    const struct {
        const char* current;
        // Types such as "17", "25" and "45" try the tests on single characters: "47" after "17"
        // gets nothing because the second character is "7", while "48" after "45" misses the
        // property test and falls back to "@48#".
        const char* previous;
        const char* markers;
    } rows[] = {
        {"15", "41", "@15#"},
        {"15", "", "@15#"},
        {"41", "46", "@47#@48#@49#@41#"},
        {"41", "15", "@47#@48#@49#@41#"},
        {"41", "25", "@47#@48#@49#@41#"},
        {"41", "45", "@41#"},  // second character "5" but first "4"
        {"41", "47", "@48#@49#@41#"},
        {"41", "48", "@49#@41#"},
        {"41", "41", "@41#"},
        {"41", "49", "@41#"},
        {"41", "01", "@41#"},
        {"41", "", "@41#"},
        {"47", "47", ""},
        {"47", "17", ""},
        {"47", "41", "@15#@47#"},
        {"47", "48", "@15#@47#"},
        {"47", "49", "@15#@47#"},
        {"47", "15", "@47#"},
        {"47", "46", "@47#"},
        {"47", "", "@47#"},
        {"48", "48", ""},
        {"48", "41", "@15#@47#@48#"},
        {"48", "49", "@15#@47#@48#"},
        {"48", "46", "@47#@48#"},
        {"48", "15", "@47#@48#"},
        {"48", "45", "@48#"},
        {"48", "47", "@48#"},
        {"49", "49", ""},
        {"49", "41", "@15#@47#@48#@49#"},
        {"49", "46", "@47#@48#@49#"},
        {"49", "15", "@47#@48#@49#"},
        {"49", "47", "@48#@49#"},
        {"49", "45", "@49#"},
        {"49", "48", "@49#"},
        {"01", "", ""},
        {"46", "15", ""},
        {"90", "49", ""},
        {"12", "41", ""},
        {"", "41", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MarkersFor(row.current, row.previous), row.markers)
            << row.current << " after " << row.previous;
}

// A record sequence through the rule as the road feeds it: the lines written, and the records refused
// for want of a property.
struct Tagged {
    std::vector<std::string> lines;
    // One entry per refusal, the record's type and the name of the owner it lacks, as "47 BIEN
    // INMUEBLE".
    std::vector<std::string> refused;
};

// Each call uses a new rule, writer and scratch directory, so no previous type or open property
// carries over from one sequence to the next.
Tagged TagAll(const std::vector<std::string>& records) {
    ScratchDirectory dir;
    const std::string path = "body";
    Tagged tagged;
    {
        LineWriter out;
        EXPECT_TRUE(out.Open(path, LineWriter::Mode::Replace));
        TaggedBody body(out, "@41#");
        const std::unique_ptr<TaggingRule> tagging = NewTagging();
        for (const std::string& record : records) {
            tagging->Tag(record, body);
            // Asked after every record, so that a refusal is put down to the record just tagged;
            // an empty name means there was none. The sequence goes on after a refusal.
            if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
                tagged.refused.push_back(record.substr(0, 2) + " " + owner);
        }
        // The file is closed before it is read back, so that the text holds everything written.
        EXPECT_TRUE(out.Close());
    }
    const std::string text = ScratchDirectory::Read("body");
    for (std::size_t at = 0; at < text.size();) {
        // Cuts at the two-character line end and steps over both characters; an empty record comes
        // back as an empty string, so "01\r\n\r\n90\r\n" gives three lines.
        const std::size_t end = text.find("\r\n", at);
        tagged.lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return tagged;
}

TEST(DuvaruTagging, SequencesGetTheMarkersOfTheBlocksTheySkip) {
    // The "48" after "46" skips a block and writes "@47#@48#"; the next "41" closes the one block
    // left with "@49#@41#". The second "49" follows an empty line, whose type is empty, so it gets
    // "@49#" again, where directly after a "49" it would get nothing.
    const Tagged t = TagAll({"01", "41", "15", "46", "48", "41", "15", "47", "47", "49", "", "49", "90"});
    EXPECT_EQ(t.lines,
              (std::vector<std::string>{"01", "@41#41", "@15#15", "46", "@47#@48#48", "@49#@41#41", "@15#15",
                                        "@47#47", "47", "@48#@49#49", "", "@49#49", "90"}));
    // Both expedientes have their "15" before the first block record, so nothing is refused.
    EXPECT_TRUE(t.refused.empty());
}

TEST(DuvaruTagging, ABlockRecordBeforeTheFirstPropertyOfItsExpedienteIsRefused) {
    const struct {
        std::vector<std::string> records;
        // In the third case the "15" belongs to the first expediente; the second "41" starts
        // afresh, so its "48" is refused although a property came earlier in the file.
        std::vector<std::string> refused;
    } cases[] = {
        {{"01", "41", "47", "90"}, {"47 BIEN INMUEBLE"}},
        {{"01", "41", "46", "90"}, {"46 BIEN INMUEBLE"}},
        {{"01", "41", "15", "49", "41", "48", "90"}, {"48 BIEN INMUEBLE"}},
        {{"01", "41", "15", "46", "47", "48", "49", "90"}, {}},
        // Before the first expediente the road refuses the record for want of an expediente.
        {{"01", "46", "41", "15", "90"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(TagAll(c.records).refused, c.refused) << c.records.size();
}

}  // namespace
}  // namespace duvaru
