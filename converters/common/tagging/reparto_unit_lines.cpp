#include "converters/common/tagging/reparto_unit_lines.h"

#include "converters/common/tagging/line_markers.h"

void RepartoUnitLines::StartUnit() {
    partnerNext_ = rule_.partnerLine;
    key_.clear();
}

RepartoUnitLines::Kind RepartoUnitLines::Take(std::string_view line) {
    if (partnerNext_) {
        partnerNext_ = false;
        return Kind::Whole;
    }
    if (!rule_.segmentMarker.empty() && HoldsMarker(line, rule_.segmentMarker)) return Kind::Segment;
    if (HoldsMarker(line, rule_.cut->marker) && !HoldsMarker(line, rule_.closingMarker)) return Kind::Reparto;
    return Kind::Whole;
}

void RepartoUnitLines::Copy(std::string_view line, LineWriter& out) {
    switch (Take(line)) {
        case Kind::Segment:
            key_.clear();
            break;
        case Kind::Reparto: {
            std::string key = RepartoKey(line, *rule_.cut);
            WriteRepartoCut(line, *rule_.cut, key != key_, out);
            key_ = std::move(key);
            return;
        }
        case Kind::Whole:
            break;
    }
    out.WriteLine(line);
}

UnitLines::MadeLineMarkers RepartoUnitLines::MarkerTextOfMadeLine(std::string_view line) {
    if (Take(line) != Kind::Reparto) return {};
    return {.markers = RepartoPieceMarkers(line, *rule_.cut), .record = kRepartoPieceRecord};
}
