#pragma once
// One converter on the shared road: its names and texts, its unit of grouping, its syntax, its mapping
// and the hooks where its records differ. RunConversion and RunConsoleEntry read nothing else of it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/documents/document_frame.h"
#include "converters/common/documents/line_join.h"
#include "converters/common/errors/record_report.h"
#include "converters/common/files/work_file_names.h"
#include "converters/common/road/description/mapping_run.h"
#include "converters/common/syntax/record_layout.h"
#include "converters/common/tagging/record_tagging.h"
#include "converters/common/tagging/unit_lines.h"
#include "runtime/text/text_document.h"

struct ConsoleTexts {
    std::u16string greeting;          // the first line, before the application starts; empty: none
    bool startsApplication = true;    // the class library is started first; its failure ends the run
    std::vector<std::string> banner;  // after COM is started
    std::vector<std::string> usage;   // for a wrong argument count
    std::u16string closing;           // after a complete run, e.g. "Finalizado OK"
};

struct RunTexts {
    std::string progressUnits;    // e.g. " inmuebles": each group's "Transformados a xml:  <n>" ends so
    std::string lastGroup;        // after the closing lines, e.g. "Transformado el ultimo grupo de inmuebles"
    UnitReportLabels unitReport;  // the failing unit's position and identifier lines
};

// The unit of grouping: one main record with the records that follow it up to the next one.
struct UnitRule {
    std::string marker;      // e.g. "@53#": the tagging writes it in front of a unit's first line
    std::string recordName;  // e.g. "BIEN INMUEBLE": named when a body record comes before the first unit
    int32_t groupSize = 100;
    // Markers in front of a unit's marker close the unit before it (DUVARU's blocks of the last property
    // piece): a group's first unit is copied from its marker on, a unit inside a group whole.
    bool copyGroupStartFromMarker = false;
    // The identifier that the unit report prints, cut from the unit's first line in the body work file;
    // a short line gives what it holds.
    std::string (*identifier)(std::string_view firstLine) = nullptr;
};

// The identifier most units carry: `length` characters from `at` after the unit's marker, what the line
// holds of them; a line without the marker has none.
std::string TextAfterMarker(std::string_view line, std::string_view marker, std::size_t at,
                            std::size_t length);

// The `identifier` of a unit whose marker is `marker` and whose identifier is `length` characters from
// `at` after it, as TextAfterMarker cuts it.
template <const char* marker, std::size_t at, std::size_t length>
std::string IdentifierAfterMarker(std::string_view line) {
    return TextAfterMarker(line, marker, at, length);
}

// What every converter's description builds alike.

// The banner printed once COM is started: an empty line where `blankFirst`, then the title, the
// authority's and the department's lines and the version between two lines of 79 stars.
std::vector<std::string> StarredBanner(bool blankFirst, std::string_view title, std::string_view authority,
                                       std::string_view department, std::string_view version);

// The names of a document whose schema "<root>.xsd" is published on `schemaHost` (schemaLocation
// "<namespace> <host>/ws/esquemas/<root>.xsd").
DocumentNames PublishedDocument(std::string_view root, std::u16string_view namespaceUri,
                                std::u16string_view schemaHost, std::string_view bodyList);

// "<host>/ws/esquemas/<file>" as the stylesheet line of a document (line_join.h).
std::string PublishedStylesheetLine(std::string_view stylesheetHost, std::string_view stylesheetFile);

// The `newDocument` of a converter whose input syntax is Document.
template <class Document>
std::unique_ptr<quorix::text::trel::CTextDocument> NewDocument() {
    return std::make_unique<Document>();
}

// The records of every format are lines of 1000 characters: a line of its record's length is kept as it
// stands, its blank columns past the widest layout included, and only a longer line is cut, at the
// record's length or at the widest column the converter reads (`widest`), whichever is more.
inline constexpr std::size_t kRecordLength = 1000;
constexpr std::size_t KeptRecordWidth(std::size_t widest) {
    return widest > kRecordLength ? widest : kRecordLength;
}

struct ConverterDescription {
    ConsoleTexts console;
    WorkFileNames files;
    DocumentNames document;
    StylesheetPlacement stylesheetPlacement = StylesheetPlacement::AfterFirstLineWhenDeclaration;
    RunTexts texts;
    UnitRule unit;
    // The bytes of a line that every copy of it keeps (the header and trailer lines, the tagged body, the
    // groups), so that a line costs no more than its record: its record's length (KeptRecordWidth), or
    // more where a record layout or cut of the converter reads further. npos: a syntax that reads a line
    // to its end.
    std::size_t recordWidth = std::string_view::npos;
    // A new, empty document of the converter's input syntax, for each work file the run parses.
    std::unique_ptr<quorix::text::trel::CTextDocument> (*newDocument)() = nullptr;
    // The syntax's record layouts: the format's record types, and what reads each line (record_reading.h).
    std::span<const quorix::layout::RecordLayout> records = {};
    // The tagging rule of one run.
    std::unique_ptr<TaggingRule> (*newTagging)() = nullptr;
    // How a unit's lines after its first are copied into a group; null: whole.
    std::unique_ptr<UnitLines> (*newUnitLines)() = nullptr;
    // A fresh mapping object with the converter's entry points.
    std::unique_ptr<MappingRun> (*newMapping)() = nullptr;
};
