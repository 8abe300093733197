#include "converters/common/table_tagging.h"

#include <algorithm>

void TableTagging::Tag(std::string_view line, TaggedBody& body) {
    const std::string_view type = TypeOf(line);
    const TaggingRow* row = FindTaggingRow(rows_, type, previous_);
    if (row != nullptr && row->extraFinca) body.WriteLine("@11#", "");
    body.WriteLine(row != nullptr ? row->markers : std::string_view(), line);
    if (type == owner_.unitType) ownerInUnit_ = false;
    if (type == owner_.ownerType) ownerInUnit_ = true;
    // Before the first unit the road itself refuses every body record.
    const bool owned = std::ranges::find(owner_.ownedTypes, type) != owner_.ownedTypes.end();
    if (owned && body.UnitOpened() && !ownerInUnit_) body.RefuseRecord(owner_.ownerName);
    previous_ = type;
}
