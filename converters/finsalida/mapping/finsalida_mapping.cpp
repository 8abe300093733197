#include "converters/finsalida/mapping/finsalida_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/mapping_object.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

// Each call maps with a state of its own: nothing it keeps outlives the document it read.
void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(kCabecera, input, state, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(kLudsa, input, state, root);
}

}  // namespace finsalida
