// Bad input, end to end: the built converter runs on each damaged source or unusable destination in a
// fresh directory, under a time limit. Whatever the input, the run ends in time, without a signal, with
// exit status 0, 1 or 255 and a message that names the failure; it exits 0 only with a complete,
// well-formed destination that holds every property and holder of the source; and it leaves the source
// as it was but for the one line break appended to a source that lacks a final one. Where the
// converter's own rules fix the outcome of a case, the case asserts that outcome as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/testing/bad_input_table_for_tests.h"
#include "converters/padron/padron4_layouts.h"

namespace {

namespace fs = std::filesystem;

// The running of a program in a fresh directory under a time limit, as the shared table runs it.
using bad_input::Join;
using bad_input::kCode1;
using bad_input::kCode2;
using bad_input::kCode3;
using bad_input::kCode4;
using bad_input::kOldDestination;
using bad_input::kTimeLimit;
using bad_input::Outcome;
using bad_input::RandomBytes;
using bad_input::ReadBytes;
using bad_input::Sandbox;
using bad_input::WellFormed;
using bad_input::WriteBytes;

// ---------------------------------------------------------------------------------------------------
// Record lines, built from the four fixed-width layouts.

using quorix::layout::FieldRow;
using Layout = std::span<const FieldRow>;

constexpr Layout kHeaderLayout = PADRON4::kCabeceraFields;
constexpr Layout kPropertyLayout = PADRON4::kBienInmuebleFields;
constexpr Layout kHolderLayout = PADRON4::kTitularFields;
constexpr Layout kTrailerLayout = PADRON4::kColaFields;

constexpr size_t kRecordWidth = 1000;

// The zero-based column where a field starts, and its width.
std::pair<size_t, size_t> Columns(Layout layout, std::string_view name) {
    size_t start = 0;
    for (const FieldRow& field : layout) {
        if (std::equal(field.name.begin(), field.name.end(), name.begin(), name.end()))
            return {start, static_cast<size_t>(field.width)};
        start += static_cast<size_t>(field.width);
    }
    ADD_FAILURE() << "no field " << name;
    return {0, 0};
}

using Values = std::vector<std::pair<std::string_view, std::string>>;

// A record line of 1000 characters: each value left-aligned in its field, blanks elsewhere.
std::string Record(Layout layout, const Values& values) {
    std::string line(kRecordWidth, ' ');
    for (const auto& [name, value] : values) {
        const auto [start, width] = Columns(layout, name);
        EXPECT_LE(value.size(), width) << name;
        line.replace(start, value.size(), value);
    }
    return line;
}

// Replaces the text of one field, padded with blanks to its width.
std::string WithField(std::string line, Layout layout, std::string_view name, std::string value) {
    const auto [start, width] = Columns(layout, name);
    value.resize(width, ' ');
    return line.replace(start, width, value);
}

std::string Digits(int32_t value, size_t width) {
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

std::string HeaderRecord() {
    return Record(kHeaderLayout, {{"tr", "01"},
                                  {"teg", "G"},
                                  {"ceg", "280790000"},
                                  {"ngc", "GERENCIA DE EJEMPLO"},
                                  {"fgfa", "2009"},
                                  {"fgfm", "03"},
                                  {"fgfd", "18"},
                                  {"hgfh", "12"},
                                  {"hgfm", "30"},
                                  {"hgfs", "05"},
                                  {"tfi", "PADR"},
                                  {"dcf", "PADRON DE EJEMPLO"},
                                  {"nfi", "PADRON2009"},
                                  {"ced", "079"},
                                  {"ep", "2009"},
                                  {"com", "COMENTARIO"}});
}

// Property n: its identifier (columns 3-29) is "28079UR" + 7 digits + "VK4713A" + 4 digits + "ZX".
std::string PropertyRecord(int32_t n) {
    return Record(kPropertyLayout, {{"tr", "53"},
                                    {"cd", "28"},
                                    {"cm", "079"},
                                    {"cbi", "UR"},
                                    {"pc1", Digits(1234500 + n, 7)},
                                    {"pc2", "VK4713A"},
                                    {"car", Digits(n, 4)},
                                    {"dc1", "Z"},
                                    {"dc 2", "X"},
                                    {"nf", Digits(n, 8)},
                                    {"cp", "28"},
                                    {"np", "MADRID"},
                                    {"cm (1)", "079"},
                                    {"cmi", "796"},
                                    {"nm", "MADRID"},
                                    {"cvp", "01234"},
                                    {"tvp", "CL"},
                                    {"nvp", "MAYOR"},
                                    {"pnp", "0012"},
                                    {"cpos", "28013"},
                                    {"epc", "2009"},
                                    {"vcat", "000012345678"},
                                    {"vcsu", "000002345678"},
                                    {"vcc", "000010000000"},
                                    {"uso", "V"},
                                    {"cb", "U"},
                                    {"sup", "0000012345"},
                                    {"ntit", "0001"},
                                    {"tt", "1"},
                                    {"nif", "12345678Z"},
                                    {"nom", "TITULAR " + Digits(n, 3)},
                                    {"cprov", "28"},
                                    {"npro", "MADRID"},
                                    {"nmun", "MADRID"},
                                    {"tv", "AV"},
                                    {"nv", "DE LA ILUSTRACION"},
                                    {"cpos (1)", "28029"},
                                    {"faa", "2008"},
                                    {"fam", "12"},
                                    {"fad", "31"},
                                    {"eexp", "2008"},
                                    {"rexp", "00001234"}});
}

std::string HolderRecord(int32_t n, int32_t k) {
    return Record(kHolderLayout, {{"tr", "54"},
                                  {"cd", "28"},
                                  {"cm", "079"},
                                  {"cbi", "UR"},
                                  {"pc1", Digits(1234500 + n, 7)},
                                  {"pc2", "VK4713A"},
                                  {"car", Digits(n, 4)},
                                  {"dc1", "Z"},
                                  {"dc2", "X"},
                                  {"nf", Digits(n, 8)},
                                  {"cder", "PR"},
                                  {"pct", "05000"},
                                  {"nif", Digits(87654321 - k, 8) + "A"},
                                  {"nom", "COTITULAR " + Digits(k, 2)},
                                  {"cp", "28"},
                                  {"np", "MADRID"},
                                  {"nm", "MADRID"},
                                  {"tvp", "PZ"},
                                  {"nvp", "MAYOR"},
                                  {"cpos", "28008"},
                                  {"faja", "2007"},
                                  {"fajm", "01"},
                                  {"fajd", "15"},
                                  {"eeja", "2007"},
                                  {"rej", "00004321"}});
}

std::string TrailerRecord(int32_t properties, int32_t holders) {
    return Record(kTrailerLayout, {{"tr", "90"},
                                   {"nbiu", Digits(properties, 7)},
                                   {"ntu", Digits(holders, 7)},
                                   {"nbir", "0000000"},
                                   {"ntru", "0000000"},
                                   {"nbibice", "0000000"},
                                   {"ntitbices", "0000000"},
                                   {"vcur", "00000012345678"},
                                   {"vcsur", "00000002345678"},
                                   {"vccur", "00000010000000"},
                                   {"blt", "00000012000000"}});
}

// The well-formed source the cases damage: three properties with two, no and one holder.
struct Source {
    std::vector<std::string> lines;
    int32_t properties = 0;
    int32_t holders = 0;
};

Source GoodSource() {
    Source s;
    s.lines = {HeaderRecord(),    PropertyRecord(1), HolderRecord(1, 1), HolderRecord(1, 2),
               PropertyRecord(2), PropertyRecord(3), HolderRecord(3, 1), TrailerRecord(3, 3)};
    s.properties = 3;
    s.holders = 3;
    return s;
}

// Code page 1252 as UTF-8: the published mapping of 80-9F (the five unassigned bytes as the C1
// controls of the same value); every other byte is the code point of its value.
std::string Cp1252ToUtf8(std::string_view bytes) {
    static constexpr char16_t k80To9F[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char32_t cp = (b >= 0x80 && b <= 0x9F) ? k80To9F[b - 0x80] : b;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Running the converter.

size_t Count(std::string_view text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The destination of the undamaged source, converted once.
const std::string& ReferenceDestination() {
    static const std::string reference = [] {
        Sandbox box;
        WriteBytes(box.Work() / "src.txt", Join(GoodSource().lines));
        const Outcome run = box.Run(QX_PADRON_BIN, {"src.txt", "out.xml"}, false);
        EXPECT_EQ(run.status, 0) << "the undamaged source does not convert:\n" << run.out << run.err;
        return ReadBytes(box.Work() / "out.xml");
    }();
    return reference;
}

// ---------------------------------------------------------------------------------------------------
// The cases.

enum class Exit { Any, Success, Failure };

using bad_input::SourceAfter;

struct Case {
    const char* name;
    std::string source;  // written as "src.txt" unless sourceIsDirectory or noSource
    std::vector<std::string> args = {"src.txt", "out.xml"};
    Exit exit = Exit::Any;
    std::vector<std::string> messages = {};  // each must appear on stdout or stderr
    SourceAfter sourceAfter = SourceAfter::Kept;
    // What a successful run's destination holds: the properties and holders of the source.
    int32_t properties = 3;
    int32_t holders = 3;
    bool sameAsReference = false;  // a successful run gives the undamaged source's destination
    std::vector<std::string> destinationHolds = {};  // texts a successful run's destination contains
    bool noSource = false;
    bool sourceIsDirectory = false;
    bool readOnlySource = false;
    // A refusal before the destination is touched: a destination that stands beforehand stays as it is.
    bool destinationKept = false;
};

const std::string kCode5 =
    "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo";
const std::string kRecordReport = "Error detectado en ..... Registro:";

// The good source with one line replaced.
std::string Damaged(size_t index, std::string line) {
    std::vector<std::string> lines = GoodSource().lines;
    lines[index] = std::move(line);
    return Join(lines);
}

std::string EveryHighByte(unsigned first, unsigned last) {
    std::string bytes;
    for (unsigned b = first; b <= last; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

std::vector<Case> Cases() {
    const Source good = GoodSource();
    const std::string goodText = Join(good.lines);
    std::vector<Case> cases;

    cases.push_back({.name = "EmptyFile",
                     .source = "",
                     .exit = Exit::Failure,
                     .messages = {kCode3},
                     .sourceAfter = SourceAfter::Unchanged});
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
    cases.push_back(
        {.name = "RandomBinaryBytes", .source = RandomBytes(6000), .properties = -1, .holders = -1});

    {
        std::vector<std::string> lines(good.lines.begin() + 1, good.lines.end());
        // Its first property would stand in for the header record: refused before anything is written.
        cases.push_back(
            {.name = "NoHeader",
             .source = Join(lines),
             .exit = Exit::Failure,
             .messages = {"Exceptionstd: src.txt: the first line is not a header record (type 01)"},
             .sourceAfter = SourceAfter::Unchanged,
             .destinationKept = true});
    }
    {
        std::vector<std::string> lines(good.lines.begin(), good.lines.end() - 1);
        cases.push_back({.name = "NoTrailer", .source = Join(lines)});
    }
    {
        std::vector<std::string> lines = good.lines;
        lines.push_back(PropertyRecord(4));
        lines.push_back(HolderRecord(4, 1));
        // The records after the trailer would be dropped: refused.
        cases.push_back(
            {.name = "PropertyAfterTheTrailer",
             .source = Join(lines),
             .exit = Exit::Failure,
             .messages = {"Exceptionstd: src.txt: line 9 follows the trailer record (type 90) of line 8"},
             .sourceAfter = SourceAfter::Unchanged,
             .destinationKept = true});
    }
    {
        std::vector<std::string> lines = good.lines;
        std::swap(lines[1], lines[2]);
        // A holder before the first property would be parsed as a property: refused, naming the record
        // that it needs.
        cases.push_back(
            {.name = "HolderBeforeTheFirstProperty",
             .source = Join(lines),
             .exit = Exit::Failure,
             .messages = {"Iniciando transformacion\n",
                          "Exceptionstd: src.txt: line 2 (type 54) belongs to no BIEN INMUEBLE record"},
             .sourceAfter = SourceAfter::Unchanged,
             .destinationKept = true});
    }
    cases.push_back({.name = "EmptyLinesAfterTheTrailer",
                     .source = goodText + "\r\n\r\n",
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true});

    {
        // Every line ends right after the last field of its layout: nothing that is read is missing.
        const std::vector<size_t> ends = {224, 852, 458, 458, 852, 852, 458, 212};
        std::vector<std::string> lines = good.lines;
        for (size_t i = 0; i < lines.size(); ++i) lines[i].resize(ends[i]);
        cases.push_back({.name = "LinesEndingAfterTheirLastField",
                         .source = Join(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true});
    }
    {
        // Missing columns count as blanks, never as an error.
        std::vector<std::string> lines = good.lines;
        for (std::string& line : lines) line.resize(100);
        cases.push_back({.name = "LinesOf100Characters",
                         .source = Join(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged});
    }
    {
        // Columns past the layouts are never read.
        std::vector<std::string> lines = good.lines;
        for (size_t i = 1; i < lines.size(); ++i) lines[i] += std::string(300, 'X');
        cases.push_back({.name = "LinesLongerThan1000AfterTheFirst",
                         .source = Join(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true});
    }
    {
        std::vector<std::string> lines = good.lines;
        for (std::string& line : lines) line += std::string(10, ' ');
        // The multi-line fix-up keeps every overhang as a line of its own; the one after the trailer
        // shows that the source is not made of 1000-character records.
        cases.push_back({.name = "AllLinesOf1010Characters",
                         .source = Join(lines),
                         .exit = Exit::Failure,
                         .messages = {"follows the trailer record (type 90)"},
                         .sourceAfter = SourceAfter::Unchanged});
    }
    cases.push_back({.name = "RecordsWithoutLineBreaks",
                     .source = Join(good.lines, ""),
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Kept,
                     .sameAsReference = true});

    cases.push_back({.name = "LfLineEnds",
                     .source = Join(good.lines, "\n"),
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true});
    // The parser would end records at a lone CR that the line reading keeps: refused.
    cases.push_back({.name = "CrLineEnds",
                     .source = Join(good.lines, "\r"),
                     .exit = Exit::Failure,
                     .messages = {"holds a carriage return inside the record"}});

    {
        // Fillers: past the last field of the header, the property and the trailer layouts.
        std::vector<std::string> lines = good.lines;
        lines[0][500] = '\0';
        lines[1][900] = '\0';
        lines[7][999] = '\0';
        cases.push_back({.name = "NulInFillers",
                         .source = Join(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true});
    }
    // A character that XML cannot carry fails its record, which the report names.
    cases.push_back(
        {.name = "NulInPropertyName",
         .source = Damaged(1, WithField(good.lines[1], kPropertyLayout, "nom", std::string("TITU\0LAR", 8))),
         .exit = Exit::Failure,
         .messages = {kRecordReport, "  - Posicion Inmueble .... no. 1",
                      "  - Id Inmueble .......... '28079UR1234501VK4713A0001ZX'",
                      "  - Tipo Registro ..... '53 - BIEN INMUEBLE'", kCode5},
         .sourceAfter = SourceAfter::Unchanged});
    cases.push_back({.name = "ControlCharacterInHolderName",
                     .source = Damaged(6, WithField(good.lines[6], kHolderLayout, "nom", "COTITULAR\x01UNO")),
                     .exit = Exit::Failure,
                     .messages = {kRecordReport, "  - Posicion Inmueble .... no. 3",
                                  "  - Id Inmueble .......... '28079UR1234503VK4713A0003ZX'",
                                  "  - Tipo Registro ..... '54 - TITULAR'", kCode5},
                     .sourceAfter = SourceAfter::Unchanged});
    cases.push_back({.name = "EscapeAndFormFeedInHeaderField",
                     .source = Damaged(0, WithField(good.lines[0], kHeaderLayout, "ngc", "GERENCIA\x1B\x0C")),
                     .exit = Exit::Failure,
                     .messages = {kRecordReport, "  - Tipo Registro ..... '01 - CABECERA'", kCode5},
                     .sourceAfter = SourceAfter::Unchanged});
    // TAB and DEL are characters that XML carries.
    cases.push_back({.name = "TabAndDeleteInPropertyName",
                     .source = Damaged(1, WithField(good.lines[1], kPropertyLayout, "nom",
                                                    "TITULAR\tCON\x7F"
                                                    "DEL")),
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationHolds = {"TITULAR\tCON\x7F"
                                          "DEL"}});
    {
        std::vector<std::string> lines = good.lines;
        lines[1][900] = '\r';
        cases.push_back(
            {.name = "CarriageReturnInFiller",
             .source = Join(lines),
             .exit = Exit::Failure,
             .messages = {"Exceptionstd: src.txt: line 2 holds a carriage return inside the record"},
             .sourceAfter = SourceAfter::Unchanged,
             .destinationKept = true});
    }
    cases.push_back(
        {.name = "CarriageReturnInPropertyName",
         .source = Damaged(1, WithField(good.lines[1], kPropertyLayout, "nom", "TITULAR\rPRINCIPAL")),
         .exit = Exit::Failure,
         .messages = {"Exceptionstd: src.txt: line 2 holds a carriage return inside the record"},
         .sourceAfter = SourceAfter::Unchanged,
         .destinationKept = true});
    {
        // Every byte from 0x80 to 0xFF in code page 1252, in three name fields.
        std::vector<std::string> lines = good.lines;
        lines[1] = WithField(lines[1], kPropertyLayout, "nom", EveryHighByte(0x80, 0xBB));
        lines[2] = WithField(lines[2], kHolderLayout, "nom", EveryHighByte(0xBC, 0xF7));
        lines[3] = WithField(lines[3], kHolderLayout, "nom", EveryHighByte(0xF8, 0xFF));
        cases.push_back({.name = "HighBytesInNames",
                         .source = Join(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationHolds = {Cp1252ToUtf8("<nom>" + EveryHighByte(0x80, 0xBB) + "</nom>"),
                                              Cp1252ToUtf8("<nom>" + EveryHighByte(0xBC, 0xF7) + "</nom>"),
                                              Cp1252ToUtf8("<nom>" + EveryHighByte(0xF8, 0xFF) + "</nom>")}});
    }
    {
        // A source saved as UTF-8 with its mark: the names keep their letters.
        std::vector<std::string> lines = good.lines;
        lines[2] = WithField(lines[2], kHolderLayout, "nom", "MU\xD1OZ CASTA\xD1O");
        cases.push_back({.name = "Utf8ByteOrderMark",
                         .source = "\xEF\xBB\xBF" + Cp1252ToUtf8(Join(lines)),
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationHolds = {"<nom>MU\u00D1OZ CASTA\u00D1O</nom>"}});
    }

    cases.push_back({.name = "DestinationInMissingDirectory",
                     .source = goodText,
                     .args = {"src.txt", "no_such_dir/out.xml"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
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
    cases.push_back({.name = "DestinationIsTheSourceByAnotherPath",
                     .source = goodText,
                     .args = {"src.txt", "../work/./src.txt"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    {
        const std::string unbroken = goodText.substr(0, goodText.size() - 2);
        cases.push_back({.name = "SourceWithoutFinalLineBreak",
                         .source = unbroken,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::OneBreakAdded,
                         .sameAsReference = true});
        cases.push_back({.name = "ReadOnlySourceWithoutFinalLineBreak",
                         .source = unbroken,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true,
                         .readOnlySource = true});
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class BadInputTest : public testing::TestWithParam<Case> {};

TEST_P(BadInputTest, EndsInTimeWithAClearOutcome) {
    const Case& c = GetParam();
    Sandbox box;
    const fs::path source = box.Work() / "src.txt";
    if (c.sourceIsDirectory) {
        fs::create_directory(source);
    } else if (!c.noSource) {
        WriteBytes(source, c.source);
        if (c.readOnlySource)
            fs::permissions(source, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    if (c.destinationKept) WriteBytes(box.Work() / c.args[1], kOldDestination);

    const Outcome run = box.Run(QX_PADRON_BIN, c.args, c.readOnlySource);
    const std::string console = run.out + run.err;
    SCOPED_TRACE("stdout:\n" + run.out + "stderr:\n" + run.err);

    ASSERT_TRUE(run.finished) << "still running after " << kTimeLimit.count() << " s";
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

    const bool toFile = c.args[1] != "/dev/full";
    const fs::path destination = box.Work() / c.args[1];
    if (run.status == 0) {
        EXPECT_NE(run.out.find("Finalizado OK"), std::string::npos);
        ASSERT_TRUE(toFile && fs::is_regular_file(destination)) << "success without a destination";
        const std::string xml = ReadBytes(destination);
        EXPECT_TRUE(WellFormed(destination)) << xml;
        EXPECT_TRUE(xml.ends_with("  </ludsa>\r\n</padron>\r\n")) << "incomplete destination";
        if (c.properties >= 0) {
            EXPECT_EQ(Count(xml, "<bij>"), static_cast<size_t>(c.properties)) << "properties";
        }
        if (c.holders >= 0) {
            EXPECT_EQ(Count(xml, "<sft>"), static_cast<size_t>(c.holders)) << "holders";
        }
        if (c.sameAsReference) {
            EXPECT_EQ(xml, ReferenceDestination());
        }
        for (const std::string& text : c.destinationHolds)
            EXPECT_NE(xml.find(text), std::string::npos) << text;
    } else {
        EXPECT_EQ(run.out.find("Finalizado OK"), std::string::npos) << "a failed run reports success";
        // PADRON's own argument-count message besides the report lines every converter writes.
        const bool reported = bad_input::NamesAFailure(console) ||
                              console.find("numero de argumentos erroneo") != std::string::npos;
        EXPECT_TRUE(reported) << "a failure without a message";
    }

    if (c.destinationKept) {
        EXPECT_EQ(ReadBytes(destination), kOldDestination) << "the destination was touched";
    }

    if (!c.noSource && !c.sourceIsDirectory) bad_input::ExpectSourceAfter(source, c.source, c.sourceAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
