// The FIN input tagging table, row by row, as record sequences and the lines they give in the body
// work file; then the refusal of a list record before the first FINCA of its expediente.

#include "converters/finentrada/finentrada_tagging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/files/line_writer.h"
#include "platform/testing/files/test_files.h"

namespace finentrada {
namespace {

using Lines = std::vector<std::string>;

// What one run of the tagging gives: the written lines without their CR LF, and the records it
// refused, in source order.
struct Tagged {
    Lines lines;
    Lines refused;  // "<type> <owner>"
};

// Runs the records through a new tagging rule into a real work file and reads that file back, so
// the tests compare what was written, including lines the rule inserts itself.
Tagged TagAll(const Lines& records) {
    // Declared first so that it is destroyed last, after the file in it has been closed and read.
    ScratchDirectory dir;
    Tagged tagged;
    {
        LineWriter out;
        EXPECT_TRUE(out.Open("body", LineWriter::Mode::Replace));
        TaggedBody body(out, "@41#");
        // One rule and one body serve the whole sequence, because the markers of a record depend
        // on the line before it. A new pair for each record would lose that line.
        const std::unique_ptr<TaggingRule> tagging = NewTagging();
        for (const std::string& record : records) {
            tagging->Tag(record, body);
            // Asked after each record, so that an owner is paired with the record that lacked it;
            // an empty owner means the record was accepted.
            if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
                tagged.refused.push_back(record.substr(0, 2) + " " + owner);
        }
        // The file must be closed before it is read below, so that no line is still held back in
        // the writer.
        EXPECT_TRUE(out.Close());
    }
    const std::string text = ScratchDirectory::Read("body");
    // Relies on CR LF after every line, the last one too. For "@11#", CR LF, "12", CR LF the ends
    // found are 4 and 8, and the loop stops at 10, the size of the text. An empty line gives an
    // empty string.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        tagged.lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return tagged;
}

// A record after the line before it: the lines written for the record. "" is an empty line, "4" a line
// of one character.
TEST(FinEntradaTagging, EveryRowByTheLineBefore) {
    // Several pairs hold the order of the table's rows in place, since the first match wins. "17"
    // after "42" gets just "@17#", because the test for a first "4" comes before the one for a
    // second "2". "16" after "01" counts as coming after a type ending in "1" and gets
    // "@13#@14#@1515#@16#", while after an empty line it gets "@16#".
    const struct {
        const char* previous;
        const char* current;
        // Two entries where a list record follows "41" directly: the inserted "@11#" line, then
        // the record with its own markers.
        Lines written;
    } cases[] = {
        {"46", "41", {"@47#@48#@49#@16#@17#@41#41"}},
        {"47", "41", {"@48#@49#@16#@17#@41#41"}},
        {"48", "41", {"@49#@16#@17#@41#41"}},
        {"49", "41", {"@16#@17#@41#41"}},
        {"41", "41", {"@41#41"}},
        {"4", "41", {"@41#41"}},
        {"16", "41", {"@17#@41#41"}},
        {"36", "41", {"@17#@41#41"}},
        {"17", "41", {"@41#41"}},
        {"", "41", {"@41#41"}},
        {"01", "41", {"@41#41"}},
        {"46", "11", {"@47#@48#@49#@16#@17#@11#11"}},
        {"47", "11", {"@48#@49#@16#@17#@11#11"}},
        {"48", "11", {"@49#@16#@17#@11#11"}},
        {"49", "11", {"@16#@17#@11#11"}},
        {"41", "11", {"@11#11"}},
        {"16", "11", {"@17#@11#11"}},
        {"13", "11", {"@11#11"}},
        {"12", "12", {"12"}},
        {"42", "12", {"12"}},
        {"41", "12", {"@11#", "12"}},
        {"11", "12", {"12"}},
        {"13", "13", {"13"}},
        {"41", "13", {"@11#", "@13#13"}},
        {"12", "13", {"@13#13"}},
        {"", "13", {"@13#13"}},
        {"14", "14", {"14"}},
        {"41", "14", {"@11#", "@13#@14#14"}},
        {"11", "14", {"@13#@14#14"}},
        {"12", "14", {"@13#@14#14"}},
        {"13", "14", {"@14#14"}},
        {"46", "15", {"@47#@48#@49#@15#15"}},
        {"47", "15", {"@48#@49#@15#15"}},
        {"48", "15", {"@49#@15#15"}},
        {"41", "15", {"@11#", "@13#@14#@1515#@15#15"}},
        {"49", "15", {"@15#15"}},
        {"11", "15", {"@13#@14#@1515#@15#15"}},
        {"12", "15", {"@13#@14#@1515#@15#15"}},
        {"13", "15", {"@14#@1515#@15#15"}},
        {"14", "15", {"@1515#@15#15"}},
        {"15", "15", {"@47#@48#@49#@15#15"}},
        {"16", "15", {"@15#15"}},
        {"01", "15", {"@15#15"}},
        {"", "15", {"@15#15"}},
        {"41", "16", {"@11#", "@13#@14#@1515#@16#16"}},
        {"46", "16", {"@47#@48#@49#@16#16"}},
        {"47", "16", {"@48#@49#@16#16"}},
        {"48", "16", {"@49#@16#16"}},
        {"49", "16", {"@16#16"}},
        {"11", "16", {"@13#@14#@1515#@16#16"}},
        {"01", "16", {"@13#@14#@1515#@16#16"}},
        {"12", "16", {"@13#@14#@1515#@16#16"}},
        {"13", "16", {"@14#@1515#@16#16"}},
        {"14", "16", {"@1515#@16#16"}},
        {"15", "16", {"@47#@48#@49#@16#16"}},
        {"16", "16", {"@16#16"}},
        {"17", "16", {"@16#16"}},
        {"", "16", {"@16#16"}},
        {"17", "17", {"17"}},
        {"41", "17", {"@11#", "@13#@14#@1515#@16#@17#17"}},
        {"46", "17", {"@47#@48#@49#@16#@17#17"}},
        {"47", "17", {"@48#@49#@16#@17#17"}},
        {"48", "17", {"@49#@16#@17#17"}},
        {"49", "17", {"@16#@17#17"}},
        {"42", "17", {"@17#17"}},
        {"11", "17", {"@13#@14#@1515#@16#@17#17"}},
        {"12", "17", {"@13#@14#@1515#@16#@17#17"}},
        {"13", "17", {"@14#@1515#@16#@17#17"}},
        {"14", "17", {"@1515#@16#@17#17"}},
        {"15", "17", {"@16#@17#17"}},
        {"16", "17", {"@17#17"}},
        {"", "17", {"@17#17"}},
        {"47", "47", {"47"}},
        {"17", "47", {"47"}},
        {"15", "47", {"@47#47"}},
        {"46", "47", {"@47#47"}},
        {"48", "48", {"48"}},
        {"15", "48", {"@47#@48#48"}},
        {"46", "48", {"@47#@48#48"}},
        {"47", "48", {"@48#48"}},
        {"49", "49", {"49"}},
        {"15", "49", {"@47#@48#@49#49"}},
        {"46", "49", {"@47#@48#@49#49"}},
        {"47", "49", {"@48#@49#49"}},
        {"48", "49", {"@49#49"}},
        {"15", "46", {"46"}},
        {"", "01", {"01"}},
        {"17", "90", {"90"}},
        {"11", "18", {"18"}},
        {"41", "4", {"4"}},
    };
    for (const auto& c : cases) {
        // The line before is one line of its own, whatever it is tagged with.
        const Lines lines = TagAll({c.previous, c.current}).lines;
        // Skips the line of the previous record, which must have given exactly one. Refusals are
        // not looked at here, although pairs such as "12" after "41" cause one; the last test
        // covers them.
        EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), c.written) << c.current << " after " << c.previous;
    }
}

