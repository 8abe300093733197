/*
 * Writes marker text into copies of the sample's lines and checks how the program takes it.
 * ExpectReadAsText runs the marked source beside a twin with a neutral text of the same length,
 * turns the neutral characters in the twin's console and files back into the marker's, and wants
 * both runs equal. ExpectRefused writes the text where it makes a line be refused and leaves the
 * run and the check of its message to source_outcomes.
 */
#include "converters/common/testing/checks/marker_text_for_tests.h"

#include <gtest/gtest.h>

#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/common/testing/checks/source_outcomes_for_tests.h"

namespace marker_text {

namespace {

// The sample's lines, without their breaks.
std::vector<std::string> SampleLines(const std::string& samplePath) {
    return qx_testing::SplitLines(qx_testing::ReadBytes(samplePath));
}

// The neutral text of a marker: its "@" and "#" as two characters the sample never holds, so that a
// run's files read back as the marker's wherever the text went, a field cut through it included.
constexpr char kNeutralAt = '~';
constexpr char kNeutralHash = '^';

// One character for one, so the record keeps its length and columns; the digits between the two
// signs stay.
std::string Neutral(std::string_view marker) {
    std::string neutral(marker);
    for (char& c : neutral) c = c == '@' ? kNeutralAt : c == '#' ? kNeutralHash : c;
    return neutral;
}

// Turns back every neutral character in the text, wherever it came from, so it is right only if
// the sample has none of its own. Markers the tagging wrote in the twin's files already hold "@"
// and "#" and pass unchanged.
std::string ReadAsMarkers(std::string text) {
    for (char& c : text) c = c == kNeutralAt ? '@' : c == kNeutralHash ? '#' : c;
    return text;
}

// What a run gave: how it ended, its console and every file it left, by name.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::pair<std::string, std::string>> files;
};

// Both runs of a pair get the same file names, so a message that names the source or the
// destination reads alike in both.
Ran RunOver(const std::string& program, const std::string& source) {
    const qx_e2e::Sandbox box(program);
    box.Write("src", source);
    const qx_e2e::RunResult r = box.Run({"src", "out.xml"});
    Ran ran{.status = r.status, .out = r.out, .err = r.err, .files = {}};
    for (const std::string& name : box.Files()) ran.files.emplace_back(name, box.Read(name));
    return ran;
}

}  // namespace

void ExpectReadAsText(const std::string& program, const std::string& samplePath,
                      const std::vector<std::string_view>& markers, const std::vector<Place>& places) {
    const std::vector<std::string> lines = SampleLines(samplePath);
    const std::string written{kNeutralAt, kNeutralHash, '@', '#'};
    // A "~" or "^" of the sample's own would come back as "@" or "#" and show a difference that
    // the program did not make.
    for (const std::string& line : lines) ASSERT_EQ(line.find_first_of(written), std::string::npos) << line;
    for (const Place& place : places) {
        ASSERT_LT(place.line, lines.size()) << place.what;
        for (const std::string_view marker : markers) {
            SCOPED_TRACE(std::string(marker) + " over " + place.what);
            const std::string neutral = Neutral(marker);
            std::vector<std::string> marked = lines;
            std::vector<std::string> plain = lines;
            // replace stops at the line's end but still writes the whole marker, which would
            // lengthen the record: a marker of 4 characters at column 70 needs a line of at least
            // 74.
            ASSERT_LE(place.column + marker.size(), lines[place.line].size());
            marked[place.line].replace(place.column, marker.size(), marker);
            plain[place.line].replace(place.column, marker.size(), neutral);
            const Ran m = RunOver(program, qx_e2e::Lines(marked));
            const Ran n = RunOver(program, qx_e2e::Lines(plain));
            EXPECT_EQ(m.status, n.status);
            EXPECT_EQ(m.out, ReadAsMarkers(n.out));
            EXPECT_EQ(m.err, ReadAsMarkers(n.err));
            // The files are compared pair by pair at the same index, so a differing count has to
            // stop the test before the loop reads past the shorter list.
            ASSERT_EQ(m.files.size(), n.files.size());
            for (std::size_t f = 0; f < m.files.size(); ++f) {
                EXPECT_EQ(m.files[f].first, n.files[f].first);
                EXPECT_EQ(m.files[f].second, ReadAsMarkers(n.files[f].second)) << m.files[f].first;
            }
        }
    }
}

void ExpectRefused(const std::string& program, const std::string& samplePath,
                   const std::vector<Refused>& rows) {
    const std::vector<std::string> lines = SampleLines(samplePath);
    for (const Refused& row : rows) {
        ASSERT_LT(row.line, lines.size()) << row.what;
        std::vector<std::string> refused = lines;
        // Inserting moves the whole record right by the length of the markers; replacing keeps its
        // width as long as they end within the line. A column past the line's end makes replace
        // throw.
        if (row.column == std::string::npos)
            refused[row.line].insert(0, row.markers);
        else
            refused[row.line].replace(row.column, row.markers.size(), row.markers);
        source_outcomes::ExpectRefused(qx_e2e::Sandbox(program),
                                       {.name = row.what, .lines = refused, .message = row.message});
    }
}

}  // namespace marker_text
