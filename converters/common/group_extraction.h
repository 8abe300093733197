#pragma once
// The group extraction: the units of the body work file, copied a group at a time into the group work
// file that the converter's syntax parses. A unit is a line that holds the unit's marker and the lines
// after it up to the next such line, the trailer line or the end of the file.

#include <cstdint>
#include <string>

#include "converters/common/line_writer.h"

// The lines around every group: the source's first line and its trailer line.
struct HeaderAndTrailer {
    std::string header;
    std::string trailer;
};

struct ExtractedGroup {
    int64_t units = 0;        // the units copied
    bool reachedEnd = false;  // the extraction met the trailer line or the end of the body file
};

class GroupExtraction {
  public:
    // With copyGroupStartFromMarker, the text before the marker on a group's first unit line is left out.
    GroupExtraction(std::string bodyFile, std::string unitMarker, bool copyGroupStartFromMarker = false)
        : bodyFile_(std::move(bodyFile)),
          unitMarker_(std::move(unitMarker)),
          copyGroupStartFromMarker_(copyGroupStartFromMarker) {}

    // Appends the next group of up to groupSize units to groupFile, resuming where the last extraction
    // stopped; advances consumed by the body lines it read, counting every line once, the header line
    // (which the first extraction reads first) and the line that ends a group included.
    ExtractedGroup ExtractUnits(const std::string& groupFile, int32_t groupSize, int64_t& consumed);
    // A whole group work file: the header line (the file opened with headerMode), the units that
    // ExtractUnits copies, the trailer line.
    ExtractedGroup WriteGroupFile(const std::string& groupFile, const HeaderAndTrailer& lines,
                                  int32_t groupSize, int64_t& consumed, LineWriter::Mode headerMode);

    // The next extraction starts again where the last group started: the failing-unit search.
    void RestartGroup() { nextGroup_ = groupStart_; }

    int64_t GroupStart() const { return groupStart_; }  // where the last extraction started
    int64_t NextGroup() const { return nextGroup_; }    // where the next one starts

  private:
    std::string bodyFile_;
    std::string unitMarker_;
    bool copyGroupStartFromMarker_ = false;
    int64_t nextGroup_ = 0;
    int64_t groupStart_ = 0;
};

// The first line of the unit that starts at offset in the body work file; at offset 0, the start of
// the file, the header line is passed over.
std::string ReadUnitLine(const std::string& bodyFile, int64_t offset);
