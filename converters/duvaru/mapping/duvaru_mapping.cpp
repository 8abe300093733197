#include "converters/duvaru/mapping/duvaru_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/mapping_object.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

// Each call maps with a state of its own: nothing it keeps outlives the document it read.
void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(kCab, input, state, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(kLuden, input, state, root);
}

}  // namespace duvaru
