#pragma once
// The group extraction: the units of the body, copied a group at a time into the text that the
// converter's syntax parses (a chunk's, or the group's input work file). The body is read as the reader
// that ReadBodyWith() opens gives it: the source tagged again, or the body work file once it is written.
// A unit is a line that holds the unit's marker and the lines after it up to the next such line, the
// trailer line or the end of the body.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "converters/common/files/line_reader.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/tagging/unit_lines.h"

// The lines around every group: the source's first line and its trailer line.
struct HeaderAndTrailer {
    std::string header;
    std::string trailer;
};

struct ExtractedGroup {
    int64_t units = 0;        // the units copied
    bool reachedEnd = false;  // the extraction met the trailer line or the end of the body file
    bool cut = false;         // it stopped at its part's size, before the group's last unit
};

// A group extracted in parts, each a group's text of its own (header line, units, trailer line) that
// the syntax parses as it parses a group: a part ends after the unit that brings the bytes copied to
// `bytes` (0: no limit), where the next unit's line begins with its marker, so that the parts' texts are
// the group's text cut between units; a continuing part goes on with the group the part before began.
struct GroupPart {
    int64_t bytes = 0;
    bool continuing = false;
};

class GroupExtraction {
  public:
    // With copyGroupStartFromMarker, the text before the marker on a group's first unit line is left out;
    // with unitLines, the lines after a unit's first go through it (else they are copied whole).
    GroupExtraction(std::string bodyFile, std::string unitMarker, bool copyGroupStartFromMarker = false,
                    UnitLines* unitLines = nullptr)
        : bodyFile_(std::move(bodyFile)),
          unitMarker_(std::move(unitMarker)),
          copyGroupStartFromMarker_(copyGroupStartFromMarker),
          unitLines_(unitLines != nullptr ? unitLines : &plainLines_) {}

    // The body is read through a reader that `open` sets on the body's start, instead of from the file.
    using OpenBody = std::function<bool(LineReader& in)>;
    void ReadBodyWith(OpenBody open) {
        openBody_ = std::move(open);
        in_.Close();
    }

    // Writes the next group of up to groupSize units to `out`, resuming where the last extraction
    // stopped (the first passes over the header line). With a part, only the units up to its end,
    // groupSize counting those the part still may take.
    ExtractedGroup CopyUnits(LineWriter& out, int32_t groupSize, GroupPart part = {});
    // The same group as a group's text: the header line, its units, the trailer line.
    ExtractedGroup WriteGroup(LineWriter& out, const HeaderAndTrailer& lines, int32_t groupSize,
                              GroupPart part = {});
    // The same group's text appended to `text`.
    ExtractedGroup ExtractGroup(std::string& text, const HeaderAndTrailer& lines, int32_t groupSize,
                                GroupPart part = {});

    // The next extraction starts again where the last group started: the failing-unit search.
    void RestartGroup() {
        nextGroup_ = groupStart_;
        in_.Close();
    }

    int64_t GroupStart() const { return groupStart_; }  // where the last extraction started

    // The first line of the unit that starts at `offset` of the body, read as the extraction reads the
    // body; at offset 0, the start of the body, the header line is passed over.
    std::string ReadUnitLine(int64_t offset) const;

    // Where the extraction stands, and a return there: what was extracted since is undone.
    struct Place {
        int64_t groupStart = 0;
        int64_t nextGroup = 0;
    };
    Place Where() const { return {groupStart_, nextGroup_}; }
    void ReturnTo(const Place& place) {
        groupStart_ = place.groupStart;
        nextGroup_ = place.nextGroup;
        in_.Close();
    }

  private:
    struct Cursor;
    // Copies the unit whose first line `at` stands on, up to the line that ends it, where `at` then
    // stands; the bytes copied, line breaks counted. `groupsFirst`: the group's first unit.
    int64_t CopyUnit(Cursor& at, LineWriter& out, bool groupsFirst);
    bool OpenBodyReader(LineReader& in) const { return openBody_ ? openBody_(in) : in.Open(bodyFile_); }

    std::string bodyFile_;
    std::string unitMarker_;
    bool copyGroupStartFromMarker_ = false;
    UnitLines plainLines_;
    UnitLines* unitLines_;
    OpenBody openBody_;
    int64_t nextGroup_ = 0;
    int64_t groupStart_ = 0;
    // The body stays open from one extraction to the next, which mostly starts within what the one
    // before read ahead; a return to an earlier place reads it afresh.
    LineReader in_;
};

// Another group follows one that ended there: the extraction met neither the trailer nor the body's
// end and copied some units, so that it stopped on the line of the next unit. The count of lines read
// does not decide: a last unit of one line after a full group, with no trailer, is a group of its own.
bool GroupFollows(bool reachedEnd, int64_t units);
