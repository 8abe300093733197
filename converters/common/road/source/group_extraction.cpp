#include "converters/common/road/source/group_extraction.h"

#include "converters/common/files/line_reader.h"
#include "converters/common/files/work_files.h"
#include "converters/common/tagging/line_markers.h"

namespace {

bool IsTrailer(std::string_view line) {
    return line.starts_with("90");
}

}  // namespace

ExtractedGroup GroupExtraction::ExtractGroup(std::string& text, const HeaderAndTrailer& lines,
                                             int32_t groupSize, GroupPart part) {
    LineWriter out;
    out.OpenText(text);
    const ExtractedGroup group = WriteGroup(out, lines, groupSize, part);
    out.Close();
    return group;
}

ExtractedGroup GroupExtraction::WriteGroup(LineWriter& out, const HeaderAndTrailer& lines, int32_t groupSize,
                                           GroupPart part) {
    out.WriteLine(lines.header);
    const ExtractedGroup group = CopyUnits(out, groupSize, part);
    out.WriteLine(lines.trailer);
    return group;
}

// The line the extraction stands on. A line is read into the reader's buffer where it lies whole there,
// else into `spill`; each is written before the next is read.
struct GroupExtraction::Cursor {
    explicit Cursor(LineReader& reader) : in(reader) {}

    LineReader& in;
    std::string_view line;
    std::string spill;
    int64_t start = 0;    // where the line starts
    bool broken = false;  // it ended with a line break, not the body's end

    void Next() {
        start = in.Position();
        broken = in.ReadLine(line, spill);
    }
    // The trailer line or the end of the body ends every extraction.
    bool AtEnd() const { return IsTrailer(line) || !broken; }
};

// The lines are streamed straight into `out`; only the resume offset is kept between calls.
// A continuing part starts on the line that ended the part before, as the loop over the group's units
// would go on: nothing of a group's start (empty lines, text before the marker) applies, and that line
// begins with the marker.
ExtractedGroup GroupExtraction::CopyUnits(LineWriter& out, int32_t groupSize, GroupPart part) {
    if (in_.Failed()) in_.Close();  // a reader that a failure left is opened again
    if ((!in_.IsOpen() && !OpenBodyReader(in_)) || !in_.Seek(nextGroup_)) ThrowWorkFileReadError(bodyFile_);
    const bool starts = !part.continuing;
    if (starts) groupStart_ = nextGroup_;
    Cursor at(in_);
    at.Next();
    ExtractedGroup group;
    int64_t copied = 0;  // the part's bytes, line breaks counted
    while (groupSize > 0) {
        if (at.line.starts_with("01")) at.Next();
        // Empty lines before the first unit belong to none: passed over, and the group (and the report
        // of its first unit) starts at the unit's own line.
        if (starts && group.units == 0 && at.broken && at.line.empty()) {
            while (at.broken && at.line.empty()) at.Next();
            groupStart_ = at.start;
        }
        if (at.AtEnd()) {
            group.reachedEnd = true;
            break;
        }
        copied += CopyUnit(at, out, starts && group.units == 0);
        ++group.units;
        if (at.AtEnd()) {
            group.reachedEnd = true;
            break;
        }
        if (group.units == groupSize) break;
        // A part ends only where the next unit's line begins with its marker: what a line holds before
        // the marker closes the unit before, and is parsed with it.
        if (part.bytes > 0 && copied >= part.bytes && at.line.starts_with(unitMarker_)) {
            group.cut = true;
            break;
        }
    }
    if (in_.Failed()) ThrowWorkFileReadError(bodyFile_);
    return group;
}

int64_t GroupExtraction::CopyUnit(Cursor& at, LineWriter& out, bool groupsFirst) {
    int64_t copied = static_cast<int64_t>(at.line.size()) + 2;
    if (groupsFirst && copyGroupStartFromMarker_) {
        const std::size_t marker = FindLineMarker(at.line, unitMarker_);
        out.WriteLine(at.line.substr(marker == std::string::npos ? 0 : marker));
    } else {
        out.WriteLine(at.line);
    }
    unitLines_->StartUnit();
    for (;;) {
        at.Next();
        nextGroup_ = at.start;
        if (at.AtEnd() || HoldsMarker(at.line, unitMarker_)) return copied;
        copied += static_cast<int64_t>(at.line.size()) + 2;
        unitLines_->Copy(at.line, out);
    }
}

bool GroupFollows(bool reachedEnd, int64_t units) {
    return !reachedEnd && units > 0;
}

std::string GroupExtraction::ReadUnitLine(int64_t offset) const {
    LineReader in;
    if (!OpenBodyReader(in) || !in.Seek(offset)) ThrowWorkFileReadError(bodyFile_);
    std::string line;
    if (offset == 0) in.ReadLine(line);
    in.ReadLine(line);
    if (in.Failed()) ThrowWorkFileReadError(bodyFile_);
    return line;
}
