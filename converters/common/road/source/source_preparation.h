#pragma once
// Everything the road does before the destination is touched: the source checks, the multi-line
// fix-up, the scan with the record tagging, and the header work file. The body work file is made empty:
// the run tags the body again from the source as it reads it, and writes the file only where a failure
// leaves it or a group converted alone reads it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "converters/common/files/line_reader.h"
#include "converters/common/files/line_scan.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/files/source_file.h"
#include "converters/common/files/work_files.h"
#include "converters/common/tagging/record_tagging.h"

#include "converters/common/road/description/converter_description.h"
#include "converters/common/road/source/group_extraction.h"

struct PreparedSource {
    HeaderAndTrailer lines;
    int64_t bodyLines = 0;  // the lines of the body the tagging gives
    // The body's largest unit as a chunk holds it, in bytes (largest_unit.h), where the scan tallied it:
    // what a thread maps at once. 0 otherwise.
    int64_t largestUnitBytes = 0;
    // The source and the multi-line fix-up's copy, the file tagged, as the scan saw them (after the line
    // break the run appended), and the lines the scan counted in the file tagged.
    std::unique_ptr<SourceFile> file;
    int64_t scannedLines = 0;
    // The body work file, made empty, through which the run writes it again where it needs it.
    OwnedDescriptor body;
};

// Stops the run where a file it read is no longer as the scan saw it (SourceFileError): what the run
// converted may not be the file it checked.
void CheckSourceUnchanged(const PreparedSource& source);

// In this order: the work files the converter makes before the checks are emptied; the source opened,
// once (a source that is no regular file is refused); the multi-line fix-up; the codes 4 and 3 and the
// header check on the first line; "Iniciando transformacion"; the scan, which checks and tags
// every line and refuses a body record before the first unit; the header work file; the final line
// break, when the source lacks one and holds more than one line. Throws VevedIz, MalformedSourceError,
// SourceFileError or WorkFileError; the body work file then holds the body as far as the scan tagged it
// before the line it refuses (a record refused at the scan's end: through that line). Every line the
// run holds, here and after, is cut to the converter's record width. `tallyUnits`: the scan tallies the
// largest unit, which only the room of a run where an allocation can fail needs.
PreparedSource PrepareSource(const ConverterDescription& converter, const std::string& sourcePath,
                             bool tallyUnits);

// The body's bytes as the scan tags them, a few lines at a time, from its start.
class BodyTagging {
  public:
    // The prepared source's body. Its open, its end and every few megabytes between are checked against
    // what the scan saw: a file that differs throws SourceFileError.
    BodyTagging(const ConverterDescription& converter, const PreparedSource& source);
    // The body of the first `lineLimit` lines of the file tagged, unchecked: what a failed scan leaves.
    BodyTagging(const ConverterDescription& converter, const SourceFile& file, int64_t lineLimit);
    static constexpr std::size_t kPieceBytes = std::size_t{1} << 16;  // what a reader takes at a time

    BodyTagging(const BodyTagging&) = delete;
    BodyTagging& operator=(const BodyTagging&) = delete;

    bool Opened() const { return opened_; }
    // Appends the body's next lines to `into`, at least `bytes` of them while the body lasts, nothing
    // after its end. A failed read of the file tagged throws, naming it.
    void Append(std::string& into, std::size_t bytes);

  private:
    void CheckRead(bool ended);

    const SourceFile* watch_ = nullptr;
    int64_t scannedLines_ = 0;
    int64_t checkedAt_ = 0;
    LineReader source_;
    bool opened_ = false;
    SourceLines lines_;
    LineWriter out_;
    TaggedBody body_;
    std::unique_ptr<TaggingRule> tagging_;
    int64_t linesLeft_;
};

// The body's bytes, handed to `take` in pieces from the start until it returns false or the body ends.
void TagBodyAgain(const ConverterDescription& converter, const PreparedSource& source,
                  const std::function<bool(std::string_view)>& take);
