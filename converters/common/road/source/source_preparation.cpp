#include "converters/common/road/source/source_preparation.h"

#include <memory>
#include <optional>

#include "converters/common/errors/record_report.h"
#include "converters/common/errors/vevediz.h"
#include "converters/common/errors/want_of_memory.h"
#include "converters/common/files/line_reader.h"
#include "converters/common/files/line_scan.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/files/split_multiline.h"
#include "converters/common/files/work_files.h"
#include "converters/common/road/source/tagged_line_check.h"
#include "converters/common/tagging/largest_unit.h"
#include "converters/common/tagging/source_check.h"
#include "platform/console/console.h"

namespace {

// How a message names a line of the fix-up's copy: by the source's line, and the piece when the line
// was cut, e.g. "line 9 (piece 2 of 2)".
std::string SourceLineName(const SourceFile& file, int64_t copyLine) {
    LineReader source;
    SourcePiece found;
    if (file.ReadSource(source, SourceFile::Look::Unchecked)) found = FindSourcePiece(source, copyLine);
    std::string name = "line " + DecimalText(found.line);
    if (found.pieces > 1)
        name += " (piece " + DecimalText(found.piece) + " of " + DecimalText(found.pieces) + ")";
    return name;
}

// The first line decides codes 4 and 3 and must be a header record: its first bytes tell, whatever its
// length.
void CheckFirstLine(const SourceFile& file) {
    LineReader first;
    if (!file.ReadTagged(first)) throw VevedIz(VevedIz::kSourceUnreadable);
    std::string start;
    first.ReadPiece(start, 2);
    if (start.empty()) throw VevedIz(VevedIz::kSourceEmpty);
    SourceCheck(file.Name()).CheckHeader(start);
}

// A record between the header and the trailer: not empty and no "90" record.
bool IsBodyRecord(int64_t lineNumber, std::string_view line) {
    return lineNumber > 1 && !line.empty() && !line.starts_with("90");
}

// The body's pieces to `take` until it returns false or the body ends.
void HandPieces(BodyTagging& body, const std::function<bool(std::string_view)>& take) {
    std::string piece;
    do {
        piece.clear();
        body.Append(piece, BodyTagging::kPieceBytes);
    } while (!piece.empty() && take(piece));
}

// The body of the scan's first `lines` lines into `out`.
void WriteBody(const ConverterDescription& converter, const SourceFile& file, int64_t lines,
               LineWriter& out) {
    BodyTagging body(converter, file, lines);
    HandPieces(body, [&](std::string_view piece) {
        out.Write(piece);
        return true;
    });
}

// What the scan found: its lines, the body lines the tagging gives, and its largest unit's bytes.
struct CheckedScan {
    SourceScan scan;
    int64_t bodyLines = 0;
    int64_t largestUnitBytes = 0;
};

// The scan and the tagging in one pass, every line checked, the lines cut to the converter's record
// width; `stopLines` says how many lines a failure leaves tagged in the body work file, also when it
// throws: those before the line refused, or through a record refused at the scan's end, which the scan
// tagged. Only a body record needs a unit: the header, the trailer and empty lines belong to none. An
// empty line is no record: it is not tagged. The tagged lines are only looked at here: the body is
// tagged again as the run reads it.
CheckedScan ScanAndCheck(const ConverterDescription& converter, const SourceFile& file, bool tallyUnits,
                         int64_t& stopLines) {
    LineReader reader;
    if (!file.ReadTagged(reader)) throw VevedIz(VevedIz::kSourceUnreadable);
    std::string tags;
    LineWriter tagOut;
    tagOut.OpenText(tags);
    TaggedBody body(tagOut, converter.unit.marker);
    const std::unique_ptr<TaggingRule> tagging = converter.newTagging();
    SourceCheck::LineName lineName;
    if (file.Copied()) lineName = [&](int64_t line) { return SourceLineName(file, line); };
    SourceCheck check(file.Name(), lineName);
    SourceLines lines(reader, converter.recordWidth);
    TaggedLineCheck tagged(converter);
    std::optional<LargestUnit> largest;
    if (tallyUnits) largest.emplace(converter.unit.marker);
    std::string_view line;
    while (lines.Next(line)) {
        check.CheckLine(line, lines.CarriageReturnCutOff());
        if (!line.empty()) {
            const int64_t taggedBefore = body.Lines();
            tagging->Tag(line, body);
            const int64_t taggedLines = body.Lines() - taggedBefore;
            const bool bodyRecord = IsBodyRecord(check.LineNumber(), line);
            tagged.Take(line, tags, taggedLines, bodyRecord, check);
            if (largest) largest->Tagged(tags, taggedLines);
            tags.clear();
            if (!body.UnitOpened() && bodyRecord)
                check.NoteRecordWithoutOwner(line, converter.unit.recordName);
            if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
                check.NoteRecordWithoutOwner(line, owner);
            tagged.NoteRecord(check);
        }
        if (check.RecordWithoutOwnerLine() == 0 || check.RecordWithoutOwnerLine() == check.LineNumber())
            stopLines = check.LineNumber();
    }
    file.TaggedReadToEnd(reader.Position());
    check.CheckEnd();
    CheckedScan checked;
    checked.scan = lines.Scan();
    checked.bodyLines = body.Lines();
    checked.largestUnitBytes = largest ? largest->Bytes() : 0;
    return checked;
}

// The header work file, and the header and trailer lines that frame every group. A header is mapped
// also when nothing follows it (with an empty trailer line), whether a break ends it or the end of the
// file does (a lone first line is never a trailer). The source gets its missing final line break here.
HeaderAndTrailer WriteHeaderInput(const ConverterDescription& converter, const SourceScan& scan,
                                  SourceFile& file) {
    const std::string& path = converter.files.headerInput;
    HeaderAndTrailer lines;
    LineWriter header;
    if (!header.Open(path, LineWriter::Mode::Replace)) ThrowWorkFileWriteError(path);
    lines = {scan.headerLine, scan.trailerLine};
    try {
        header.WriteLine(lines.header);
        header.WriteLine(lines.trailer);
        // A source of one line, which the multi-line fix-up handles, is never changed.
        if (scan.lines > 1 && !scan.endsWithBreak) file.AppendLineBreak();
    } catch (...) {
        // What the failure leaves holds both lines; the failure met first is the one reported.
        header.Close();
        throw;
    }
    if (!header.Close()) ThrowWorkFileWriteError(path);
    return lines;
}

}  // namespace

