#include "converters/padron/mapping/padron_state.h"

#include <stdexcept>

#include "converters/padron/mapping/padron_steps.h"
#include "converters/padron/mapping_object.h"

namespace padron {

namespace {
// The labels and file types are ASCII; anything beyond one byte would not survive the narrow field.
char Narrow(char16_t c) {
    return c <= 0xFF ? static_cast<char>(c) : '?';
}
}  // namespace

void PadronMappingState::SetRecordLabel(std::u16string_view label) {
    mo_.recordLabel.clear();
    for (char16_t c : label) mo_.recordLabel.push_back(Narrow(c));
}

quorix::text::CTextNode*& PadronMappingState::CurrentRecord(quorix::mapping::RecordSlot slot) {
    switch (slot) {
        case kCurrentPropertyGroup:
            return mo_.currentPropertyGroup;
        case kCurrentProperty:
            return mo_.currentProperty;
        case kCurrentTitular:
            return mo_.currentTitular;
        default:
            throw std::out_of_range("no such current-record slot in the PADRON mapping");
    }
}

bool& PadronMappingState::Flag(quorix::mapping::FlagSlot flag) {
    if (flag == kDcfExists) return mo_.dcfExists;
    throw std::out_of_range("no such flag in the PADRON mapping");
}

void PadronMappingState::StoreText(quorix::mapping::TextTarget target, std::u16string_view text) {
    if (target != kFileTypeCode) throw std::out_of_range("no such text target in the PADRON mapping");
    // The file type is kept as at most 7 narrow characters; the field is 4 wide, so it always fits.
    mo_.fileTypeCode.clear();
    for (size_t i = 0; i < text.size() && i < 7; ++i) mo_.fileTypeCode.push_back(Narrow(text[i]));
}

}  // namespace padron
