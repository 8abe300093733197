/*
 * Lengthens lines of a converter's sample and runs the program on the result beside a twin source
 * whose long lines are cut to the record width, comparing exit status, console and files left.
 * Cases builds the rows from copies of the sample's lines and stamps the program and width into
 * them at its end. Check hands a row to ExpectAlike, which makes the cut twin, runs both sources
 * and compares them. WidestRead stands apart from the rows: it walks a syntax's command tree for
 * the widest record, so that the width used for cutting can be checked.
 */
#include "converters/common/testing/checks/long_lines_for_tests.h"

#include <algorithm>
#include <map>

#include "converters/common/files/split_multiline.h"
#include "platform/testing/files/test_files.h"

namespace long_lines {

namespace {

using bad_input::Format;
using bad_input::Program;
using qx_testing::FilesIn;
using qx_testing::Lines;

// Past the reader's buffer, which the long line then fills several times.
constexpr std::size_t kTail = 200000;

const std::string kCancelled =
    "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo";

// `bytes` of text that no field reads: the sample's records one after another, without line breaks.
std::string Tail(const std::vector<std::string>& sample, std::size_t bytes) {
    // The first and last lines, header and trailer, are left out. There must be at least one
    // record between them: with `records` empty the loop below would never reach `bytes`.
    std::string records;
    for (std::size_t i = 1; i + 1 < sample.size(); ++i) records += sample[i];
    std::string tail;
    while (tail.size() < bytes) tail += records;
    // The length is exact even if that cuts a record in two: with 700 bytes of records and 3000
    // asked for, five copies give 3500, cut back to 3000.
    tail.resize(bytes);
    return tail;
}

// The index of the first line of `type` at or after `from`, or lines.size() where there is none,
// so a caller that indexes with it relies on the sample holding that type. The default of 1 skips
// the header. `from` may not pass lines.size().
std::size_t FirstOf(const std::vector<std::string>& lines, std::string_view type, std::size_t from = 1) {
    return static_cast<std::size_t>(
        std::find_if(lines.begin() + static_cast<long>(from), lines.end(),
                     [&](const std::string& line) { return line.starts_with(type); }) -
        lines.begin());
}

std::string LineName(std::size_t index) {
    return "line " + std::to_string(index + 1);
}

}  // namespace

std::vector<Case> Cases(const Program& program, const Format& format, std::size_t recordWidth) {
    const std::vector<std::string> good = bad_input::SampleLines(program);
    const std::size_t trailer = good.size() - 1;
    const std::string tail = Tail(good, kTail);
    const std::size_t unit = FirstOf(good, format.unitType);
    const std::size_t secondUnit = FirstOf(good, format.unitType, unit + 1);
    const std::string refused = "Exceptionstd: src.txt: ";
    std::vector<Case> cases;

    {
        std::vector<std::string> lines = good;
        // Appended, so that each column of the record itself stays where it was.
        lines[unit] += tail;
        cases.push_back({.name = "UnitRecord", .lines = lines, .longLines = {unit}});
    }
    // What follows the record width is never read, not even for the tagging's markers, which would split
    // a record or open a unit where they stand.
    {
        std::vector<std::string> lines = good;
        for (const std::string_view marker : format.markers) lines[unit] += std::string(marker) + good[unit];
        cases.push_back({.name = "UnitRecordWithMarkersPastIt", .lines = lines, .longLines = {unit}});
    }
    // The list records, the REPARTO records with their share pieces, the trailer.
    {
        std::vector<std::string> lines = good;
        std::vector<std::size_t> longLines;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // The header stays short here: a long first line brings the multi-line copy of the
            // source, which a row has to declare with `copied`.
            lines[i] += Tail(good, 3000);
            longLines.push_back(i);
        }
        cases.push_back({.name = "EveryRecordAfterTheHeader", .lines = lines, .longLines = longLines});
    }
    // The trailer line frames every group's text: the sample's units repeated into two groups.
    {
        std::vector<std::string> lines{good.front()};
        const auto units = std::ranges::count_if(
            good, [&](const std::string& line) { return line.starts_with(format.unitType); });
        // Whole copies of the body are added until the units pass 100. With 3 units in the sample
        // the last copy goes in at copies = 33 (99 <= 100), which makes 34 copies and 102 units. A
        // sample without units would never end the loop.
        for (long copies = 0; copies * units <= 100; ++copies)
            lines.insert(lines.end(), good.begin() + 1, good.end() - 1);
        lines.push_back(good[trailer] + tail);
        cases.push_back({.name = "TrailerOfTwoGroups", .lines = lines, .longLines = {lines.size() - 1}});
    }
    // The failing unit's file holds the record's line as far as the other run's.
    if (!format.failingType.empty()) {
        std::vector<std::string> lines = good;
        const std::size_t failing = FirstOf(lines, format.failingType);
        // Ten characters over ten: the columns after the field do not move, so only this field is
        // spoiled.
        lines[failing].replace(format.failingColumn, 10, "ZZZZZZZZZZ");
        lines[failing] += tail;
        cases.push_back({.name = "RecordTheMappingRefuses",
                         .lines = lines,
                         .longLines = {failing},
                         .message = kCancelled});
    }
    // Refused by the checks as the records after it are read: the body work file keeps it cut.
    {
        std::vector<std::string> lines = good;
        lines.insert(lines.begin() + static_cast<long>(secondUnit), "90" + tail);
        cases.push_back({.name = "TrailerRecordInTheBody",
                         .lines = lines,
                         .longLines = {secondUnit},
                         .message = refused + LineName(secondUnit + 1) +
                                    " follows the trailer record (type 90) of " + LineName(secondUnit)});
    }
    {
        const std::string_view type = format.types.back();
        std::vector<std::string> lines = good;
        const std::size_t record = FirstOf(good, type);
        lines.insert(lines.begin() + 1, (record < good.size() ? good[record] : std::string(type)) + tail);
        cases.push_back({.name = "RecordBeforeTheFirstUnit",
                         .lines = lines,
                         .longLines = {1},
                         .message = refused + "line 2 (type " + std::string(type) + ") belongs to no " +
                                    std::string(format.unitName) + " record"});
    }
    {
        std::vector<std::string> lines = good;
        // The sample's header is still there, as the second line, so it is the first line alone
        // that gets the source refused.
        lines.insert(lines.begin(), "XX" + tail);
        cases.push_back({.name = "FirstLineThatIsNoHeader",
                         .lines = lines,
                         .longLines = {0},
                         .message = refused + "the first line is not a header record (type 01)",
                         .copied = true});
    }
    // A case keeps the program's address and not a copy, so the program given to Cases must
    // outlive the rows made here.
    for (Case& c : cases) {
        c.program = &program;
        c.recordWidth = recordWidth;
    }
    return cases;
}

