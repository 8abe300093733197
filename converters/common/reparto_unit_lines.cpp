/*
 * Sorts a unit's lines by the markers they hold, carrying the last REPARTO key between calls;
 * StartUnit resets that state for each unit.
 */
#include "converters/common/reparto_unit_lines.h"

void RepartoUnitLines::StartUnit() {
    partnerNext_ = true;
    key_.clear();
}

void RepartoUnitLines::Copy(std::string_view line, LineWriter& out) {
    if (partnerNext_) {
        partnerNext_ = false;
        out.WriteLine(line);
        return;
    }
    if (line.find(segmentMarker_) != std::string_view::npos) {
        // Forgetting the key makes the next REPARTO line write its head, even if its key repeats.
        key_.clear();
        out.WriteLine(line);
        return;
    }
    if (line.find(cut_.marker) != std::string_view::npos &&
        line.find(closingMarker_) == std::string_view::npos) {
        std::string key = RepartoKey(line, cut_);
        WriteRepartoCut(line, cut_, key != key_, out);
        key_ = std::move(key);
        return;
    }
    out.WriteLine(line);
}
