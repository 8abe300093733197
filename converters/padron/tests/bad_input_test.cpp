// The shared bad-input table and the rows of its own format on the built padron program, over its bundled
// sample, the shared long-line rows over the same sample, and PADRON's own rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/failing_group_memory_for_tests.h"
#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"
#include "converters/common/testing/checks/long_lines_for_tests.h"
#include "converters/padron/padron4_layouts.h"
#include "converters/padron/padron_converter.h"

namespace {

// A holder record gives one "sft" element.
const bad_input::Program kProgram{QX_PADRON_BIN,
                                  QX_SOURCE_DIR "/samples/padron.txt",
                                  "Finalizado OK",
                                  "53",
                                  bad_input::WorkFilesOf(PadronConverter().files),
                                  "54",
                                  "<sft>"};

const bad_input::Format kFormat{
    .unitType = "53",
    .types = {"53", "54"},
    .markers = {"@53#"},
    .unitName = "BIEN INMUEBLE",
    .failingType = "53",
    .failingColumn = 30,
    .positionLine = "  - Posicion Inmueble .... no. ",
    .idLine = "  - Id Inmueble .......... '",
    .idColumn = 2,
    .idWidth = 27,
};

QX_SHARED_BAD_INPUT_TESTS(kProgram, kFormat);
QX_LONG_LINE_TESTS(kProgram, kFormat, PadronConverter());

TEST(FailingGroupMemory, TheRefusedUnitIsReportedWithinThePipelinesMemory) {
    bad_input::CheckFailingGroupMemory(kProgram, kFormat);
}

// A unit is held whole while it is mapped, over ten bytes for each of its bytes: one property of 10,000
// holders (10 MB) does not fit in 100 MB of address space, and the run says so, on one core and free.
std::vector<bad_input::Case> LargeUnitRows() {
    if (bad_input::kSanitizer) return {};
    const std::vector<std::string> sample = bad_input::SampleLines(kProgram);
    std::vector<std::string> lines{sample.front(), sample[1]};
    lines.insert(lines.end(), 10000, *std::ranges::find_if(sample, [](const std::string& line) {
                     return line.starts_with("54");
                 }));
    lines.push_back(sample.back());
    return {{.program = &kProgram,
             .name = "UnitLargerThanTheAddressSpace",
             .source = bad_input::Lines(lines),
             .exit = bad_input::Exit::Failure,
             .sourceAfter = bad_input::SourceAfter::Unchanged,
             .addressSpace = uint64_t{100} << 20}};
}

INSTANTIATE_TEST_SUITE_P(LargeUnitRows, SharedBadInputTest, testing::ValuesIn(LargeUnitRows()),
                         bad_input::CaseName);

// A line of 100 MB of NUL bytes is refused within a few megabytes and seconds: after the header, as a
// record that belongs to no property, of which the body work file keeps a record's width, as of the
// header; alone, as a first line that is no header record. The scan is shared: one converter runs
// these.
std::vector<bad_input::Case> LargeLineRows() {
    // Under a sanitizer the test's own copies of the file take minutes.
    if (bad_input::kSanitizer) return {};
    using namespace std::chrono_literals;
    constexpr uint64_t kLine = uint64_t{100} << 20;
    const std::string header = bad_input::SampleLines(kProgram).front() + "\r\n";
    const std::string body = PadronConverter().files.body;
    const uint64_t kept = PadronConverter().recordWidth + 2;
    return {
        {.program = &kProgram,
         .name = "NulLineOf100MegabytesAfterTheHeader",
         .source = header,
         .exit = bad_input::Exit::Failure,
         .messages = {"Exceptionstd: src.txt: line 2 (type \\x00\\x00) belongs to no BIEN INMUEBLE record"},
         .destinationKept = true,
         .addressSpace = bad_input::kFewThreadsAddressSpace,
         .nulBytesAfter = kLine,
         .mostBytesLeft = {{body, 2 * kept}},
         .timeLimit = 10s},
        {.program = &kProgram,
         .name = "NulLineOf100MegabytesAlone",
         .source = "",
         .exit = bad_input::Exit::Failure,
         .messages = {"Exceptionstd: src.txt: the first line is not a header record (type 01)"},
         .destinationKept = true,
         .addressSpace = bad_input::kFewThreadsAddressSpace,
         .nulBytesAfter = kLine,
         .mostBytesLeft = {{body, 0}},
         .timeLimit = 10s},
    };
}

INSTANTIATE_TEST_SUITE_P(LargeLineRows, SharedBadInputTest, testing::ValuesIn(LargeLineRows()),
                         bad_input::CaseName);

using bad_input::Lines;

// ---------------------------------------------------------------------------------------------------
// PADRON's own rows, over a source built from its four layouts: what the shared rows do not reach (the
// fields the layouts end at, the fillers, the names, the report of a failing record). A successful run's
// destination holds every property and holder of the source, and ends as a complete one.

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

const std::string kCode5 =
    "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo";
const std::string kRecordReport = "Error detectado en ..... Registro:";

// The good source with one line replaced.
std::string Damaged(size_t index, std::string line) {
    std::vector<std::string> lines = GoodSource().lines;
    lines[index] = std::move(line);
    return Lines(lines);
}

std::string EveryHighByte(unsigned first, unsigned last) {
    std::string bytes;
    for (unsigned b = first; b <= last; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

std::vector<bad_input::Case> OwnRows() {
    using bad_input::Exit;
    using bad_input::SourceAfter;
    const Source good = GoodSource();
    const std::string goodText = Lines(good.lines);
    std::vector<bad_input::Case> cases;
    {
        std::vector<std::string> lines = good.lines;
        lines.push_back(PropertyRecord(4));
        lines.push_back(HolderRecord(4, 1));
        // The records after the trailer would be dropped: refused.
        cases.push_back(
            {.name = "PropertyAfterTheTrailer",
             .source = Lines(lines),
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
             .source = Lines(lines),
             .exit = Exit::Failure,
             .messages = {"Iniciando transformacion\n",
                          "Exceptionstd: src.txt: line 2 (type 54) belongs to no BIEN INMUEBLE record"},
             .sourceAfter = SourceAfter::Unchanged,
             .destinationKept = true});
    }
    {
        // Every line ends right after the last field of its layout: nothing that is read is missing.
        const std::vector<size_t> ends = {224, 852, 458, 458, 852, 852, 458, 212};
        std::vector<std::string> lines = good.lines;
        for (size_t i = 0; i < lines.size(); ++i) lines[i].resize(ends[i]);
        cases.push_back({.name = "LinesEndingAfterTheirLastField",
                         .source = Lines(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsSource = goodText});
    }
    {
        std::vector<std::string> lines = good.lines;
        for (std::string& line : lines) line += std::string(10, ' ');
        // The multi-line fix-up keeps every overhang as a line of its own; the one after the trailer
        // shows that the source is not made of 1000-character records.
        cases.push_back({.name = "AllLinesOf1010Characters",
                         .source = Lines(lines),
                         .exit = Exit::Failure,
                         .messages = {"follows the trailer record (type 90)"},
                         .sourceAfter = SourceAfter::Unchanged});
    }
    {
        // Fillers: past the last field of the header, the property and the trailer layouts.
        std::vector<std::string> lines = good.lines;
        lines[0][500] = '\0';
        lines[1][900] = '\0';
        lines[7][999] = '\0';
        cases.push_back({.name = "NulInFillers",
                         .source = Lines(lines),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsSource = goodText});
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
                     .destinationHolds = {{"TITULAR\tCON\x7F"
                                           "DEL",
                                           -1}}});
    {
        std::vector<std::string> lines = good.lines;
        lines[1][900] = '\r';
        cases.push_back(
            {.name = "CarriageReturnInFiller",
             .source = Lines(lines),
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
        cases.push_back(
            {.name = "HighBytesInNames",
             .source = Lines(lines),
             .exit = Exit::Success,
             .sourceAfter = SourceAfter::Unchanged,
             .destinationHolds = {{Cp1252ToUtf8("<nom>" + EveryHighByte(0x80, 0xBB) + "</nom>"), -1},
                                  {Cp1252ToUtf8("<nom>" + EveryHighByte(0xBC, 0xF7) + "</nom>"), -1},
                                  {Cp1252ToUtf8("<nom>" + EveryHighByte(0xF8, 0xFF) + "</nom>"), -1}}});
    }
    {
        // A source saved as UTF-8 with its mark: the names keep their letters.
        std::vector<std::string> lines = good.lines;
        lines[2] = WithField(lines[2], kHolderLayout, "nom", "MU\xD1OZ CASTA\xD1O");
        cases.push_back({.name = "Utf8ByteOrderMark",
                         .source = "\xEF\xBB\xBF" + Cp1252ToUtf8(Lines(lines)),
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationHolds = {{"<nom>MU\u00D1OZ CASTA\u00D1O</nom>", -1}}});
    }
    for (bad_input::Case& c : cases) {
        c.program = &kProgram;
        c.destinationHolds.insert(c.destinationHolds.begin(),
                                  {{"<bij>", good.properties}, {"<sft>", good.holders}});
        c.destinationEnd = "  </ludsa>\r\n</padron>\r\n";
    }
    return cases;
}

class BadInputTest : public testing::TestWithParam<bad_input::Case> {};

TEST_P(BadInputTest, EndsInTimeWithAClearOutcome) {
    bad_input::Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, testing::ValuesIn(OwnRows()), bad_input::CaseName);

}  // namespace