PreparedSource PrepareSource(const ConverterDescription& converter, const std::string& sourcePath,
                             bool tallyUnits) {
    const WorkFileNames& files = converter.files;
    for (WorkFile file : files.madeBeforeChecks) {
        if (!EmptyWorkFile(files[file])) ThrowWorkFileWriteError(files[file]);
    }
    auto file = std::make_unique<SourceFile>(sourcePath);
    SplitMultiline(*file);
    CheckFirstLine(*file);
    auto& out = platform::console::Out();
    out.WriteLine();
    out.WriteLine();
    out.WriteLine("Iniciando transformacion");

    // The body work file is made empty, and written only where a failure leaves it.
    PreparedSource prepared;
    prepared.body = OwnedDescriptor(CreateWorkFile(files.body));
    if (prepared.body.Get() < 0) ThrowWorkFileWriteError(files.body);
    LineWriter bodyFile;
    bodyFile.Borrow(prepared.body.Get());
    int64_t stopLines = 0;
    try {
        const CheckedScan checked = ScanAndCheck(converter, *file, tallyUnits, stopLines);
        prepared.bodyLines = checked.bodyLines;
        prepared.scannedLines = checked.scan.lines;
        prepared.largestUnitBytes = checked.largestUnitBytes;
        prepared.lines = WriteHeaderInput(converter, checked.scan, *file);
    } catch (...) {
        // The body as far as the scan tagged it is left behind; the scan's failure is the one reported.
        // After a want of memory nothing is written: the body stays empty.
        if (!IsWantOfMemory(std::current_exception())) {
            try {
                WriteBody(converter, *file, stopLines, bodyFile);
            } catch (...) {
            }
        }
        bodyFile.Close();
        throw;
    }
    if (!bodyFile.Close()) ThrowWorkFileWriteError(files.body);
    prepared.file = std::move(file);
    return prepared;
}

void CheckSourceUnchanged(const PreparedSource& source) {
    source.file->UnchangedByName();
}

BodyTagging::BodyTagging(const ConverterDescription& converter, const PreparedSource& source)
    : lines_(source_, converter.recordWidth),
      body_(out_, converter.unit.marker),
      tagging_(converter.newTagging()),
      linesLeft_(-1) {
    watch_ = source.file.get();
    scannedLines_ = source.scannedLines;
    opened_ = watch_->ReadTagged(source_);
}

BodyTagging::BodyTagging(const ConverterDescription& converter, const SourceFile& file, int64_t lineLimit)
    : lines_(source_, converter.recordWidth),
      body_(out_, converter.unit.marker),
      tagging_(converter.newTagging()),
      linesLeft_(lineLimit) {
    opened_ = file.ReadTagged(source_, SourceFile::Look::Unchecked);
}

void BodyTagging::Append(std::string& into, std::size_t bytes) {
    if (!opened_) return;
    out_.OpenText(into);
    const std::size_t until = into.size() + bytes;
    std::string_view line;
    bool ended = false;
    while (into.size() < until && linesLeft_ != 0) {
        if (!lines_.Next(line)) {
            ended = true;
            break;
        }
        if (!line.empty()) tagging_->Tag(line, body_);  // an empty line is no record
        if (linesLeft_ > 0) --linesLeft_;
    }
    out_.Close();
    if (watch_ != nullptr) CheckRead(ended);
}

// A look at the file costs a system call: one every few megabytes, and one at the end.
void BodyTagging::CheckRead(bool ended) {
    constexpr int64_t kCheckEvery = int64_t{8} << 20;
    const int64_t at = source_.Position();
    if (ended) {
        watch_->TaggedReadToEnd(at);
        if (lines_.Scan().lines != scannedLines_) watch_->Changed();
    } else if (at - checkedAt_ >= kCheckEvery) {
        watch_->TaggedUnchanged();
        checkedAt_ = at;
    }
}

void TagBodyAgain(const ConverterDescription& converter, const PreparedSource& source,
                  const std::function<bool(std::string_view)>& take) {
    BodyTagging body(converter, source);
    HandPieces(body, take);
}