// A whole source: the header and the trailer unchanged, each level opened and closed in its order.
TEST(FinEntradaTagging, ASourceOpensAndClosesItsLevels) {
    // Each "41" is followed by an "11", so no line is inserted and the 23 records give 23 lines.
    const Tagged t = TagAll({"01", "41", "11", "12", "13", "13", "14", "15", "46", "47", "48", "49",
                             "16", "16", "17", "17", "15", "48", "41", "11", "15", "",   "90"});
    // The first "15" follows "14" and opens the property list with "@1515#@15#"; the next one,
    // after "17", needs only "@15#". That second property stops at "48", so the following "41"
    // first closes what is left with "@49#@16#@17#". "46" has no row in the table and stays
    // without a marker.
    EXPECT_EQ(t.lines, (Lines{"01",
                              "@41#41",
                              "@11#11",
                              "12",
                              "@13#13",
                              "13",
                              "@14#14",
                              "@1515#@15#15",
                              "46",
                              "@47#47",
                              "@48#48",
                              "@49#49",
                              "@16#16",
                              "@16#16",
                              "@17#17",
                              "17",
                              "@15#15",
                              "@47#@48#48",
                              "@49#@16#@17#@41#41",
                              "@11#11",
                              "@13#@14#@1515#@15#15",
                              "",
                              "90"}));
    EXPECT_TRUE(t.refused.empty());
}

// A list record right after its expediente record gets an inserted "@11#" line, and belongs to no FINCA:
// the run refuses it.
TEST(FinEntradaTagging, AListRecordBeforeTheFirstFincaOfItsExpedienteIsRefused) {
    // An expediente starts the search for a FINCA afresh: in the third case the "11" of the first
    // expediente does not count for the "17" of the second. "18" is no list record and passes
    // without a FINCA.
    const struct {
        Lines records;
        // One entry for each refused record. "49" lacks both its FINCA and its property "15", yet
        // just the FINCA, which comes first in the owner table, is expected.
        Lines refused;
    } cases[] = {
        {{"01", "41", "12", "90"}, {"12 FINCA"}},
        {{"01", "41", "49", "90"}, {"49 FINCA"}},
        {{"01", "41", "11", "16", "41", "17", "90"}, {"17 FINCA"}},
        {{"01", "41", "11", "12", "13", "14", "15", "46", "47", "48", "49", "16", "17", "90"}, {}},
        {{"01", "41", "18", "90"}, {}},
        {{"01", "12", "41", "11", "90"}, {}},  // before any expediente: the road's own refusal
    };
    // Compares whole lists, so a refusal too many fails like a missing one. The number printed is
    // the length of the sequence, for example 7 for the case with two expedientes.
    for (const auto& c : cases) EXPECT_EQ(TagAll(c.records).refused, c.refused) << c.records.size();
}

}  // namespace
}  // namespace finentrada
