#include "converters/common/road/source_preparation.h"

#include <cstdio>
#include <memory>

#include "converters/common/errors/record_report.h"
#include "converters/common/errors/vevediz.h"
#include "converters/common/files/line_reader.h"
#include "converters/common/files/line_scan.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/files/split_multiline.h"
#include "converters/common/files/work_files.h"
#include "converters/common/tagging/source_check.h"
#include "platform/console/console.h"

namespace {

// The source gets its missing final line break; the conversion does not depend on it (a read-only
// source converts all its lines the same).
void AppendLineBreak(const std::string& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fputs("\r\n", file);
        std::fclose(file);
    }
}

// How a message names a line of the fix-up's copy: by the source's line, and the piece when the line
// was cut, e.g. "line 9 (piece 2 of 2)".
std::string SourceLineName(const std::string& sourcePath, int64_t copyLine) {
    const SourcePiece found = FindSourcePiece(sourcePath, copyLine);
    std::string name = "line " + DecimalText(found.line);
    if (found.pieces > 1)
        name += " (piece " + DecimalText(found.piece) + " of " + DecimalText(found.pieces) + ")";
    return name;
}

// The first line decides codes 4 and 3 and must be a header record.
void CheckFirstLine(const std::string& source, const std::string& sourceName, WatchedFile& watch) {
    LineReader first;
    if (!first.Open(source)) throw VevedIz(VevedIz::kSourceUnreadable);
    watch.Opened(first.Descriptor());
    std::string line;
    first.ReadLine(line);
    if (first.Failed()) throw VevedIz(VevedIz::kSourceUnreadable);  // opened but unreadable, e.g. a directory
    if (line.empty()) throw VevedIz(VevedIz::kSourceEmpty);
    SourceCheck(sourceName).CheckHeader(line);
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
void WriteBody(const ConverterDescription& converter, const std::string& tagged, int64_t lines,
               LineWriter& out) {
    BodyTagging body(converter, tagged, lines);
    HandPieces(body, [&](std::string_view piece) {
        out.Write(piece);
        return true;
    });
}

// What the scan found: its lines, and the body lines the tagging gives.
struct CheckedScan {
    SourceScan scan;
    int64_t bodyLines = 0;
};

// The scan and the tagging in one pass, every line checked; `taggedLines` counts the lines tagged, also
// when it throws. Only a body record needs a unit: the header, the trailer and empty lines belong to
// none. The tagged lines are only looked at here: the body is tagged again as the run reads it.
CheckedScan ScanAndCheck(const ConverterDescription& converter, const std::string& sourcePath, bool copied,
                         LineReader& reader, WatchedFile& tagged, int64_t& taggedLines) {
    std::string tags;
    LineWriter tagOut;
    tagOut.OpenText(tags);
    TaggedBody body(tagOut, converter.unit.marker);
    const std::unique_ptr<TaggingRule> tagging = converter.newTagging();
    SourceCheck check(sourcePath, copied ? SourceCheck::LineName(
                                               [&](int64_t line) { return SourceLineName(sourcePath, line); })
                                         : nullptr);
    CheckedScan checked;
    checked.scan = ScanSource(reader, [&](std::string_view line) {
        check.CheckLine(line);
        tagging->Tag(line, body);
        tags.clear();
        ++taggedLines;
        if (!body.UnitOpened() && IsBodyRecord(check.LineNumber(), line))
            check.NoteRecordWithoutOwner(line, converter.unit.recordName);
        if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
            check.NoteRecordWithoutOwner(line, owner);
    });
    const bool readFailed = reader.Failed();
    if (!readFailed) tagged.ReadToEnd(reader.Descriptor(), reader.Position());
    reader.Close();
    if (readFailed) throw VevedIz(VevedIz::kSourceUnreadable);
    check.CheckEnd();
    checked.bodyLines = body.Lines();
    return checked;
}

// The header work file, and the header and trailer lines that frame every group. A header ended by a
// break is mapped also when nothing follows it (with an empty trailer line); a source of one line
// without a break leaves the header work file empty, unless the converter maps such a line as its header
// alone (it is never a trailer). The source gets its missing final line break here.
HeaderAndTrailer WriteHeaderInput(const ConverterDescription& converter, const SourceScan& scan,
                                  WatchedFile& tagged) {
    const std::string& path = converter.files.headerInput;
    HeaderAndTrailer lines;
    LineWriter header;
    if (!header.Open(path, LineWriter::Mode::Replace)) ThrowWorkFileWriteError(path);
    if (scan.lines > 1 || scan.endsWithBreak || converter.mapsLoneHeaderLine) {
        lines = {scan.headerLine, scan.trailerLine};
        header.WriteLine(lines.header);
        header.WriteLine(lines.trailer);
        if (scan.lines > 1 && !scan.endsWithBreak) {
            AppendLineBreak(tagged.Path());
            tagged.Appended(2);
        }
    }
    if (!header.Close()) ThrowWorkFileWriteError(path);
    return lines;
}

}  // namespace

