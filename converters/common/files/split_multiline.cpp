#include "converters/common/files/split_multiline.h"

#include <algorithm>
#include <array>

#include "converters/common/files/line_reader.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/files/work_files.h"

namespace {

constexpr std::size_t kPieceLength = 1000;
constexpr std::size_t kFirstLinePeek = 1019;

bool IsControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
}

}  // namespace

bool NeedsMultilineSplit(std::string_view firstLineStart) {
    std::array<char, 1024> buffer{};
    const std::size_t length = std::min(firstLineStart.size(), kFirstLinePeek);
    std::copy_n(firstLineStart.begin(), length, buffer.begin());
    return !(IsControl(buffer[1000]) && IsControl(buffer[1010]));
}

void SplitMultiline(std::string& sourcePath, WatchedFile& watch) {
    std::string start;
    {
        LineReader peek;
        if (!peek.Open(sourcePath)) return;
        watch.Opened(peek.Descriptor());
        peek.ReadPiece(start, kFirstLinePeek);
    }
    if (!NeedsMultilineSplit(start)) return;

    const std::string target(kMultilineWorkFile);
    LineReader source;
    LineWriter out;
    if (!source.Open(sourcePath) || !out.Open(target, LineWriter::Mode::Replace))
        ThrowWorkFileWriteError(target);
    watch.Opened(source.Descriptor());
    std::string piece;
    for (;;) {
        piece.clear();
        const LineReader::PieceEnd end = source.ReadPiece(piece, kPieceLength);
        if (end == LineReader::PieceEnd::EndOfFile) {
            // The text after the last line break is a line only when it holds something.
            if (!piece.empty()) out.WriteLine(piece);
            break;
        }
        out.WriteLine(piece);
    }
    if (!source.Failed()) watch.ReadToEnd(source.Descriptor(), source.Position());
    if (!out.Close()) ThrowWorkFileWriteError(target);
    sourcePath = target;
}

SourcePiece FindSourcePiece(const std::string& sourcePath, int64_t lineNumber) {
    SourcePiece found;
    LineReader source;
    if (!source.Open(sourcePath)) return found;
    std::string piece;
    int64_t copyLines = 0;
    SourcePiece at{1, 1, 1};
    for (;;) {
        piece.clear();
        const LineReader::PieceEnd end = source.ReadPiece(piece, kPieceLength);
        const bool isLine = end != LineReader::PieceEnd::EndOfFile || !piece.empty();
        if (isLine) {
            if (++copyLines <= lineNumber) found = at;
            if (found.line == at.line) found.pieces = at.piece;
        }
        if (end == LineReader::PieceEnd::Full) {
            ++at.piece;
            continue;
        }
        if (end == LineReader::PieceEnd::EndOfFile || copyLines >= lineNumber) break;
        at = {at.line + 1, 1, 1};
    }
    return found;
}
