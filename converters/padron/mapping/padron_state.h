/*
 * Adapts a MappingObject to the state interface the steps use, so that what they store lands
 * directly in that object.
 */
#pragma once
// The PADRON mapping object seen by the mapping steps.

#include "converters/common/mapping/mapping_state.h"

// Declared outside `padron` because the class is global; inside, the name would declare a
// different class.
class MappingObject;

namespace padron {

class PadronMappingState final : public quorix::mapping::MappingState {
  public:
    explicit PadronMappingState(MappingObject& mo) : mo_(mo) {}

    void SetRecordLabel(std::u16string_view label) override;
    quorix::text::CTextNode*& CurrentRecord(quorix::mapping::RecordSlot slot) override;
    bool& Flag(quorix::mapping::FlagSlot flag) override;
    void StoreText(quorix::mapping::TextTarget target, std::u16string_view text) override;

  private:
    // Not owned: the object must outlive this adapter.
    MappingObject& mo_;
};

}  // namespace padron
