#include "converters/common/conversion_road.h"

#include "converters/common/background_job.h"
#include "converters/common/destination_join.h"
#include "converters/common/failure_reports.h"
#include "converters/common/group_extraction.h"
#include "converters/common/mapping_guard.h"
#include "converters/common/source_preparation.h"
#include "converters/common/vevediz.h"
#include "converters/common/work_file_document.h"
#include "converters/common/work_files.h"
#include "platform/console/console.h"

#include <exception>

namespace {

void Empty(const std::string& path) {
    if (!EmptyWorkFile(path)) ThrowWorkFileWriteError(path);
}

// The destination, opened for one piece of the join and closed after it; any failure is code 2.
template <class Write>
void AppendToDestination(const std::string& destination, Write&& write) {
    LineWriter out;
    if (!out.Open(destination, LineWriter::Mode::Append)) throw VevedIz(VevedIz::kDestinationUnwritable);
    write(out);
    if (!out.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
}

void PrintProgress(const RunTexts& texts, int64_t units) {
    platform::console::Out().WriteLine("Transformados a xml:  " + DecimalText(units) + texts.progressUnits);
}

}  // namespace

void RunConversion(const ConverterDescription& converter, const std::string& sourcePath,
                   const std::string& destinationPath) {
    const WorkFileNames& files = converter.files;
    const std::string& destination = destinationPath;
    // Writing the destination would destroy the source or a work file the run reads.
    if (IsSameFile(destination, sourcePath) || NamesAWorkFile(files, destination))
        throw VevedIz(VevedIz::kDestinationUnwritable);
    // The run empties its work files: a source named like one would be lost before it is read.
    if (NamesAWorkFile(files, sourcePath))
        throw WorkFileError(sourcePath + ": the source is one of the converter's work files");

    const PreparedSource source = PrepareSource(converter, sourcePath);
    const bool destinationEmptied = EmptyFile(destination);

    // The header. Its document lives for the whole run, as the mapping object that mapped it.
    const std::unique_ptr<MappingRun> mapping = converter.newMapping();
    const std::unique_ptr<quorix::text::trel::CTextDocument> headerDocument = converter.newDocument();
    LoadWorkFile(*headerDocument, files.headerInput);
    std::string savedXml;  // the saved header document
    {
        const DocumentFrame frame = CreateDocumentFrame(converter.document);
        GuardMappingCall([&] { mapping->MapHeader(&headerDocument->generator, frame.root); },
                         [&] { ReportHeaderFailure(converter, mapping->RecordLabel()); });
        Empty(files.headerXml);
        SaveWorkDocument(frame, files.headerXml, savedXml);
    }
    DestinationJoin join(converter.document, mapping->StylesheetLine(), converter.stylesheetPlacement);
    if (!destinationEmptied) throw VevedIz(VevedIz::kDestinationUnwritable);
    AppendToDestination(destination, [&](LineWriter& out) {
        join.CopyHeader(savedXml, out);
        Empty(files.headerInput);
        Empty(files.headerXml);
    });

    // The units in groups, each parsed, mapped, saved and spliced on its own. The loop ends when an
    // extraction met the trailer or the end of the body, or copied nothing; consumed counts the body
    // lines the tagging wrote, the header line first.
    const std::unique_ptr<UnitLines> unitLines = converter.newUnitLines ? converter.newUnitLines() : nullptr;
    GroupExtraction extraction(files.body, converter.unit.marker, converter.unit.copyGroupStartFromMarker,
                               unitLines.get());
    int64_t unitsBefore = 0;
    int64_t consumed = 1;
    bool more = consumed < source.bodyLines;
    Empty(files.groupInput);
    // Work beside the run's own thread, in the run's order: a group's save and join, then the next
    // group's work file, while that group is extracted and parsed (the parse reads the bytes the file
    // receives). The run waits for them before it prints or maps the group, so that what it reports
    // and writes, and in which order, is what one group after the other gives. The built document
    // ends once saved, and the join reads the saved file back in pieces: beside the next group's tree
    // the run holds one built document at most.
    DocumentFrame saving;
    BackgroundJob background;
    while (more) {
        bool queued = false;  // the group's work file is queued
        bool waited = false;  // and was waited for (what failed there is the run's failure)
        int64_t units = 0;
        // What the background holds ends, then the group's progress line comes, as the run's order has.
        const auto settle = [&] {
            waited = true;
            background.Wait();
            PrintProgress(converter.texts, units);
        };
        // Both outlive the try: the work file may still be written from them when a failure is caught.
        std::unique_ptr<quorix::text::trel::CTextDocument> groupDocument;
        WorkTextDecoder decoder;
        try {
            const ExtractedGroup group = extraction.ExtractGroup(
                [&](std::string_view piece) { decoder.Take(piece); }, source.lines, converter.unit.groupSize,
                consumed);
            units = group.units;
            groupDocument = converter.newDocument();
            std::u16string_view text;
            bool encodesBack = false;
            std::exception_ptr decodeFailure;
            try {
                text = decoder.Keep(*groupDocument, encodesBack);
            } catch (...) {
                decodeFailure = std::current_exception();
            }
            queued = true;
            // The file is written from the text the document keeps, or from the bytes when they were kept.
            background.Start([&, text, encodesBack] {
                if (encodesBack)
                    WriteWorkText(files.groupInput, text);
                else
                    WriteWorkFile(files.groupInput, decoder.Bytes());
            });
            if (decodeFailure) std::rethrow_exception(decodeFailure);
            if (!text.empty()) groupDocument->Parse(text);
            settle();
            DocumentFrame frame = CreateDocumentFrame(converter.document);
            GuardMappingCall([&] { mapping->MapBodyGroup(&groupDocument->generator, frame.root); },
                             [&] { ReportGroupFailure(converter, extraction, source.lines, unitsBefore); });
            groupDocument.reset();  // its tree is not needed for the save
            unitsBefore += group.units;
            saving = std::move(frame);
            background.Start([&] {
                SaveWorkDocument(saving, files.groupXml);
                saving = DocumentFrame();
                AppendToDestination(destination, [&](LineWriter& out) {
                    if (!join.AppendSavedGroup(files.groupXml, out)) ThrowWorkFileReadError(files.groupXml);
                });
                Empty(files.groupInput);
                Empty(files.groupXml);
            });
            more = !group.reachedEnd && group.units > 0 && consumed < source.bodyLines;
        } catch (...) {
            // What the background holds comes first; a failure of the parse comes after the progress line.
            if (queued && !waited) settle();
            background.Wait();
            throw;
        }
    }
    background.Wait();

    AppendToDestination(destination, [&](LineWriter& out) { join.WriteEnd(out); });
    platform::console::Out().WriteLine(converter.texts.lastGroup);
    Empty(files.body);
    RemoveWorkFiles(files, false);
}
