/*
 * Looks up a line's row by its type and the type before it, writes the line behind the row's
 * markers, then checks it against the owner records.
 */
#include "converters/common/table_tagging.h"

#include <algorithm>

void TableTagging::Tag(std::string_view line, TaggedBody& body) {
    const std::string_view type = TypeOf(line);
    const TaggingRow* row = FindTaggingRow(rows_, type, previous_);
    if (row != nullptr && row->extraFinca) body.WriteLine("@11#", "");
    body.WriteLine(row != nullptr ? row->markers : std::string_view(), line);
    bool refused = false;
    for (size_t i = 0; i < owners_.size(); ++i) {
        const RecordOwner& owner = owners_[i];
        if (std::ranges::find(owner.openedBy, type) != owner.openedBy.end()) ownerSeen_[i] = false;
        if (type == owner.ownerType) ownerSeen_[i] = true;
        // Before the first unit the road itself refuses every body record.
        const bool owned = std::ranges::find(owner.ownedTypes, type) != owner.ownedTypes.end();
        // Only the first missing owner is named; the loop still runs on to keep the later owners'
        // flags current.
        if (!refused && owned && body.UnitOpened() && !ownerSeen_[i]) {
            body.RefuseRecord(owner.ownerName);
            refused = true;
        }
    }
    previous_ = type;
}
