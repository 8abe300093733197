#include "converters/finretorno/mapping/finretorno_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/mapping_object.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

// Each call maps with a state of its own: nothing it keeps outlives the document it read.
void MapHeader(quorix::text::CTextNode* input, platform::dom::Node* root, MappingObject& mo) {
    quorix::mapping::SlotStore state(finretorno::kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(finretorno::kHeader, input, state, root);
}

void MapBodyGroup(MappingObject& mo, quorix::text::CTextNode* input, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(finretorno::kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(finretorno::kLudsa, input, state, root);
}
