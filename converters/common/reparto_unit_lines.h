#pragma once
// A unit's lines with its REPARTO lines cut (reparto_cut.h): a REPARTO line whose key equals that of
// the last REPARTO line cut in the same unit, however far before it, gives only its pieces, which join
// that record's. A line that holds the REPARTO marker and the closing marker (the CULTIVO record that
// opens and closes an empty REPARTO part) is no REPARTO line. Every other line is copied whole.

#include <string>
#include <string_view>

#include "converters/common/group_extraction.h"
#include "converters/common/reparto_cut.h"

class RepartoUnitLines final : public UnitLines {
  public:
    // cut and closingMarker outlive the object: the converter's constants.
    RepartoUnitLines(const RepartoCut& cut, std::string_view closingMarker)
        : cut_(cut), closingMarker_(closingMarker) {}

    void StartUnit() override { key_.clear(); }
    void Copy(std::string_view line, LineWriter& out) override;

  private:
    const RepartoCut& cut_;
    std::string_view closingMarker_;
    std::string key_;  // the key of the unit's last REPARTO line; empty at a unit's start
};
