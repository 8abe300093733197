#pragma once
// What the steps read and write outside their own locals: the record label that the driver's reports
// print, the current records that one step hands to the steps below it, the existence flags, and the
// few written values the driver reads afterwards. SlotStore (slot_store.h) is the one implementation
// the converters use; tests may hold the state in plain fields.

#include <cstdint>
#include <string_view>

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

// How many slots of each kind a converter's tables use; slots run from 0 to count - 1.
struct SlotCounts {
    int32_t records = 0;
    int32_t flags = 0;
    int32_t texts = 0;
};

class MappingState {
  public:
    // Replaces the record label.
    virtual void SetRecordLabel(std::u16string_view label) = 0;
    // The node kept in a current-record slot; nullptr when none.
    virtual text::CTextNode*& CurrentRecord(RecordSlot slot) = 0;
    virtual bool& Flag(FlagSlot flag) = 0;
    // A written value that the converter keeps (for example the header's file type).
    virtual void StoreText(TextTarget target, std::u16string_view text) = 0;

  protected:
    ~MappingState() = default;
};

}  // namespace quorix::mapping