namespace {

// Both runs, each in a sandbox of its own into `destination`: how they end, what they print and the
// files they leave agree, the source aside, which the long run leaves as it was.
void ExpectAlike(const Case& c, const std::string& destination, const std::string& message) {
    std::vector<std::string> cutLines = c.lines;
    for (const std::size_t at : c.longLines) {
        // resize would pad a shorter line with null characters instead of cutting it, and the two
        // sources would then differ in what is read.
        ASSERT_GT(cutLines[at].size(), c.recordWidth) << "line " << at << " is no long line";
        cutLines[at].resize(c.recordWidth);
    }
    const std::string source = Lines(c.lines);
    const child_run::Run run{.args = {"src.txt", destination}};
    const qx_e2e::Sandbox longBox(c.program->binary);
    longBox.Write("src.txt", source);
    const child_run::Outcome longRun = longBox.RunAsDescribed(run);
    const qx_e2e::Sandbox cutBox(c.program->binary);
    cutBox.Write("src.txt", Lines(cutLines));
    const child_run::Outcome cutRun = cutBox.RunAsDescribed(run);
    SCOPED_TRACE(destination + "\nstdout:\n" + longRun.out + "stderr:\n" + longRun.err);

    ASSERT_TRUE(longRun.finished && !longRun.signaled);
    EXPECT_EQ(longRun.status, message.empty() ? 0 : 1);
    if (!message.empty()) {
        // Only a part of the standard error is looked for here; that the whole of it agrees is
        // checked against the cut run below.
        EXPECT_NE(longRun.err.find(message), std::string::npos) << message;
    }
    EXPECT_EQ(longRun.status, cutRun.status);
    EXPECT_EQ(longRun.out, cutRun.out);
    EXPECT_EQ(longRun.err, cutRun.err);

    std::map<std::string, std::string> left = FilesIn(longBox.work());
    std::map<std::string, std::string> cutLeft = FilesIn(cutBox.work());
    // If the source is gone, operator[] gives an empty string and the comparison fails. The name
    // is then dropped from both maps, as the two sources differ by design.
    EXPECT_EQ(left["src.txt"], source) << "the source was changed";
    left.erase("src.txt");
    cutLeft.erase("src.txt");
    // The copy is dropped from the long run's files only. Should the cut run leave one too, the
    // loop below reports it as a difference.
    if (c.copied) {
        EXPECT_TRUE(left.contains(std::string(kMultilineWorkFile)));
        left.erase(std::string(kMultilineWorkFile));
    }
    for (const auto& [name, bytes] : cutLeft) {
        const auto found = left.find(name);
        EXPECT_TRUE(found != left.end() && found->second == bytes)
            << name << (found == left.end() ? ": not left" : ": other bytes");
    }
    // The loop above finds files that are missing or differ; this one finds those that only the
    // long run left.
    for (const auto& entry : left)
        EXPECT_TRUE(cutLeft.contains(entry.first)) << entry.first << ": left besides";
}

}  // namespace

void Check(const Case& c) {
    ExpectAlike(c, "out.xml", c.message);
    // A row that is refused anyway runs once. For the second run kCode2 is the message, so
    // ExpectAlike wants exit status 1 from a source that converted a moment before.
    if (c.message.empty()) ExpectAlike(c, "no/such/folder/out.xml", bad_input::kCode2);
}

// Takes the largest of three widths: that of the commands under `sub`, that of a split's second
// branch, and the sum of the command's own fields if it is a fixed-width record. Fields of 2, 10
// and 8 columns make 20; a record of 120 below them makes the result 120. A null command ends the
// recursion with 0.
std::size_t WidestRead(const quorix::text::trel::CTrelCommand* command) {
    using namespace quorix::text::trel;
    if (command == nullptr) return 0;
    std::size_t widest = WidestRead(command->sub);
    // A split has a branch that `sub` does not lead to; without this step its records would go
    // unmeasured.
    if (const auto* split = dynamic_cast<const CTrelCommandSplitSingle*>(command))
        widest = std::max(widest, WidestRead(split->second));
    if (const auto* record = dynamic_cast<const CTrelCommandFLF*>(command)) {
        std::size_t width = 0;
        for (int32_t i = 0; i < record->fieldCount; ++i) {
            // npos is the largest std::size_t, so it survives each std::max on the way up and
            // exceeds any real record width.
            if (record->fields[i].width < 0) return std::string_view::npos;
            width += static_cast<std::size_t>(record->fields[i].width);
        }
        widest = std::max(widest, width);
    }
    return widest;
}

// GoogleTest wants these names unique and made of letters, digits and underscores, which the names
// given in Cases must keep to.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// GoogleTest finds this by the argument's namespace and prints the name with a failure instead of
// the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace long_lines
