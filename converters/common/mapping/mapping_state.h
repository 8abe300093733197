#pragma once
// What the steps read and write outside their own locals: the record label that the driver's reports
// print, the current records that one step hands to the steps below it, the existence flags, and the
// few written values the driver reads afterwards. Each converter implements it over its mapping object.

#include <string_view>

#include "converters/common/mapping/mapping_steps.h"

namespace quorix::text {
class CTextNode;
}

namespace quorix::mapping {

class MappingState {
  public:
    // Clears the label and stores `label` (narrow, code page 1252 for these ASCII labels).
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
