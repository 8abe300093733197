#include <cstdio>
#include <string>

#include "converters/common/line_join.h"
#include "converters/common/line_reader.h"
#include "converters/common/line_scan.h"
#include "converters/common/line_writer.h"
#include "converters/common/mapping_guard.h"
#include "converters/common/source_check.h"
#include "converters/common/split_multiline.h"
#include "converters/common/vevediz.h"
#include "converters/common/work_files.h"
#include "converters/padron/document_frame.h"
#include "converters/padron/mapping/padron_mapping.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/padron4_document.h"
#include "converters/padron/padron_work_files.h"
#include "converters/padron/settings.h"
#include "platform/console/console.h"
#include "runtime/text/text_file_path.h"

namespace {

using namespace padron_files;

void Empty(const std::string& path) {
    if (!EmptyWorkFile(path)) ThrowWorkFileWriteError(path);
}

// The source gets its missing final line break; the conversion does not depend on it (a read-only
// source converts all its lines the same).
void AppendLineBreak(const std::string& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fputs("\r\n", file);
        std::fclose(file);
    }
}

bool NamesAWorkFile(const std::string& path) {
    for (const std::string* name :
         {&kHeaderInput, &kHeaderXml, &kBody, &kGroupInput, &kGroupXml, &kMultiline, &kUnitInput}) {
        if (IsSameFile(path, *name)) return true;
    }
    return false;
}

// A path is bytes; the save takes it as UTF-16 made from those bytes. The saves write work files only,
// and keep the bytes written: the joining reads them instead of the file.
void SaveDocument(const DocumentFrame& frame, const std::string& path, std::string& savedBytes) {
    ReplaceWorkFile(path);
    quorix::SaveXmlDocument(frame.document.get(), quorix::NullableString(quorix::text::trel::WidenPath(path)),
                            u"UTF-8", savedBytes);
}

}  // namespace

