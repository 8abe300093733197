#pragma once
// A tagging rule that is nothing but its table (tagging_table.h) and the record that a unit's other
// records need before them: each line gets the markers of its row, after the extra FINCA line where the
// row asks for one; a record that needs an owner record (a FINCA group's records need their FINCA) and
// has none before it in its unit is refused, naming the owner.

#include <span>
#include <string>
#include <string_view>

#include "converters/common/record_tagging.h"
#include "converters/common/tagging_table.h"

struct RecordOwner {
    std::string_view unitType;                     // e.g. "41": opens a unit, which has no owner record yet
    std::string_view ownerType;                    // e.g. "11"
    std::string_view ownerName;                    // e.g. "FINCA", as the refusal names it
    std::span<const std::string_view> ownedTypes;  // the records that need it
};

class TableTagging final : public TaggingRule {
  public:
    // rows and owner outlive the object: the converter's constants.
    TableTagging(std::span<const TaggingRow> rows, const RecordOwner& owner) : rows_(rows), owner_(owner) {}

    void Tag(std::string_view line, TaggedBody& body) override;

  private:
    std::span<const TaggingRow> rows_;
    const RecordOwner& owner_;
    std::string previous_;  // the first two characters of the line before
    bool ownerInUnit_ = false;
};
