#include "converters/common/road/failure_reports.h"

#include "converters/common/documents/work_file_document.h"
#include "converters/common/errors/mapping_guard.h"
#include "converters/common/errors/record_report.h"

std::optional<FailingUnit> LocateFailingUnit(const ConverterDescription& converter,
                                             GroupExtraction& extraction, const HeaderAndTrailer& lines) {
    const std::string& unitInput = converter.files.unitInput;
    extraction.RestartGroup();
    for (int64_t position = 1; position <= converter.unit.groupSize; ++position) {
        const std::unique_ptr<MappingRun> mapping = converter.newMapping();
        const bool failed = FailsWithRuntimeException([&] {
            ParsedWorkFile input(unitInput);
            extraction.WriteGroup(input.Out(), lines, 1);
            const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter.newDocument();
            input.Parse(*document);
            const DocumentFrame frame = CreateDocumentFrame(converter.document);
            mapping->MapBodyGroup(&document->generator, frame.root);
        });
        if (failed) return FailingUnit{position, std::string(mapping->RecordLabel())};
    }
    return std::nullopt;
}

void ReportHeaderFailure(const ConverterDescription& converter, std::string_view recordLabel) {
    PrintHeaderRecordReport(recordLabel);
    RemoveWorkFiles(converter.files, true);
}

void ReportGroupFailure(const ConverterDescription& converter, GroupExtraction& extraction,
                        const HeaderAndTrailer& lines, int64_t unitsBefore) {
    if (const std::optional<FailingUnit> unit = LocateFailingUnit(converter, extraction, lines)) {
        ReportUnit(converter, extraction, extraction.GroupStart(), unitsBefore + unit->position,
                   unit->recordLabel);
    }
    RemoveWorkFiles(converter.files, true);
}

void ReportUnit(const ConverterDescription& converter, const GroupExtraction& extraction, int64_t unitStart,
                int64_t position, std::string_view recordLabel) {
    const std::string id = converter.unit.identifier(extraction.ReadUnitLine(unitStart));
    PrintUnitRecordReport(converter.texts.unitReport, position, id, recordLabel);
}
