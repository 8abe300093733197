/*
 * Decides for each line of a unit whether it goes out whole or cut, by the key of the REPARTO line
 * cut before it. Copy writes the result and Plan only describes it, yet both go through Cuts,
 * which moves that memory on: an object takes each line once, in order, after StartUnit.
 */
#include "converters/common/tagging/reparto_unit_lines.h"

#include "converters/common/tagging/line_markers.h"

void RepartoUnitLines::StartUnit() {
    partnerNext_ = rule_.partnerLine;
    key_.clear();
}

RepartoUnitLines::Kind RepartoUnitLines::Take(std::string_view line) {
    // Returned before any marker is looked at, so a partner that is a REPARTO line leaves key_
    // empty and the next one still gets its head.
    if (partnerNext_) {
        partnerNext_ = false;
        return Kind::Whole;
    }
    if (!rule_.segmentMarker.empty() && HoldsMarker(line, rule_.segmentMarker)) return Kind::Segment;
    if (HoldsMarker(line, rule_.cut->marker) && !HoldsMarker(line, rule_.closingMarker)) return Kind::Reparto;
    return Kind::Whole;
}

bool RepartoUnitLines::Cuts(std::string_view line, bool& withHead) {
    switch (Take(line)) {
        case Kind::Segment:
            key_.clear();
            break;
        case Kind::Reparto: {
            std::string key = RepartoKey(line, *rule_.cut);
            // With keys "k1a", "k1a", "k1b" the head is written, left out, then written again.
            withHead = key != key_;
            key_ = std::move(key);
            return true;
        }
        case Kind::Whole:
            break;
    }
    return false;
}

void RepartoUnitLines::Copy(std::string_view line, LineWriter& out) {
    bool withHead = false;
    if (Cuts(line, withHead)) {
        WriteRepartoCut(line, *rule_.cut, withHead, out);
    } else {
        out.WriteLine(line);
    }
}

UnitLines::Cut RepartoUnitLines::Plan(std::string_view line) {
    bool withHead = false;
    if (!Cuts(line, withHead)) return {};
    const RepartoPieces pieces = CountRepartoPieces(line, *rule_.cut);
    return {.made = kRepartoPieceRecord,
            .withHead = withHead,
            .pieces = pieces.count,
            .pieceMarkers = pieces.markers};
}
