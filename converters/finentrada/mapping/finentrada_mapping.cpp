#include "converters/finentrada/mapping/finentrada_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/mapping_object.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

// Each call maps with a state of its own: nothing it keeps outlives the document it read. No table of
// this converter sets a record label or a value the driver reads back.
void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(kCab, input, state, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(kLuden, input, state, root);
}

}  // namespace finentrada