PreparedSource PrepareSource(const ConverterDescription& converter, const std::string& sourcePath) {
    const WorkFileNames& files = converter.files;
    for (WorkFile file : files.madeBeforeChecks) {
        if (!EmptyWorkFile(files[file])) ThrowWorkFileWriteError(files[file]);
    }
    RefuseIrregularSource(sourcePath, sourcePath);
    std::string source = sourcePath;
    WatchedFile original(sourcePath, sourcePath);
    SplitMultiline(source, original);
    const bool copied = source != sourcePath;
    WatchedFile tagged = copied ? WatchedFile(source, sourcePath) : original;
    CheckFirstLine(source, sourcePath, tagged);
    LineReader reader;
    if (!reader.Open(source)) throw VevedIz(VevedIz::kSourceMissing);
    tagged.Opened(reader.Descriptor());
    auto& out = platform::console::Out();
    out.WriteLine();
    out.WriteLine();
    out.WriteLine("Iniciando transformacion");

    // The body work file is made empty, and written only where a failure leaves it.
    LineWriter bodyFile;
    if (!bodyFile.Open(files.body, LineWriter::Mode::Replace)) ThrowWorkFileWriteError(files.body);
    int64_t taggedLines = 0;
    PreparedSource prepared;
    try {
        const CheckedScan checked = ScanAndCheck(converter, sourcePath, copied, reader, tagged, taggedLines);
        prepared.bodyLines = checked.bodyLines;
        prepared.scannedLines = checked.scan.lines;
        prepared.lines = WriteHeaderInput(converter, checked.scan, tagged);
        prepared.tagged = tagged;
        if (copied) prepared.copied = original;
    } catch (...) {
        // The body as far as the scan tagged it is left behind; the scan's failure is the one reported.
        reader.Close();
        try {
            WriteBody(converter, source, taggedLines, bodyFile);
        } catch (...) {
        }
        bodyFile.Close();
        throw;
    }
    if (!bodyFile.Close()) ThrowWorkFileWriteError(files.body);
    return prepared;
}

void CheckSourceUnchanged(const PreparedSource& source) {
    source.tagged.UnchangedByName();
    if (!source.copied.Path().empty()) source.copied.UnchangedByName();
}

BodyTagging::BodyTagging(const ConverterDescription& converter, const PreparedSource& source)
    : BodyTagging(converter, source.tagged.Path(), -1) {
    watch_ = &source.tagged;
    scannedLines_ = source.scannedLines;
    if (opened_) watch_->Unchanged(source_.Descriptor());
}

BodyTagging::BodyTagging(const ConverterDescription& converter, const std::string& tagged, int64_t lineLimit)
    : body_(out_, converter.unit.marker), tagging_(converter.newTagging()), linesLeft_(lineLimit) {
    opened_ = source_.Open(tagged);
}

bool BodyTagging::Append(std::string& into, std::size_t bytes) {
    if (!opened_) return false;
    out_.OpenText(into);
    const std::size_t until = into.size() + bytes;
    std::string_view line;
    bool ended = false;
    while (into.size() < until && linesLeft_ != 0) {
        if (!lines_.Next(line)) {
            ended = true;
            break;
        }
        tagging_->Tag(line, body_);
        if (linesLeft_ > 0) --linesLeft_;
    }
    out_.Close();
    if (source_.Failed()) return false;
    if (watch_ != nullptr) CheckRead(ended);
    return true;
}

// A look at the file costs a system call: one every few megabytes, and one at the end.
void BodyTagging::CheckRead(bool ended) {
    constexpr int64_t kCheckEvery = int64_t{8} << 20;
    const int64_t at = source_.Position();
    if (ended) {
        watch_->ReadToEnd(source_.Descriptor(), at);
        if (lines_.Scan().lines != scannedLines_) watch_->Changed();
    } else if (at - checkedAt_ >= kCheckEvery) {
        watch_->Unchanged(source_.Descriptor());
        checkedAt_ = at;
    }
}

void TagBodyAgain(const ConverterDescription& converter, const PreparedSource& source,
                  const std::function<bool(std::string_view)>& take) {
    BodyTagging body(converter, source);
    HandPieces(body, take);
}
