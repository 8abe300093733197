/*
 * Starts either the header or the body step table on one input tree; both runs use the same slot
 * counts and the caller's record label.
 */
#include "converters/finretorno/mapping/finretorno_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    // kSlotCounts has to cover the highest slots the tables use, record slot 15 and flag slot 14.
    quorix::mapping::MapWithOwnState(Header(), kSlotCounts, input, mo.recordLabel, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Ludsa(), kSlotCounts, input, mo.recordLabel, root);
}

}  // namespace finretorno
