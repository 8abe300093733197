#include "converters/common/tagging/reparto_cut.h"

namespace {

// `width` characters of the line from `at`, blanks where the line ends earlier.
std::string Columns(std::string_view line, std::size_t at, std::size_t width) {
    std::string text(at < line.size() ? line.substr(at, width) : std::string_view());
    text.resize(width, ' ');
    return text;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

std::string RepartoKey(std::string_view line, const RepartoCut& cut) {
    const std::size_t k = line.find(cut.marker);
    std::string key =
        Columns(line, k + static_cast<std::size_t>(cut.keyAt), static_cast<std::size_t>(cut.keyWidth));
    // Both parts have fixed widths, so the joined keys are equal exactly when both parts are.
    if (cut.secondKeyWidth > 0)
        key += Columns(line, k + static_cast<std::size_t>(cut.secondKeyAt),
                       static_cast<std::size_t>(cut.secondKeyWidth));
    return key;
}

void WriteRepartoCut(std::string_view line, const RepartoCut& cut, bool withHead, LineWriter& out) {
    const std::size_t k = line.find(cut.marker);
    const std::size_t headEnd = k + static_cast<std::size_t>(cut.headLength);
    if (withHead) out.WriteLine(Columns(line, 0, headEnd));
    const std::size_t written =
        static_cast<std::size_t>(cut.writtenWidth > 0 ? cut.writtenWidth : cut.pieceWidth);
    std::size_t p = headEnd;
    for (int32_t piece = 0; piece < cut.maxPieces && p < static_cast<std::size_t>(cut.lineLimit); ++piece) {
        // A piece wholly past the line's end is blank and ends the pieces, as a blank one does.
        if (p >= line.size()) break;
        const std::string text = Columns(line, p, static_cast<std::size_t>(cut.pieceWidth));
        if (IsBlank(text)) break;
        out.WriteLine(std::string_view(text).substr(0, written));
        p += static_cast<std::size_t>(cut.pieceWidth);
    }
}