void MappingObject::Run(const std::string& sourcePath, const std::string& destinationPath) {
    map.clear();
    std::string source = sourcePath;
    const std::string& destination = destinationPath;

    // Writing the destination would destroy the source or a work file the run reads.
    if (IsSameFile(destination, source) || NamesAWorkFile(destination))
        throw VevedIz(VevedIz::kDestinationUnwritable);
    // The run empties its work files first: a source named like one would be lost before it is read.
    if (NamesAWorkFile(source))
        throw WorkFileError(source + ": the source is one of the converter's work files");

    Empty(kBody);
    Empty(kHeaderInput);
    headerLine.clear();
    trailerLine.clear();

    SplitMultiline(source);

    {
        LineReader first;
        if (!first.Open(source)) throw VevedIz(VevedIz::kSourceUnreadable);
        std::string line;
        first.ReadLine(line);
        if (first.Failed())
            throw VevedIz(VevedIz::kSourceUnreadable);  // opened but unreadable, e.g. a directory
        if (line.empty()) throw VevedIz(VevedIz::kSourceEmpty);
        SourceCheck(sourcePath).CheckHeader(line);
    }
    LineReader reader;
    if (!reader.Open(source)) throw VevedIz(VevedIz::kSourceMissing);
    auto& out = platform::console::Out();
    out.WriteLine();
    out.WriteLine();
    out.WriteLine("Iniciando transformacion");

    // Line scan and record tagging in one pass: the first record of every property gets the marker.
    LineWriter body;
    if (!body.Open(kBody, LineWriter::Mode::Replace)) ThrowWorkFileWriteError(kBody);
    SourceCheck check(sourcePath);
    const SourceScan scan = ScanSource(reader, [&](std::string_view line) {
        check.CheckLine(line);
        if (line.starts_with("53")) body.Write(kPropertyMarker);
        body.WriteLine(line);
    });
    const bool readFailed = reader.Failed();
    reader.Close();
    if (!body.Close()) ThrowWorkFileWriteError(kBody);
    if (readFailed) throw VevedIz(VevedIz::kSourceUnreadable);
    {
        LineWriter header;
        if (!header.Open(kHeaderInput, LineWriter::Mode::Replace)) ThrowWorkFileWriteError(kHeaderInput);
        // A header ended by a break is mapped also when nothing follows it (with an empty trailer
        // line); only a source of one line without a break leaves the header work file empty.
        if (scan.lines > 1 || scan.endsWithBreak) {
            headerLine = scan.headerLine;
            trailerLine = scan.trailerLine;
            header.WriteLine(headerLine);
            header.WriteLine(trailerLine);
            if (!scan.endsWithBreak) AppendLineBreak(source);
        }
        if (!header.Close()) ThrowWorkFileWriteError(kHeaderInput);
    }

    const bool destinationEmptied = EmptyFile(destination);

    // Header.
    std::string savedXml;  // the last saved document, header or group
    PADRON4::PADRON4Document headerDocument;
    LoadWorkFile(headerDocument, kHeaderInput);
    headerRoot = &headerDocument.generator;
    {
        DocumentFrame frame = CreateDocumentFrame();
        GuardMappingCall([&] { MapHeader(headerRoot, *this, frame.root); },
                         [&] { ReportRecordError("cabeza", 0); });
        Empty(kHeaderXml);
        SaveDocument(frame, kHeaderXml, savedXml);
    }
    {
        LineWriter dest;
        if (!destinationEmptied || !dest.Open(destination, LineWriter::Mode::Append))
            throw VevedIz(VevedIz::kDestinationUnwritable);
        const std::string stylesheet =
            fileTypeCode == "CDOC"
                ? StylesheetLine(std::string(padron_settings::kStylesheetHost) + "/ws/esquemas/doc.xsl")
                : std::string();
        CopyHeaderDocument(savedXml, dest, kRootName, stylesheet,
                           StylesheetPlacement::AfterFirstLineWhenDeclaration);
        Empty(kHeaderInput);
        Empty(kHeaderXml);
        if (!dest.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
    }

    // Groups of up to 100 properties, each parsed, mapped, saved and spliced on its own.
    nextGroupOffset = 0;
    groupStartOffset = 0;
    int64_t done = 0;
    bool firstGroup = true;
    int64_t consumed = 1;
    const int64_t lines = scan.lines > 1 ? scan.lines : 0;
    bool reachedEnd = false;
    Empty(kGroupInput);
    while (!reachedEnd && consumed < lines) {
        reachedEnd = WriteGroupFile(kBody, kGroupInput, kGroupSize, consumed, LineWriter::Mode::Append);
        PADRON4::PADRON4Document groupDocument;
        LoadWorkFile(groupDocument, kGroupInput);
        groupRoot = &groupDocument.generator;
        {
            DocumentFrame frame = CreateDocumentFrame();
            unitPosition = 0;
            GuardMappingCall([&] { MapBodyGroup(groupRoot, *this, frame.root); },
                             [&] { ReportRecordError("cuerpo", done); });
            done += kGroupSize;
            SaveDocument(frame, kGroupXml, savedXml);
        }
        {
            LineWriter dest;
            if (!dest.Open(destination, LineWriter::Mode::Append))
                throw VevedIz(VevedIz::kDestinationUnwritable);
            SpliceBodyList(savedXml, dest, kBodyListName, firstGroup);
            if (!dest.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
        }
        Empty(kGroupInput);
        Empty(kGroupXml);
        groupRoot = nullptr;
    }

    {
        LineWriter dest;
        if (!dest.Open(destination, LineWriter::Mode::Append)) throw VevedIz(VevedIz::kDestinationUnwritable);
        WriteDocumentEnd(dest, kBodyListName, kRootName, firstGroup);
        if (!dest.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
    }
    out.WriteLine("Transformado el ultimo grupo de inmuebles");

    Empty(kBody);
    RemoveTempFiles(false);
    headerRoot = nullptr;
}
