#pragma once
// The reports of a failed mapping, printed before the failure itself: the header's record report, or
// the search for the failing unit of a group and its unit report. Each ends with the work files removed
// but the failing-unit search's, which stays for the user to look at.

#include <oneapi/tbb/task_arena.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "converters/common/road/description/converter_description.h"
#include "converters/common/road/pipeline/unit_search_stage.h"
#include "converters/common/road/source/group_extraction.h"

// Maps the group at which the extraction last started again one unit at a time, through the pipeline's
// stages on one thread (in `oneThread`, an arena of one slot), each unit through the unit work file and on a
// fresh mapping object; the first unit that fails a record is the result, none when all groupSize passes
// succeed. Every other exception passes.
std::optional<FailingUnit> LocateFailingUnit(const ConverterDescription& converter,
                                             GroupExtraction& extraction, const HeaderAndTrailer& lines,
                                             oneapi::tbb::task_arena& oneThread);

// The header's record report, then the work files removed.
void ReportHeaderFailure(const ConverterDescription& converter, std::string_view recordLabel);

// The failing-unit search over the group at which extraction last started; the unit report when the
// failure recurs, its position counted from the start of the source (unitsBefore: the units of the
// groups mapped before); then the work files removed.
void ReportGroupFailure(const ConverterDescription& converter, GroupExtraction& extraction,
                        const HeaderAndTrailer& lines, int64_t unitsBefore,
                        oneapi::tbb::task_arena& oneThread);

// The unit report of the unit whose first line starts at unitStart in the body the extraction reads;
// position counts the units from the start of the source.
void ReportUnit(const ConverterDescription& converter, const GroupExtraction& extraction, int64_t unitStart,
                int64_t position, std::string_view recordLabel);
