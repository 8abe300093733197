#include "converters/finentrada/mapping/finentrada_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

// No table of this converter sets a record label or a value the driver reads back.
void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Cab(), kSlotCounts, input, mo.recordLabel, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Luden(), kSlotCounts, input, mo.recordLabel, root);
}

}  // namespace finentrada
