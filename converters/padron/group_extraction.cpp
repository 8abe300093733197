/*
 * Cuts the body file into group files of at most groupSize properties, each framed by the header
 * and the trailer line. WriteGroupFile writes the header, has ExtractGroup append the properties
 * and then appends the trailer. The reading position passes from call to call in nextGroupOffset,
 * so each group starts where the one before it stopped.
 */
#include <string>

#include "converters/common/line_reader.h"
#include "converters/common/line_writer.h"
#include "converters/common/record_report.h"
#include "converters/common/work_files.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/padron_work_files.h"
#include "platform/console/console.h"

namespace {

bool IsTrailer(const std::string& line) {
    return line.starts_with("90");
}
bool OpensProperty(const std::string& line) {
    return line.find(padron_files::kPropertyMarker) != std::string::npos;
}

}  // namespace

// A property is a line marked "@53#" and the lines after it up to the next marked line. The lines are
// streamed straight into the group file; only the resume offset is kept between calls.
bool MappingObject::ExtractGroup(const std::string& bodyFile, const std::string& groupFile, int32_t groupSize,
                                 int64_t& consumed) {
    LineWriter out;
    if (!out.Open(groupFile, LineWriter::Mode::Append)) ThrowWorkFileWriteError(groupFile);
    LineReader in;
    if (!in.Open(bodyFile) || !in.Seek(nextGroupOffset)) ThrowWorkFileReadError(bodyFile);
    groupStartOffset = nextGroupOffset;

    std::string line;
    bool broken = in.ReadLine(line);
    bool reachedEnd = false;
    int64_t copied = 0;
    if (groupSize > 0) {
        for (;;) {
            // A group that starts at offset 0 meets the file's own header; it is counted but not
            // copied, because WriteGroupFile has already written the header line.
            if (line.starts_with("01")) {
                broken = in.ReadLine(line);
                ++consumed;
            }
            if (IsTrailer(line) || !broken) {
                ++consumed;
                reachedEnd = true;
                break;
            }
            out.WriteLine(line);
            ++copied;
            for (;;) {
                // Taken before each read: when that line opens the next property, the offset is
                // the line's start and the next call reads it again.
                nextGroupOffset = in.Position();
                broken = in.ReadLine(line);
                if (IsTrailer(line) || OpensProperty(line) || !broken) break;
                ++consumed;
                out.WriteLine(line);
            }
            // Counts the line that ended the inner loop. If it opens the next group, the next call
            // copies it without counting it again.
            ++consumed;
            if (IsTrailer(line) || !broken) {
                reachedEnd = true;
                break;
            }
            // A full group leaves reachedEnd false, since the line just read opens a further
            // property.
            if (copied == groupSize) break;
        }
    }
    if (in.Failed()) ThrowWorkFileReadError(bodyFile);
    // LocateFailingUnit extracts groups of one, and these print no progress line.
    if (groupSize > 1) {
        platform::console::Out().WriteLine("Transformados a xml:  " + DecimalText(copied) + " inmuebles");
    }
    if (!out.Close()) ThrowWorkFileWriteError(groupFile);
    return reachedEnd;
}

namespace {

void WriteOneLine(const std::string& path, const std::string& line, LineWriter::Mode mode) {
    LineWriter out;
    if (!out.Open(path, mode)) ThrowWorkFileWriteError(path);
    out.WriteLine(line);
    if (!out.Close()) ThrowWorkFileWriteError(path);
}

}  // namespace

bool MappingObject::WriteGroupFile(const std::string& bodyFile, const std::string& groupFile,
                                   int32_t groupSize, int64_t& consumed, LineWriter::Mode headerMode) {
    WriteOneLine(groupFile, headerLine, headerMode);
    const bool reachedEnd = ExtractGroup(bodyFile, groupFile, groupSize, consumed);
    WriteOneLine(groupFile, trailerLine, LineWriter::Mode::Append);
    return reachedEnd;
}
