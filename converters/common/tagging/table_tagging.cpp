/*
 * Writes each line with the markers of the first table row that fits its type and the type of the
 * line before, then checks that the owners it needs have been seen. Both steps depend on what
 * earlier lines left behind, so Tag has to get the lines in file order.
 */
#include "converters/common/tagging/table_tagging.h"

#include <algorithm>

uint32_t TableTagging::Code(std::string_view type) {
    if (type.size() > 2) return UINT32_MAX;
    // The length sits above the two bytes: "11" gives 0x23131 and "1" gives 0x10031. No such code
    // reaches UINT32_MAX, which marks a longer text.
    uint32_t code = static_cast<uint32_t>(type.size()) << 16;
    for (size_t i = 0; i < type.size(); ++i) code |= uint32_t{static_cast<unsigned char>(type[i])} << (8 * i);
    return code;
}

TableTagging::TableTagging(std::span<const TaggingRow> rows, std::span<const RecordOwner> owners)
    : owners_(owners), typeSlot_(size_t{1} << 16, 0), ownerSeen_(owners.size(), false) {
    for (const TaggingRow& row : rows) {
        if (row.current.size() != 2) continue;  // no line's type is found by such a row
        // The mask drops the length, which is why only two-character types may use this index.
        uint16_t& slot = typeSlot_[Code(row.current) & 0xFFFF];
        if (slot == 0) {
            rowsOfType_.emplace_back();
            slot = static_cast<uint16_t>(rowsOfType_.size());
        }
        rowsOfType_[slot - 1].push_back(&row);
    }
    for (const RecordOwner& owner : owners) {
        OwnerCodes codes{{}, Code(owner.ownerType), {}};
        for (std::string_view type : owner.openedBy) codes.openedBy.push_back(Code(type));
        for (std::string_view type : owner.ownedTypes) codes.ownedTypes.push_back(Code(type));
        ownerCodes_.push_back(std::move(codes));
    }
}

void TableTagging::Tag(std::string_view line, TaggedBody& body) {
    const std::string_view type = TypeOf(line);
    const TaggingRow* row = nullptr;
    if (type.size() == 2) {
        if (const uint16_t slot = typeSlot_[Code(type) & 0xFFFF]; slot != 0) {
            for (const TaggingRow* candidate : rowsOfType_[slot - 1]) {
                if (candidate->previous.Matches(previous_)) {
                    row = candidate;
                    break;
                }
            }
        }
    }
    if (row != nullptr && row->extraFinca) body.WriteLine("@11#", "");
    body.WriteLine(row != nullptr ? row->markers : std::string_view(), line);
    const uint32_t code = Code(type);
    bool refused = false;
    for (size_t i = 0; i < owners_.size(); ++i) {
        const OwnerCodes& owner = ownerCodes_[i];
        // The order matters: a type that both opens the scope and is the owner ends as seen, and
        // an owner that is also an owned type satisfies itself.
        if (std::ranges::find(owner.openedBy, code) != owner.openedBy.end()) ownerSeen_[i] = false;
        if (code == owner.ownerType) ownerSeen_[i] = true;
        // Before the first unit the road itself refuses every body record.
        const bool owned = std::ranges::find(owner.ownedTypes, code) != owner.ownedTypes.end();
        // After a refusal the loop goes on, because the later owners' flags must still follow this
        // line.
        if (!refused && owned && body.UnitOpened() && !ownerSeen_[i]) {
            body.RefuseRecord(owners_[i].ownerName);
            refused = true;
        }
    }
    // Set last, since the row search above needs the type of the line before.
    previous_ = type;
}
