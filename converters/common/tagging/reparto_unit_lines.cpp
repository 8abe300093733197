#include "converters/common/tagging/reparto_unit_lines.h"

void RepartoUnitLines::StartUnit() {
    partnerNext_ = rule_.partnerLine;
    key_.clear();
}

void RepartoUnitLines::Copy(std::string_view line, LineWriter& out) {
    if (partnerNext_) {
        partnerNext_ = false;
        out.WriteLine(line);
        return;
    }
    if (!rule_.segmentMarker.empty() && line.find(rule_.segmentMarker) != std::string_view::npos) {
        key_.clear();
        out.WriteLine(line);
        return;
    }
    const RepartoCut& cut = *rule_.cut;
    if (line.find(cut.marker) != std::string_view::npos &&
        line.find(rule_.closingMarker) == std::string_view::npos) {
        std::string key = RepartoKey(line, cut);
        WriteRepartoCut(line, cut, key != key_, out);
        key_ = std::move(key);
        return;
    }
    out.WriteLine(line);
}
