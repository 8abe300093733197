#pragma once
// A unit's lines with its REPARTO lines cut (reparto_cut.h): a REPARTO line whose key equals that of the
// last REPARTO line cut in the same segment gives only its pieces, which join that record's. A segment
// is the whole unit, or (with a segment marker) the unit's first line with its partner, then each FINCA
// group from its FINCA line on. With a partner line, the line right after the unit's first is copied
// whole. A line that holds the closing marker besides the REPARTO marker (the CULTIVO record that opens
// and closes an empty REPARTO part) is no REPARTO line. Every other line is copied whole.

#include <memory>
#include <string>
#include <string_view>

#include "converters/common/tagging/reparto_cut.h"
#include "converters/common/tagging/unit_lines.h"

struct RepartoUnitRule {
    const RepartoCut* cut = nullptr;
    std::string_view closingMarker;  // e.g. "@17#"
    std::string_view segmentMarker;  // e.g. "@11#"; empty: the unit is one segment
    bool partnerLine = false;        // the line after the unit's first goes with it whole
};

class RepartoUnitLines final : public UnitLines {
  public:
    // The rule and what it points at outlive the object: the converter's constants.
    explicit RepartoUnitLines(const RepartoUnitRule& rule) : rule_(rule) {}

    void StartUnit() override;
    void Copy(std::string_view line, LineWriter& out) override;
    Cut Plan(std::string_view line) override;

  private:
    enum class Kind { Whole, Segment, Reparto };
    // What the line is to the unit; the partner's turn is taken.
    Kind Take(std::string_view line);
    // Takes the line: true for a REPARTO line, which is cut, with its head where `withHead`.
    bool Cuts(std::string_view line, bool& withHead);

    const RepartoUnitRule& rule_;
    bool partnerNext_ = false;
    std::string key_;  // the key of the segment's last REPARTO line; empty at a segment's start
};

// The `newUnitLines` of a converter whose units' lines follow `rule`.
template <const RepartoUnitRule& rule>
std::unique_ptr<UnitLines> NewRepartoUnitLines() {
    return std::make_unique<RepartoUnitLines>(rule);
}
