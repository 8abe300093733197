#pragma once
// Tests only: the group extraction into files, as the tests of a converter's extraction rule look at it.

#include <cstdint>
#include <string>

#include "converters/common/files/line_writer.h"
#include "converters/common/road/source/group_extraction.h"

// Appends the next group of up to groupSize units to groupFile.
ExtractedGroup ExtractUnits(GroupExtraction& extraction, const std::string& groupFile, int32_t groupSize);
// A whole group work file: the header line (the file opened with headerMode), the units that
// ExtractUnits copies, the trailer line.
ExtractedGroup WriteGroupFile(GroupExtraction& extraction, const std::string& groupFile,
                              const HeaderAndTrailer& lines, int32_t groupSize, LineWriter::Mode headerMode);
