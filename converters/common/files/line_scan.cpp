/*
 * Passes a source's lines on up to the last non-empty one and gathers the header, trailer and line
 * count meanwhile. Empty lines are only counted until a non-empty line turns up behind them, so
 * one Next may read several lines. ScanSource runs it to the end.
 */
#include "converters/common/files/line_scan.h"

#include <utility>

bool SourceLines::Read(std::string_view& line, bool& returnCutOff) {
    returnCutOff = false;
    if (kept_ == std::string_view::npos) return source_.ReadLine(line, spill_);
    return source_.ReadLineCut(line, spill_, kept_, returnCutOff);
}

bool SourceLines::Next(std::string_view& line) {
    for (;;) {
        if (!held_.empty()) {
            // The empty lines came before the held line, so they go out first.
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
        // An empty read without a break is no line: the source ended right after a break or was
        // empty.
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
        // Set at non-empty lines only, so empty lines at the end don't count.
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
