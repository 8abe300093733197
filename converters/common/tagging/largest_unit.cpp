#include "converters/common/tagging/largest_unit.h"

#include "converters/common/tagging/line_markers.h"

void LargestUnit::Tagged(std::string_view tagged, int64_t lines) {
    // Most source lines are tagged as one line: its markers alone are looked at.
    if (lines == 1) {
        Line(tagged);
        return;
    }
    while (!tagged.empty()) {
        const std::size_t end = tagged.find('\n');
        const std::size_t length = end == std::string_view::npos ? tagged.size() : end + 1;
        Line(tagged.substr(0, length));
        tagged.remove_prefix(length);
    }
}

void LargestUnit::Line(std::string_view line) {
    // The trailer ends the body, as it ends every extraction.
    if (line.starts_with("90")) {
        opened_ = false;
        return;
    }
    if (HoldsMarker(line, unitMarker_)) {
        if (unit_ > largest_) largest_ = unit_;
        unit_ = 0;
        opened_ = true;
    }
    if (opened_) unit_ += static_cast<int64_t>(line.size());
}
