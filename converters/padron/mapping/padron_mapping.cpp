#include "converters/padron/mapping/padron_mapping.h"

#include "converters/common/mapping/core/slot_store.h"
#include "converters/padron/mapping/padron_tables.h"
#include "converters/padron/mapping_object.h"

namespace padron {
namespace {

// The header's file type, as the driver keeps it: at most 7 narrow characters (the field is 4 wide).
std::string FileTypeCode(std::u16string_view text) {
    std::string code;
    for (size_t i = 0; i < text.size() && i < 7; ++i)
        code.push_back(text[i] <= 0xFF ? static_cast<char>(text[i]) : '?');
    return code;
}

}  // namespace

// The header's call keeps its state to read the file type back afterwards.
void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::SlotStore state(kSlotCounts, mo.recordLabel);
    quorix::mapping::RunStep(Cabecera(), input, state, root);
    mo.fileTypeCode = FileTypeCode(state.Text(kFileTypeCode));
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    quorix::mapping::MapWithOwnState(Ludsa(), kSlotCounts, input, mo.recordLabel, root);
}

}  // namespace padron
