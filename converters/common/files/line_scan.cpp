#include "converters/common/files/line_scan.h"

#include <utility>

namespace {
// What a cut line's rest is read in at a time.
constexpr std::size_t kRestPiece = std::size_t{1} << 16;
}  // namespace

bool SourceLines::Read(std::string_view& line, bool& returnCutOff) {
    returnCutOff = false;
    const int64_t number = index_ + 1;
    if (kept_ == std::string_view::npos || number < cutFrom_) return source_.ReadLine(line, spill_);
    const LineReader::PieceEnd start = source_.ReadLineStart(line, spill_, kept_);
    if (start != LineReader::PieceEnd::Full) return start == LineReader::PieceEnd::LineBreak;
    const bool whole = number == 1 || line.starts_with("90");
    cut_.assign(line);
    LineReader::PieceEnd end;
    do {
        rest_.clear();
        end = source_.ReadPiece(rest_, kRestPiece);
        if (whole)
            cut_ += rest_;
        else if (!returnCutOff && rest_.find('\r') != std::string::npos)
            returnCutOff = true;
    } while (end == LineReader::PieceEnd::Full);
    line = cut_;
    return end == LineReader::PieceEnd::LineBreak;
}

bool SourceLines::Next(std::string_view& line) {
    for (;;) {
        if (!held_.empty()) {
            if (heldEmpty_ > 0) {
                --heldEmpty_;
                line = std::string_view();
                returnCutOff_ = false;
            } else {
                line = std::exchange(held_, {});
                returnCutOff_ = heldReturnCutOff_;
            }
            return true;
        }
        if (ended_) return false;
        std::string_view read;
        bool returnCutOff = false;
        const bool broken = Read(read, returnCutOff);
        if (!broken && read.empty()) {
            scan_.endsWithBreak = true;
            ended_ = true;
            return false;
        }
        if (!broken) ended_ = true;
        ++index_;
        if (index_ == 1) scan_.headerLine = read;
        if (read.empty()) {
            ++heldEmpty_;
            continue;
        }
        scan_.lines = index_;
        if (index_ > 1) scan_.trailerLine = read.starts_with("90") ? read : std::string_view();
        // The view stays valid: nothing is read before it is handed on.
        held_ = read;
        heldReturnCutOff_ = returnCutOff;
    }
}

SourceScan ScanSource(LineReader& source, const std::function<void(std::string_view line)>& onLine) {
    SourceLines lines(source);
    std::string_view line;
    while (lines.Next(line)) onLine(line);
    return lines.Scan();
}
