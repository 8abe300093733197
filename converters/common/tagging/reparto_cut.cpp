#include "converters/common/tagging/reparto_cut.h"

#include <algorithm>

#include "converters/common/tagging/line_markers.h"

namespace {

// `width` characters of the line from `at`, blanks where the line ends earlier.
std::string Columns(std::string_view line, std::size_t at, std::size_t width) {
    std::string text(at < line.size() ? line.substr(at, width) : std::string_view());
    text.resize(width, ' ');
    return text;
}

// The same columns as a line of `out`, written from the line itself.
void WriteColumns(std::string_view line, std::size_t at, std::size_t width, LineWriter& out) {
    const std::string_view held = at < line.size() ? line.substr(at, width) : std::string_view();
    if (held.size() == width) return out.WriteLine(held);
    static constexpr char kBlanks[] = "                                                                ";
    constexpr std::size_t kBlankRun = sizeof kBlanks - 1;
    out.Write(held);
    for (std::size_t left = width - held.size(); left > 0;) {
        const std::size_t run = std::min(left, kBlankRun);
        out.Write(std::string_view(kBlanks, run));
        left -= run;
    }
    out.WriteLine({});
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

std::string RepartoKey(std::string_view line, const RepartoCut& cut) {
    const std::size_t k = FindLineMarker(line, cut.marker);
    std::string key =
        Columns(line, k + static_cast<std::size_t>(cut.keyAt), static_cast<std::size_t>(cut.keyWidth));
    // Both parts have fixed widths, so the joined keys are equal exactly when both parts are.
    if (cut.secondKeyWidth > 0)
        key += Columns(line, k + static_cast<std::size_t>(cut.secondKeyAt),
                       static_cast<std::size_t>(cut.secondKeyWidth));
    return key;
}

namespace {

// From the head's end, each piece's start and what the line holds of it (the rest of it is blank), up
// to the first blank or missing piece, to `take`; it returns false to stop.
template <typename Take>
void ForEachPiece(std::string_view line, const RepartoCut& cut, std::size_t headEnd, Take take) {
    std::size_t p = headEnd;
    for (int32_t piece = 0; piece < cut.maxPieces && p < static_cast<std::size_t>(cut.lineLimit); ++piece) {
        // A piece wholly past the line's end is blank and ends the pieces, as a blank one does.
        if (p >= line.size()) break;
        const std::string_view held = line.substr(p, static_cast<std::size_t>(cut.pieceWidth));
        if (IsBlank(held)) break;
        if (!take(p, held)) break;
        p += static_cast<std::size_t>(cut.pieceWidth);
    }
}

// The characters of a piece that are written, at most its own.
std::size_t WrittenWidth(const RepartoCut& cut) {
    return static_cast<std::size_t>(cut.writtenWidth > 0 ? std::min(cut.writtenWidth, cut.pieceWidth)
                                                         : cut.pieceWidth);
}

std::size_t HeadEnd(std::string_view line, const RepartoCut& cut) {
    return FindLineMarker(line, cut.marker) + static_cast<std::size_t>(cut.headLength);
}

}  // namespace

void WriteRepartoCut(std::string_view line, const RepartoCut& cut, bool withHead, LineWriter& out) {
    const std::size_t headEnd = HeadEnd(line, cut);
    if (withHead) WriteColumns(line, 0, headEnd, out);
    const std::size_t written = WrittenWidth(cut);
    ForEachPiece(line, cut, headEnd, [&](std::size_t p, std::string_view) {
        WriteColumns(line, p, written, out);
        return true;
    });
}

RepartoPieces CountRepartoPieces(std::string_view line, const RepartoCut& cut) {
    const std::size_t written = WrittenWidth(cut);
    RepartoPieces pieces;
    ForEachPiece(line, cut, HeadEnd(line, cut), [&](std::size_t, std::string_view held) {
        ++pieces.count;
        if (pieces.markers.empty())
            pieces.markers = held.substr(0, quorix::text::LeadingMarkersLength(held.substr(0, written)));
        return true;
    });
    return pieces;
}
