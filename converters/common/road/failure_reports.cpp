/*
 * Reports a failed mapping and then removes the work files. For a group it first maps the units
 * again one at a time to find the one that fails, then reads that unit's line through the same
 * extraction to get its identifier.
 */
#include "converters/common/road/failure_reports.h"

#include <oneapi/tbb/task_arena.h>

#include "converters/common/errors/record_report.h"
#include "converters/common/files/work_files.h"
#include "converters/common/road/pipeline/map_stage.h"
#include "converters/common/road/pipeline/pipeline_adapter.h"
#include "converters/common/road/pipeline/read_stage.h"

std::optional<FailingUnit> LocateFailingUnit(const ConverterDescription& converter,
                                             GroupExtraction& extraction, const HeaderAndTrailer& lines,
                                             oneapi::tbb::task_arena& oneThread) {
    // The search reads through the extraction that the failed group came from, so it must go back
    // to the group's start before the stages run.
    extraction.RestartGroup();
    // Each group is one unit here, and the converter's usual group size becomes the limit on
    // groups: 100 gives at most 100 passes.
    ReadStage read(extraction, lines,
                   {.groupSize = 1,
                    .chunkBytes = 0,
                    .groups = converter.unit.groupSize,
                    .copy = converter.files.unitInput,
                    .progress = nullptr},
                   true);
    MapStage map(converter, MapStage::Objects::PerChunk);
    UnitSearchStage search;
    RunPipeline<Chunk>(oneThread, read, map, search);
    return search.Found();
}

void ReportHeaderFailure(const ConverterDescription& converter, std::string_view recordLabel) {
    PrintHeaderRecordReport(recordLabel);
    RemoveWorkFiles(converter.files, true);
}

void ReportGroupFailure(const ConverterDescription& converter, GroupExtraction& extraction,
                        const HeaderAndTrailer& lines, int64_t unitsBefore,
                        oneapi::tbb::task_arena& oneThread) {
    if (const std::optional<FailingUnit> unit = LocateFailingUnit(converter, extraction, lines, oneThread)) {
        // GroupStart() stands for the failing unit's start only after the search, whose groups are
        // single units. With unitsBefore 200 and position 7 the report gets 207.
        ReportUnit(converter, extraction, extraction.GroupStart(), unitsBefore + unit->position,
                   unit->recordLabel);
    }
    // Comes last because ReportUnit still reads from the body, and runs also when the search finds
    // no failing unit.
    RemoveWorkFiles(converter.files, true);
}

void ReportUnit(const ConverterDescription& converter, const GroupExtraction& extraction, int64_t unitStart,
                int64_t position, std::string_view recordLabel) {
    // The description must have set unit.identifier, which is null by default.
    const std::string id = converter.unit.identifier(extraction.ReadUnitLine(unitStart));
    PrintUnitRecordReport(converter.texts.unitReport, position, id, recordLabel);
}
