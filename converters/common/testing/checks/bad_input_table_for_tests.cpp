/*
 * Builds rows of damaged input from a converter's sample and judges one run of the program against
 * one row. Cases edits the sample's lines in memory, and no sandbox is made until Check takes a
 * row. Check has LayAndRun write the row's files and start the program, reads the exit status and
 * the console, then calls CheckDestination after exit 0 and CheckLeft after either outcome. A row
 * whose console is not captured goes to CheckWithoutConsole instead, which runs it twice and
 * compares the two folders. ReferenceDestination keeps its result in a map that lasts as long as
 * the process.
 */
#include "converters/common/testing/checks/bad_input_table_for_tests.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "converters/common/files/folder_lock.h"
#include "converters/common/files/split_multiline.h"
#include "platform/testing/files/test_files.h"

namespace bad_input {

using qx_testing::FilesIn;

// The multi-line work file has a fixed name and no field in WorkFileNames, so it is appended here.
// Without it no row would try a link to that file, and a write error on it would not count as a
// named one.
std::vector<std::string> WorkFilesOf(const WorkFileNames& files) {
    return {files.headerInput,
            files.headerXml,
            files.body,
            files.groupInput,
            files.groupXml,
            files.unitInput,
            std::string(kMultilineWorkFile)};
}

// GoogleTest builds the test's name from this, so row names must be unique within a table and hold
// just letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The sample's lines without their line ends.
std::vector<std::string> SampleLines(const Program& program) {
    const std::string text = ReadBytes(program.sample);
    std::vector<std::string> lines;
    size_t start = 0;
    // A line counts once its '\n' is found, so text after the last '\n' is dropped: "a\r\nb\r\nc"
    // gives "a" and "b". The sample must therefore end in a line break, or its trailer is lost.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The entries of a destination's body list: the lines one level below the last element that the root
// opens (its body list), up to that element's end.
int64_t UnitsIn(const std::string& xml) {
    // The views point into `xml`, which outlives them here; no line is copied.
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < xml.size();) {
        size_t end = xml.find('\n', start);
        // A last line without a line break is kept, so a destination cut short is still counted as
        // far as it goes.
        if (end == std::string::npos) end = xml.size();
        lines.emplace_back(xml.data() + start, end - start);
        start = end + 1;
    }
    // Starting past the end makes a text with no such element give 0, since the counting loop then
    // has nothing to visit.
    size_t list = lines.size();
    // The last match wins. One tab followed by '<' is exactly one level deep, because a deeper
    // line has a second tab in that place.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with("\t<") && !lines[i].starts_with("\t</")) list = i;
    int64_t units = 0;
    // For the lines "\t<a>", "\t\t<u>", "\t\t\t<x>", "\t\t</u>", "\t</a>" the count is 1: the
    // third line is too deep, the fourth is an end tag, and the fifth stops the loop.
    for (size_t i = list + 1; i < lines.size() && !lines[i].starts_with("\t</"); ++i)
        if (lines[i].starts_with("\t\t<") && !lines[i].starts_with("\t\t</")) ++units;
    return units;
}

// The destination of a source that converts.
std::string ConvertedDestination(const Program& program, const std::string& source) {
    // A sandbox of its own keeps this conversion's files apart from those of the row under test.
    const qx_e2e::Sandbox box(program.binary);
    WriteBytes(box.work() / "src.txt", source);
    const Outcome run =
        box.RunAsDescribed(child_run::Run{.args = {"src.txt", "out.xml"}, .timeLimit = kTimeLimit});
    // GoogleTest's ASSERT macros need a function that returns void, so a failure is recorded here
    // and the function goes on to return what it reads.
    EXPECT_EQ(run.status, 0) << "the source does not convert:\n" << run.out << run.err;
    return ReadBytes(box.work() / "out.xml");
}

// The destination of the undamaged sample, converted once per program.
std::string ReferenceDestination(const Program& program) {
    // The key is the binary's path alone, so one binary must go with one sample within a process.
    static std::map<std::string, std::string> converted;
    if (const auto known = converted.find(program.binary); known != converted.end()) return known->second;
    // The right side is evaluated before the map makes the entry, so an exception during the
    // conversion leaves no empty reference behind.
    return converted[program.binary] = ConvertedDestination(program, Lines(SampleLines(program)));
}

// The last line of a text that ends in CR LF: a complete destination's closing root element.
std::string LastLine(const std::string& text) {
    if (text.size() < 2) return text;
    // Starting at size - 3 passes over the final CR LF. In "a\r\nb\r\n", 6 bytes long, the search
    // starts at index 3, finds the '\n' at 2 and returns "b\r\n". A destination cut off elsewhere
    // gives some other fragment, which is how CheckDestination notices it.
    const size_t start = text.rfind('\n', text.size() - 3);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

std::string RandomBytes(size_t count) {
    // A fixed seed and the standard's exact definition of this generator give the same bytes in
    // every process and on every platform, so a failing row can be run again.
    std::mt19937 generator(20090318);
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(generator() & 0xFF));
    return bytes;
}

// The report names what went wrong: one of the converters' report lines, not silence.
bool NamesAFailure(const std::string& console) {
    // One match anywhere is enough, since progress lines may come before the report.
    return console.find("Exceptionstd: ") != std::string::npos ||
           console.find("Exception: ") != std::string::npos || console.find("Error: ") != std::string::npos ||
           console.find("COM-Error from ") != std::string::npos;
}

// The source after a run, against what it held before.
void ExpectSourceAfter(const fs::path& source, const std::string& before, SourceAfter expected) {
    const std::string after = ReadBytes(source);
    switch (expected) {
        case SourceAfter::Unchanged:
            EXPECT_EQ(after, before) << "the source was changed";
            break;
        case SourceAfter::OneBreakAdded:
            EXPECT_EQ(after, before + "\r\n") << "not exactly one line break appended";
            break;
        case SourceAfter::Kept: {
            // An empty source does not count as lacking a break, so it must stay empty. "abc" may
            // become "abc\r\n", while "abc\n" may not change at all.
            const bool lacksBreak = !before.empty() && !before.ends_with('\n');
            EXPECT_TRUE(after == before || (lacksBreak && after == before + "\r\n"))
                << "the source was changed beyond one appended line break";
            break;
        }
    }
}

// The rows, over the program's sample: a header line, body lines and a trailer line of 1000 characters.
std::vector<Case> Cases(const Program& program) {
    // The rows below use good[1] and take off the first or the last line, so the sample needs a
    // header, at least one body line and a trailer.
    const std::vector<std::string> good = SampleLines(program);
    const std::string goodText = Lines(good);
    // `last` is the trailer's index from 0 and `trailerLine` its number from 1, as messages count:
    // with 12 lines they are 11 and "12".
    const size_t last = good.size() - 1;
    const std::string trailerLine = std::to_string(good.size());
    std::vector<Case> cases;
    // Without a unit type this stays at -1, which CheckDestination takes as not counted.
    int64_t sampleUnits = -1;
    if (program.unitType != nullptr)
        sampleUnits = std::ranges::count_if(
            good, [&](const std::string& line) { return line.starts_with(program.unitType); });
    // The line end follows each line; an empty one runs the records together.
    auto with = [&](std::vector<std::string> lines, std::string_view lineEnd = "\r\n") {
        return Lines(lines, lineEnd);
    };
    // Overwrites bytes in place, so the record keeps its length and its later columns stay where
    // they were. Index and column count from 0: damaged(1, 40, "\t\x7F") changes bytes 40 and 41
    // of the second line. The column must lie within the line, or replace throws.
    auto damaged = [&](size_t index, size_t column, std::string_view bytes) {
        std::vector<std::string> lines = good;
        lines[index].replace(column, bytes.size(), bytes);
        return Lines(lines);
    };

    cases.push_back({.name = "EmptyFile",
                     .source = "",
                     .exit = Exit::Failure,
                     .messages = {kCode3},
                     .sourceAfter = SourceAfter::Unchanged});
    // With noSource no "src.txt" is written, and CheckLeft does not look for one afterwards.
    cases.push_back({.name = "MissingFile",
                     .source = "",
                     .args = {"missing.txt", "out.xml"},
                     .exit = Exit::Failure,
                     .messages = {kCode4},
                     .noSource = true});
    cases.push_back({.name = "DirectoryAsSource",
                     .source = "",
                     .exit = Exit::Failure,
                     .messages = {kCode4},
                     .sourceIsDirectory = true});
    // No exit status is fixed for this row, so it is held to the general rules alone: an end in
    // time, no signal, a permitted status, and a named failure or a complete destination.
    cases.push_back({.name = "RandomBinaryBytes", .source = RandomBytes(6000)});
    // destinationKept has LayAndRun write an earlier destination and CheckLeft compare it
    // afterwards, which shows that the refusal came before the destination was opened for writing.
    cases.push_back({.name = "NoHeader",
                     .source = with({good.begin() + 1, good.end()}),
                     .exit = Exit::Failure,
                     .messages = {"Exceptionstd: src.txt: the first line is not a header record (type 01)"},
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationKept = true});
    // Success and failure are both allowed, but a run that exits 0 must still hold each unit and
    // each member, since just the trailer was taken away.
    cases.push_back({.name = "NoTrailer",
                     .source = with({good.begin(), good.end() - 1}),
                     .units = sampleUnits,
                     .countsMembers = true});
    {
        std::vector<std::string> lines = good;
        lines.push_back(good[1]);
        cases.push_back({.name = "RecordAfterTheTrailer",
                         .source = with(lines),
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: src.txt: line " + std::to_string(lines.size()) +
                                      " follows the trailer record (type 90) of line " + trailerLine},
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationKept = true});
    }
    cases.push_back({.name = "EmptyLinesAfterTheTrailer",
                     .source = goodText + "\r\n\r\n",
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true});
    {
        std::vector<std::string> lines = good;
        // The record type stands at the start of a line, so the cut to 100 characters leaves the
        // counts of units and members as they were.
        for (std::string& line : lines) line.resize(100);
        cases.push_back({.name = "LinesOf100Characters",
                         .source = with(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .units = sampleUnits,
                         .countsMembers = true});
    }
    {
        std::vector<std::string> lines = good;
        // The loop leaves the header at its 1000 characters. That matters: in
        // LinesOf1001Characters the first line is longer too, and there the run must fail. Here
        // the 300 extra characters must leave no trace in the destination.
        for (size_t i = 1; i < lines.size(); ++i) lines[i] += std::string(300, 'X');
        cases.push_back({.name = "LinesLongerThan1000AfterTheFirst",
                         .source = with(lines),
                         .exit = Exit::Success,
                         .sameAsReference = true,
                         .units = sampleUnits});
    }
    // The multi-line fix-up cuts the text into its 1000-character records again.
    cases.push_back({.name = "RecordsWithoutLineBreaks",
                     .source = with(good, ""),
                     .exit = Exit::Success,
                     .sameAsReference = true});
    // The end of the file ends the last line: a header alone converts as with its line break.
    cases.push_back({.name = "HeaderAloneWithoutLineBreak",
                     .source = good[0],
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsSource = good[0] + "\r\n"});
    // The source must stay byte for byte as it was, so its LF line ends may not be rewritten as CR
    // LF.
    cases.push_back({.name = "LfLineEnds",
                     .source = with(good, "\n"),
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true});
    // This text holds no '\n', not even at its end, so sourceAfter stays at Kept, which permits
    // one appended line break.
    cases.push_back({.name = "CrLineEnds",
                     .source = with(good, "\r"),
                     .exit = Exit::Failure,
                     .messages = {"holds a carriage return inside the record"}});
    // The explicit length is needed: read as a C string, "\0" would be empty and damage nothing.
    cases.push_back(
        {.name = "NulInARecord", .source = damaged(1, 40, std::string_view("\0", 1)), .units = sampleUnits});
    // The record type is named whole in the message, its control bytes escaped.
    cases.push_back({.name = "NulRecordType",
                     .source = damaged(1, 0, std::string_view("\0\0", 2)),
                     .exit = Exit::Failure,
                     .messages = {"Exceptionstd: src.txt: line 2 (type \\x00\\x00) belongs to no "},
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationKept = true});
    // XML 1.0 permits none of these three characters, so a run that exits 0 must have kept them
    // out for its destination to be well-formed.
    cases.push_back({.name = "ControlCharactersInARecord",
                     .source = damaged(1, 40, "\x01\x1B\x0C"),
                     .units = sampleUnits});
    // XML 1.0 permits both of these characters, unlike those of the row before.
    cases.push_back(
        {.name = "TabAndDeleteInARecord", .source = damaged(1, 40, "\t\x7F"), .units = sampleUnits});
    {
        std::string high;
        // The counter is wider than a char so that it can pass 0xFF and end the loop. The string
        // gets 128 bytes, one for each value from 0x80 to 0xFF.
        for (unsigned b = 0x80; b <= 0xFF; ++b) high.push_back(static_cast<char>(b));
        std::vector<std::string> lines = good;
        // The bytes fill columns 860 to 987, inside the 1000 of a record. Header and trailer are
        // left out, so the damage stays in the body.
        for (size_t i = 1; i < last; ++i) lines[i].replace(860, 128, high);
        cases.push_back({.name = "HighBytesInRecords", .source = with(lines), .units = sampleUnits});
    }
    // The mark moves the header's record type three bytes to the right. The row leaves open
    // whether the program accepts that.
    cases.push_back({.name = "Utf8ByteOrderMark", .source = "\xEF\xBB\xBF" + goodText, .units = sampleUnits});
    // Column 998 is the last but one, so an ordinary character stands between this carriage return
    // and the line's own CR LF. It cannot be taken for part of the line end.
    cases.push_back({.name = "CarriageReturnInARecord",
                     .source = damaged(1, 998, "\r"),
                     .exit = Exit::Failure,
                     .messages = {"Exceptionstd: src.txt: line 2 holds a carriage return inside the record"},
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationKept = true});
    // The scan keeps a line's first bytes, as far as a record can be read, but reads the rest for a
    // carriage return.
    {
        std::vector<std::string> lines = good;
        // The carriage return lands at index 1500: 1000 characters of the record, then 500 of
        // filling.
        lines[1] += std::string(500, 'X') + "\r" + std::string(100, 'X');
        cases.push_back(
            {.name = "CarriageReturnPastTheFirst1000Bytes",
             .source = with(lines),
             .exit = Exit::Failure,
             .messages = {"Exceptionstd: src.txt: line 2 holds a carriage return inside the record"},
             .sourceAfter = SourceAfter::Unchanged,
             .destinationKept = true});
    }
    cases.push_back({.name = "DestinationInMissingDirectory",
                     .source = goodText,
                     .args = {"src.txt", "no_such_dir/out.xml"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    // This device can be opened but fails each write for lack of space, so the error shows up at
    // writing and not at opening.
    cases.push_back({.name = "DestinationDeviceFull",
                     .source = goodText,
                     .args = {"src.txt", "/dev/full"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    cases.push_back({.name = "DestinationIsTheSource",
                     .source = goodText,
                     .args = {"src.txt", "src.txt"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    {
        // As long as the system takes no path (PATH_MAX is 4096): refused as the system refuses it.
        std::string longer;
        // Each "./" stays in the same folder, so length is the path's one fault: 2100 times 2 is
        // 4200 bytes, above the 4096 allowed.
        for (int i = 0; i < 2100; ++i) longer += "./";
        cases.push_back({.name = "SourcePathTooLong",
                         .source = goodText,
                         .args = {longer + "src.txt", "out.xml"},
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: " + longer +
                                      "src.txt: the source is not opened: File name too long\n"},
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationKept = true,
                         .leavesNothing = true});
        // destinationKept stays false, since the test itself could not write an earlier
        // destination at so long a path. The folder must then hold "src.txt" and nothing else.
        cases.push_back(
            {.name = "DestinationPathTooLong",
             .source = goodText,
             .args = {"src.txt", longer + "out.xml"},
             .exit = Exit::Failure,
             .messages = {longer + "out.xml: the destination is not opened: File name too long\n" + kCode2},
             .sourceAfter = SourceAfter::Unchanged,
             .leavesNothing = true});
    }
    // The two paths differ as text but lead to one file, so comparing the arguments as strings
    // would not find it.
    cases.push_back({.name = "DestinationIsTheSourceByAnotherPath",
                     .source = goodText,
                     .args = {"src.txt", "../work/./src.txt"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    {
        // Takes off the two bytes of CR LF that end the last line.
        const std::string unbroken = goodText.substr(0, goodText.size() - 2);
        cases.push_back({.name = "SourceWithoutFinalLineBreak",
                         .source = unbroken,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::OneBreakAdded,
                         .sameAsReference = true});
        // The missing break cannot be appended to a file the program may not write, yet the
        // conversion must succeed with the same destination.
        cases.push_back({.name = "ReadOnlySourceWithoutFinalLineBreak",
                         .source = unbroken,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true,
                         .readOnlySource = true});
    }
    // A path that leads to a work file through links, whether the file exists or not, would have the
    // run write through it or empty it; one that leads to the folder's lock file, remove it.
    std::vector<std::string> runFiles = program.workFiles;
    runFiles.emplace_back(kFolderLockFile);
    for (const std::string& runFile : runFiles) {
        // A test name cannot hold a dot or a slash, so "a.txt" becomes "a_txt". Names that differ
        // in such characters alone would give two rows one name, which GoogleTest refuses.
        std::string tag = runFile;
        for (char& ch : tag)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        // The link's target does not exist when the program starts, so it has to be recognised
        // without the file being there.
        cases.push_back({.name = "DestinationLinksTo_" + tag,
                         .source = goodText,
                         .exit = Exit::Failure,
                         .messages = {kCode2},
                         .sourceAfter = SourceAfter::Unchanged,
                         .links = {{"out.xml", runFile}}});
        // Three links stand in a row: "out.xml" leads to "hop", that to "here/" and the file, and
        // "here" to the folder itself. Following one link, or comparing the first target's text,
        // would not reach the file's name.
        cases.push_back({.name = "DestinationChainsTo_" + tag,
                         .source = goodText,
                         .exit = Exit::Failure,
                         .messages = {kCode2},
                         .sourceAfter = SourceAfter::Unchanged,
                         .links = {{"here", "."}, {"hop", "here/" + runFile}, {"out.xml", "hop"}}});
        // The link hangs in the air because no source is written, and the message must still speak
        // of a work file and not of a missing source.
        cases.push_back(
            {.name = "SourceLinksTo_" + tag,
             .source = "",
             .args = {"linked.txt", "out.xml"},
             .exit = Exit::Failure,
             .messages = {"Exceptionstd: linked.txt: the source is one of the converter's work files"},
             .noSource = true,
             .links = {{"linked.txt", runFile}}});
    }
    // A source that is no regular file is refused before it is opened: nothing waits on it.
    const struct {
        const char* name;
        std::string path;
        Feed feed;
    } irregular[] = {{"FifoAsSource", "../io/src.fifo", Feed::Fifo},
                     {"PipeAsSource", "/dev/fd/3", Feed::Pipe}};
    // `source` is filled although noSource is set: LayAndRun feeds those bytes through the FIFO or
    // the pipe instead of writing "src.txt". The paths must match what it sets up, "src.fifo" in
    // the sandbox's io folder and descriptor 3.
    for (const auto& [name, path, feed] : irregular)
        cases.push_back({.name = name,
                         .source = goodText,
                         .args = {path, "out.xml"},
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: " + path + ": the source is not a regular file"},
                         .noSource = true,
                         .destinationKept = true,
                         .feed = feed});
    // The console's own file as the destination would get the progress lines in its XML.
    for (const auto& [name, console] : {std::pair{"DestinationIsStandardOutput", "/dev/stdout"},
                                        std::pair{"DestinationIsStandardError", "/dev/stderr"}})
        cases.push_back({.name = name,
                         .source = goodText,
                         .args = {"src.txt", console},
                         .exit = Exit::Failure,
                         .messages = {kCode2},
                         .sourceAfter = SourceAfter::Unchanged});
    // These rows are judged by comparison with a captured run of the same row, as there is no
    // console text to search.
    for (const auto& [name, console] :
         {std::pair{"ConsoleClosed", Console::Closed}, std::pair{"ConsoleAClosedPipe", Console::ClosedPipe}})
        cases.push_back({.name = name,
                         .source = goodText,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .console = console});
    // A redirected regular file is accepted as a source, unlike the FIFO and the pipe above.
    // "src.txt" is still written, since it is what standard input reads.
    cases.push_back({.name = "StandardInputFromAFile",
                     .source = goodText,
                     .args = {"/dev/stdin", "out.xml"},
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true,
                     .feed = Feed::Stdin});
    // The multi-line fix-up cuts lines of 1001 characters in two: a message names the source's lines.
    {
        std::vector<std::string> lines = good;
        // Each line becomes a piece of 1000 characters and a piece "X". The trailer's own "X"
        // therefore follows the trailer record on the same line, which is why the message names
        // line n twice.
        for (std::string& line : lines) line += "X";
        const std::string n = std::to_string(lines.size());
        cases.push_back({.name = "LinesOf1001Characters",
                         .source = with(lines),
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: src.txt: line " + n +
                                      " (piece 2 of 2) follows the trailer "
                                      "record (type 90) of line " +
                                      n + " (piece 1 of 2)"},
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationKept = true});
        lines.back().pop_back();
        cases.push_back({.name = "LinesOf1001CharactersBeforeTheTrailer",
                         .source = with(lines),
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: src.txt: line 1 (piece 2 of 2) (type X) belongs to no "},
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationKept = true});
    }
    // A file-size limit (ulimit -f 4) is a full disk for the first file that grows past it: that file's
    // write error, named (the destination by the driver's code 2), never the signal SIGXFSZ. Written one
    // record a line, the first to grow past it is the destination; on one line, the multi-line copy.
    {
        // Which file meets the limit first depends on how the source is laid out, so any one of
        // these texts will do. At 1002 bytes a line, four records take 4008 bytes and the fifth
        // passes 4096.
        std::vector<std::string> namesAFile = {kCode2};
        for (const std::string& workFile : program.workFiles) namesAFile.push_back(workFile + ": ");
        for (const auto& [name, source] : {std::pair{"FileSizeLimitOf4Kilobytes", goodText},
                                           std::pair{"FileSizeLimitOf4KilobytesOnOneLine", with(good, "")}})
            cases.push_back({.name = name,
                             .source = source,
                             .exit = Exit::Failure,
                             .sourceAfter = SourceAfter::Unchanged,
                             .fileBytes = 4096,
                             .oneOfMessages = namesAFile});
    }
    // Threads the machine will not give: the run goes on with those it gives, down to its own.
    // (Not under a sanitizer, which starts threads of its own and reserves far more address space.)
    if (!kSanitizer) {
        cases.push_back({.name = "OneThreadMoreAllowed",
                         .source = goodText,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true,
                         .oneMoreThread = true});
        cases.push_back({.name = "AddressSpaceForFewThreads",
                         .source = goodText,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true,
                         .addressSpace = kFewThreadsAddressSpace});
    }
    // Rows hold a pointer and not a copy, so the Program must outlive them. GoogleTest keeps the
    // rows until their tests run.
    for (Case& c : cases) c.program = &program;
    return cases;
}

// The row's files in the sandbox's working directory, and its run.
static Outcome LayAndRun(const Case& c, const qx_e2e::Sandbox& box) {
    const fs::path source = box.work() / "src.txt";
    // A directory takes the name "src.txt" itself, so the default arguments still lead to it.
    if (c.sourceIsDirectory) {
        fs::create_directory(source);
    } else if (!c.noSource) {
        WriteBytes(source, c.source.get());
        // The file is lengthened after its text is written, so the NUL bytes follow the text and
        // CheckLeft can compare the two parts separately.
        if (c.nulBytesAfter > 0) fs::resize_file(source, c.source.get().size() + c.nulBytesAfter);
        if (c.readOnlySource)
            fs::permissions(source, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    if (c.destinationKept) WriteBytes(box.work() / c.args[1], kOldDestination);
    // The superuser passes over permission bits, so a read-only source has an effect just when the
    // program runs as another user.
    child_run::Run run{.args = c.args,
                       .console = c.console,
                       .addressSpace = c.addressSpace,
                       // One thread beside the run's own.
                       .moreProcesses = c.oneMoreThread ? 2 : -1,
                       .fileBytes = c.fileBytes,
                       .asNobody = c.readOnlySource || c.oneMoreThread,
                       .timeLimit = c.timeLimit};
    // The program gets "/dev/stdin" as its argument, and this file is what stands behind it.
    if (c.feed == Feed::Stdin) run.input = source;
    if (c.feed == Feed::Fifo) {
        run.fifo = box.io() / "src.fifo";
        run.fed = c.source.get();
        // A failure is recorded and the run goes on, as this function returns a value and cannot
        // use ASSERT.
        if (mkfifo(run.fifo.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo";
    }
    if (c.feed == Feed::Pipe) {
        run.pipeAsDescriptor3 = true;
        run.fed = c.source.get();
    }
    // A link cannot be made where a file already stands, so a row must not link a name that was
    // written above, such as a kept destination.
    for (const auto& [name, target] : c.links) fs::create_symlink(target, box.work() / name);
    return box.RunAsDescribed(std::move(run));
}

// The console never decides the conversion: without one the run ends as it ends with a captured console,
// and leaves the same files with the same bytes.
static void CheckWithoutConsole(const Case& c) {
    // The copy shares the row's source with the original, so a large text is made once for both
    // runs.
    Case captured = c;
    captured.console = Console::Captured;
    // Both runs write files of the same names, so each needs a folder of its own.
    const qx_e2e::Sandbox referenceBox(c.program->binary);
    const Outcome reference = LayAndRun(captured, referenceBox);
    const qx_e2e::Sandbox box(c.program->binary);
    const Outcome run = LayAndRun(c, box);
    ASSERT_TRUE(run.finished) << "still running after " << c.timeLimit.count() << " s";
    ASSERT_FALSE(run.signaled) << "ended by signal " << run.signal;
    EXPECT_EQ(run.status, reference.status);
    if (c.exit == Exit::Success) {
        EXPECT_EQ(run.status, 0);
    }
    if (c.exit == Exit::Failure) {
        EXPECT_EQ(run.status, 1);
    }
    const std::map<std::string, std::string> expected = FilesIn(referenceBox.work());
    const std::map<std::string, std::string> left = FilesIn(box.work());
    // This pass finds files that are missing or differ. The pass after it finds those that only
    // the run without a console left, so together they require equal folders.
    for (const auto& [name, bytes] : expected) {
        const auto found = left.find(name);
        EXPECT_TRUE(found != left.end() && found->second == bytes)
            << name << (found == left.end() ? ": not left" : ": other bytes");
    }
    for (const auto& entry : left)
        EXPECT_TRUE(expected.contains(entry.first)) << entry.first << ": left besides";
}

// The members of the row's source, counted by their record type.
static int64_t MembersIn(const std::string& source, const char* memberType) {
    int64_t members = 0;
    for (size_t at = 0; at < source.size();) {
        // Two bytes at the line's start are compared with the whole of memberType, so the type
        // must be two characters long. In "01a\n54b\n54c" the type "54" is counted twice, the last
        // line included although it has no line break.
        if (source.compare(at, 2, memberType) == 0) ++members;
        const size_t end = source.find('\n', at);
        at = end == std::string::npos ? source.size() : end + 1;
    }
    return members;
}

// The destination of a run that exits 0: complete and well-formed, and what the row knows of it.
static void CheckDestination(const Case& c, const fs::path& destination) {
    const Program& program = *c.program;
    const std::string xml = ReadBytes(destination);
    EXPECT_TRUE(qx_e2e::WellFormedXml(destination)) << xml;
    const std::string reference = ReferenceDestination(program);
    // An output cut short can lack its closing root element, and the undamaged sample's last line
    // shows what that must be.
    EXPECT_EQ(LastLine(xml), LastLine(reference)) << "incomplete destination";
    if (c.sameAsReference) {
        EXPECT_EQ(xml, reference);
    }
    if (c.units.get() >= 0) {
        EXPECT_EQ(UnitsIn(xml), c.units.get()) << "units lost or repeated";
    }
    // A program that sets memberType must set memberElement too, as the element's text is searched
    // for next.
    if (c.countsMembers && program.memberType != nullptr) {
        const int64_t members = MembersIn(c.source.get(), program.memberType);
        EXPECT_EQ(static_cast<int64_t>(qx_e2e::Count(xml, program.memberElement)), members)
            << program.memberElement << " lost or repeated";
    }
    if (!c.sameAsSource.get().empty()) {
        // This runs the program once more, on the equivalent source, in another sandbox.
        EXPECT_EQ(xml, ConvertedDestination(program, c.sameAsSource.get()));
    }
    if (!c.destinationEnd.empty()) {
        EXPECT_TRUE(xml.ends_with(c.destinationEnd)) << "incomplete destination";
    }
    for (const auto& [text, times] : c.destinationHolds) {
        if (times < 0) {
            EXPECT_NE(xml.find(text), std::string::npos) << text;
        } else {
            EXPECT_EQ(qx_e2e::Count(xml, text), times) << text;
        }
    }
}

// What the run left in `work`: a destination kept as it was, the work files within their sizes, and the
// source.
static void CheckLeft(const Case& c, const fs::path& work) {
    const fs::path source = work / "src.txt";
    const fs::path destination = work / c.args[1];
    if (c.destinationKept) {
        EXPECT_EQ(ReadBytes(destination), kOldDestination) << "the destination was touched";
    }

    if (c.leavesNothing) {
        std::set<std::string> left;
        for (const fs::directory_entry& entry : fs::directory_iterator(work))
            left.insert(entry.path().filename());
        // Names are compared without their folder, so a row that sets both leavesNothing and
        // destinationKept needs a plain file name as its destination.
        std::set<std::string> kept{"src.txt"};
        if (c.destinationKept) kept.insert(c.args[1]);
        EXPECT_EQ(left, kept) << "the run made files before it refused";
    }
    for (const auto& [name, most] : c.mostBytesLeft) {
        std::error_code ec;
        const uintmax_t size = fs::file_size(work / name, ec);
        EXPECT_FALSE(ec) << name << " not left";
        // After an error the size is the largest value of its type, so comparing it would report a
        // second, misleading failure.
        if (!ec) {
            EXPECT_LE(size, most) << name;
        }
    }

    if (c.nulBytesAfter > 0) {
        // Such a file can be very large, so its size and its leading text are checked and the NUL
        // bytes after them are not read.
        EXPECT_EQ(fs::file_size(source), c.source.get().size() + c.nulBytesAfter) << "the source was changed";
        // The string starts as NUL bytes, so a read that comes up short leaves a difference for
        // the comparison to find.
        std::string start(c.source.get().size(), '\0');
        std::ifstream(source, std::ios::binary)
            .read(start.data(), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, c.source.get()) << "the source was changed";
    } else if (!c.noSource && !c.sourceIsDirectory) {
        ExpectSourceAfter(source, c.source.get(), c.sourceAfter);
    }
}

void Check(const Case& c) {
    const Program& program = *c.program;
    if (c.console != Console::Captured) return CheckWithoutConsole(c);
    const qx_e2e::Sandbox box(c.program->binary);
    const Outcome run = LayAndRun(c, box);
    const std::string console = run.out + run.err;
    // GoogleTest adds this text to each failure below, those in the called functions included, so
    // no message needs to repeat the console.
    SCOPED_TRACE("stdout:\n" + run.out + "stderr:\n" + run.err);

    // These two end the check at once: a run that was stopped or killed has no meaningful status
    // or files to compare.
    ASSERT_TRUE(run.finished) << "still running after " << c.timeLimit.count() << " s";
    ASSERT_FALSE(run.signaled) << "ended by signal " << run.signal;
    EXPECT_TRUE(run.status == 0 || run.status == 1 || run.status == 255) << "exit status " << run.status;
    if (c.exit == Exit::Success) {
        EXPECT_EQ(run.status, 0);
    }
    if (c.exit == Exit::Failure) {
        EXPECT_EQ(run.status, 1);
    }
    for (const std::string& message : c.messages)
        EXPECT_NE(console.find(message), std::string::npos) << message;
    if (!c.oneOfMessages.empty()) {
        EXPECT_TRUE(std::ranges::any_of(c.oneOfMessages, [&](const std::string& message) {
            return console.find(message) != std::string::npos;
        })) << "none of the messages expected";
    }

    const bool toFile = c.args[1] != "/dev/full";
    // An absolute right side replaces the left one, so "/dev/full" stays as it is and is not
    // looked for in the sandbox.
    const fs::path destination = box.work() / c.args[1];
    if (run.status == 0) {
        EXPECT_NE(run.out.find(program.closing), std::string::npos);
        // Without a destination there is nothing to parse, so the check ends here and CheckLeft is
        // not reached.
        ASSERT_TRUE(toFile && fs::is_regular_file(destination)) << "success without a destination";
        CheckDestination(c, destination);
    } else {
        // The closing text counts here as a whole line between two line breaks; the same words
        // inside a longer message are no report of success.
        EXPECT_EQ(run.out.find(std::string("\n") + program.closing + "\n"), std::string::npos)
            << "a failed run reports success";
        EXPECT_TRUE(NamesAFailure(console)) << "a failure without a message";
    }
    // The source and the work files are checked after a failed run as well, since many rows are
    // about what a refusal leaves alone.
    CheckLeft(c, box.work());
}

}  // namespace bad_input
