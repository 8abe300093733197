/*
 * Runs the table step `Cab` or `Luden` over a parsed tree, with state sized by kSlotCounts;
 * `mo.recordLabel` follows the walked records and still names the failing one when a conversion
 * throws.
 */
#include "converters/duvaru/mapping/duvaru_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Cab(), kSlotCounts, input, mo.recordLabel, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Luden(), kSlotCounts, input, mo.recordLabel, root);
}

}  // namespace duvaru
