#include "converters/common/road/source/group_extraction.h"

#include "converters/common/files/line_reader.h"
#include "converters/common/files/work_files.h"

namespace {

bool IsTrailer(std::string_view line) {
    return line.starts_with("90");
}

void WriteOneLine(const std::string& path, const std::string& line, LineWriter::Mode mode) {
    LineWriter out;
    if (!out.Open(path, mode)) ThrowWorkFileWriteError(path);
    out.WriteLine(line);
    if (!out.Close()) ThrowWorkFileWriteError(path);
}

}  // namespace

ExtractedGroup GroupExtraction::ExtractUnits(const std::string& groupFile, int32_t groupSize) {
    LineWriter out;
    if (!out.Open(groupFile, LineWriter::Mode::Append)) ThrowWorkFileWriteError(groupFile);
    const ExtractedGroup group = CopyUnits(out, groupSize);
    if (!out.Close()) ThrowWorkFileWriteError(groupFile);
    return group;
}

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

// The lines are streamed straight into `out`; only the resume offset is kept between calls.
// A continuing part starts on the line that ended the part before, as the loop over the group's units
// would go on: nothing of a group's start (empty lines, text before the marker) applies, and that line
// begins with the marker.
ExtractedGroup GroupExtraction::CopyUnits(LineWriter& out, int32_t groupSize, GroupPart part) {
    LineReader& in = in_;
    if (in.Failed()) in.Close();  // opened again: a failed read is tried afresh
    if ((!in.IsOpen() && !OpenBodyReader(in)) || !in.Seek(nextGroup_)) ThrowWorkFileReadError(bodyFile_);
    const bool starts = !part.continuing;
    if (starts) groupStart_ = nextGroup_;

    const auto opensUnit = [&](std::string_view line) { return line.find(unitMarker_) != std::string::npos; };
    // A line is read into the reader's buffer where it lies whole there, else into `spill`; each is
    // written before the next is read.
    std::string_view line;
    std::string spill;
    int64_t lineStart = in.Position();
    bool broken = in.ReadLine(line, spill);
    ExtractedGroup group;
    int64_t copied = 0;  // the part's bytes, line breaks counted
    if (groupSize > 0) {
        for (;;) {
            if (line.starts_with("01")) {
                lineStart = in.Position();
                broken = in.ReadLine(line, spill);
            }
            // Empty lines before the first unit belong to none: passed over, and the group (and the
            // report of its first unit) starts at the unit's own line.
            if (starts && group.units == 0 && broken && line.empty()) {
                while (broken && line.empty()) {
                    lineStart = in.Position();
                    broken = in.ReadLine(line, spill);
                }
                groupStart_ = lineStart;
            }
            if (IsTrailer(line) || !broken) {
                group.reachedEnd = true;
                break;
            }
            copied += static_cast<int64_t>(line.size()) + 2;
            if (starts && group.units == 0 && copyGroupStartFromMarker_) {
                const std::size_t marker = line.find(unitMarker_);
                out.WriteLine(line.substr(marker == std::string::npos ? 0 : marker));
            } else {
                out.WriteLine(line);
            }
            ++group.units;
            unitLines_->StartUnit();
            for (;;) {
                nextGroup_ = in.Position();
                broken = in.ReadLine(line, spill);
                if (IsTrailer(line) || opensUnit(line) || !broken) break;
                copied += static_cast<int64_t>(line.size()) + 2;
                unitLines_->Copy(line, out);
            }
            if (IsTrailer(line) || !broken) {
                group.reachedEnd = true;
                break;
            }
            if (group.units == groupSize) break;
            // A part ends only where the next unit's line begins with its marker: what a line holds
            // before the marker closes the unit before, and is parsed with it.
            if (part.bytes > 0 && copied >= part.bytes && line.starts_with(unitMarker_)) {
                group.cut = true;
                break;
            }
        }
    }
    if (in.Failed()) ThrowWorkFileReadError(bodyFile_);
    return group;
}

ExtractedGroup GroupExtraction::WriteGroupFile(const std::string& groupFile, const HeaderAndTrailer& lines,
                                               int32_t groupSize, LineWriter::Mode headerMode) {
    WriteOneLine(groupFile, lines.header, headerMode);
    const ExtractedGroup group = ExtractUnits(groupFile, groupSize);
    WriteOneLine(groupFile, lines.trailer, LineWriter::Mode::Append);
    return group;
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
