#pragma once
// How the lines of a FIN unit after its first reach a group: the line right after the unit's first (its
// partner, normally its first FINCA line) whole; every REPARTO line cut into its head and its pieces
// (reparto_cut.h), where a REPARTO line whose key equals that of the REPARTO line before it in the same
// segment gives only its pieces, which join that record's. A segment is the unit's first line with its
// partner, or a FINCA group from its FINCA line on. Every other line whole.

#include <string>
#include <string_view>

#include "converters/common/group_extraction.h"
#include "converters/common/reparto_cut.h"

class RepartoUnitLines final : public UnitLines {
  public:
    // segmentMarker opens a FINCA group ("@11#"); a line that holds closingMarker ("@17#") besides the
    // REPARTO marker closes an empty REPARTO part (a CULTIVO record) and is no REPARTO line. The three
    // outlive the object: the converter's constants.
    RepartoUnitLines(const RepartoCut& cut, std::string_view segmentMarker, std::string_view closingMarker)
        : cut_(cut), segmentMarker_(segmentMarker), closingMarker_(closingMarker) {}

    void StartUnit() override;
    void Copy(std::string_view line, LineWriter& out) override;

  private:
    const RepartoCut& cut_;
    std::string_view segmentMarker_;
    std::string_view closingMarker_;
    bool partnerNext_ = false;
    std::string key_;  // the key of the segment's last REPARTO line; empty at a segment's start
};
