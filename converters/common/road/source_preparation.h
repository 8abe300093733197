#pragma once
// Everything the road does before the destination is touched: the source checks, the multi-line
// fix-up, the scan with the record tagging into the body work file, and the header work file.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "converters/common/road/converter_description.h"
#include "converters/common/road/group_extraction.h"

struct PreparedSource {
    HeaderAndTrailer lines;  // both empty for a source of one line without a line break
    int64_t bodyLines = 0;   // the lines the tagging wrote into the body work file
    std::string tagged;      // the file tagged: the source, or the multi-line fix-up's work file
};

// In this order: the work files the converter makes before the checks are emptied; the multi-line
// fix-up; the codes 4 and 3 and the header check on the first line; code 1; "Iniciando transformacion";
// the scan, which checks and tags every line and refuses a body record before the first unit; the
// header work file; the final line break, when the source lacks one and holds more than one line.
// Throws VevedIz, MalformedSourceError or WorkFileError.
PreparedSource PrepareSource(const ConverterDescription& converter, const std::string& sourcePath);

// The body work file's bytes again, as PrepareSource wrote them from `tagged`, handed to `take` in
// pieces from the start until it returns false or the body ends.
void TagBodyAgain(const ConverterDescription& converter, const std::string& tagged,
                  const std::function<bool(std::string_view)>& take);
