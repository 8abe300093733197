#include "converters/common/tagging/largest_unit.h"

#include "converters/common/tagging/line_markers.h"
#include "converters/common/tagging/record_tagging.h"

void LargestUnit::Tagged(std::string_view tagged, int64_t lines) {
    ForEachTaggedLine(tagged, lines, [&](std::string_view line, bool) { Line(line); });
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
    if (opened_) unit_ += static_cast<int64_t>(line.size()) + 2;  // with its CR LF
}
