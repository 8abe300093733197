#pragma once
// A tagging rule that is nothing but its table (tagging_table.h) and the records that others need before
// them: each line gets the markers of its row, after the extra FINCA line where the row asks for one; a
// record that needs an owner record (a FINCA group's records need their FINCA, a property's blocks their
// property) and has none before it since the owner's scope opened is refused, naming the first owner it
// lacks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/tagging/record_tagging.h"
#include "converters/common/tagging/tagging_table.h"

struct RecordOwner {
    std::span<const std::string_view> openedBy;    // e.g. {"41"}: each opens a scope without owner yet
    std::string_view ownerType;                    // e.g. "11"
    std::string_view ownerName;                    // e.g. "FINCA", as the refusal names it
    std::span<const std::string_view> ownedTypes;  // the records that need it
};

class TableTagging final : public TaggingRule {
  public:
    // rows and owners outlive the object: the converter's constants.
    TableTagging(std::span<const TaggingRow> rows, std::span<const RecordOwner> owners);

    void Tag(std::string_view line, TaggedBody& body) override;

  private:
    // A type of at most two characters as one number, its length included; a longer text matches
    // no line's type.
    static uint32_t Code(std::string_view type);

    struct OwnerCodes {
        std::vector<uint32_t> openedBy;
        uint32_t ownerType;
        std::vector<uint32_t> ownedTypes;
    };

    std::span<const RecordOwner> owners_;
    // The rows of each two-character type in the table's order (slot 0: none), so that a line reads
    // only the rows of its own type, as FindTaggingRow would find them.
    std::vector<uint16_t> typeSlot_;
    std::vector<std::vector<const TaggingRow*>> rowsOfType_;
    std::vector<OwnerCodes> ownerCodes_;
    std::string previous_;  // the first two characters of the line before
    std::vector<bool> ownerSeen_;
};
