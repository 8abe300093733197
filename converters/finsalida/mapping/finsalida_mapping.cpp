/*
 * Runs one mapping table, Cabecera for the header or Ludsa for a body group, over a parsed input
 * tree and builds the elements under root.
 */
#include "converters/finsalida/mapping/finsalida_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

// Only the label comes back through mo, even when the mapping throws.
void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Cabecera(), kSlotCounts, input, mo.recordLabel, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Ludsa(), kSlotCounts, input, mo.recordLabel, root);
}

}  // namespace finsalida
