/*
 * Decides from the first line's start whether a source has to be cut up, makes the cut copy, and
 * traces a line of that copy back to its source line. SplitMultiline peeks with one reader and
 * copies with a second, so the copy begins at the source's first byte again. FindSourcePiece
 * repeats the same cutting without writing, so both loops must keep the same piece length and the
 * same test for a final empty piece.
 */
#include "converters/common/files/split_multiline.h"

#include <algorithm>
#include <array>

#include "converters/common/files/work_files.h"

namespace {

constexpr std::size_t kPieceLength = 1000;
constexpr std::size_t kFirstLinePeek = 1019;
constexpr std::size_t kWriteBlock = std::size_t{1} << 16;

bool IsControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
}

}  // namespace

bool NeedsMultilineSplit(std::string_view firstLineStart) {
    std::array<char, 1024> buffer{};
    // The cap keeps the copy inside the 1024 bytes. Positions a short line doesn't reach stay zero
    // and count as control characters: 1000 characters give no split, 1001 letters do.
    const std::size_t length = std::min(firstLineStart.size(), kFirstLinePeek);
    std::copy_n(firstLineStart.begin(), length, buffer.begin());
    return !(IsControl(buffer[1000]) && IsControl(buffer[1010]));
}

void SplitMultiline(SourceFile& source) {
    std::string start;
    {
        LineReader peek;
        if (!source.ReadSource(peek)) return;
        peek.ReadPiece(start, kFirstLinePeek);
    }
    if (!NeedsMultilineSplit(start)) return;

    const std::string target(kMultilineWorkFile);
    LineReader in;
    if (!source.ReadSource(in) || !source.StartCopy(target)) ThrowWorkFileWriteError(target);
    // The pieces go out in blocks of the reader's size, each line with its CR LF.
    std::string out;
    std::string piece;
    for (;;) {
        piece.clear();
        const LineReader::PieceEnd end = in.ReadPiece(piece, kPieceLength);
        // The text after the last line break is a line only when it holds something.
        if (end != LineReader::PieceEnd::EndOfFile || !piece.empty()) out.append(piece).append("\r\n");
        // The end of the file flushes whatever is left, however little.
        if (end == LineReader::PieceEnd::EndOfFile || out.size() >= kWriteBlock) {
            source.WriteToCopy(out);
            out.clear();
        }
        if (end == LineReader::PieceEnd::EndOfFile) break;
    }
    if (!source.CopyMade(in.Position())) ThrowWorkFileWriteError(target);
}

SourcePiece FindSourcePiece(LineReader& source, int64_t lineNumber) {
    SourcePiece found;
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
        // A full piece goes on even once lineNumber is reached, or the count would stop short.
        if (end == LineReader::PieceEnd::Full) {
            ++at.piece;
            continue;
        }
        if (end == LineReader::PieceEnd::EndOfFile || copyLines >= lineNumber) break;
        at = {at.line + 1, 1, 1};
    }
    return found;
}
