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

void SplitMultiline(std::string& sourcePath) {
    std::string start;
    {
        LineReader peek;
        if (!peek.Open(sourcePath)) return;
        peek.ReadPiece(start, kFirstLinePeek);
    }
    if (!NeedsMultilineSplit(start)) return;

    const std::string target(kMultilineWorkFile);
    LineReader source;
    LineWriter out;
    if (!source.Open(sourcePath) || !out.Open(target, LineWriter::Mode::Replace))
        ThrowWorkFileWriteError(target);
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
    if (!out.Close()) ThrowWorkFileWriteError(target);
    sourcePath = target;
}
