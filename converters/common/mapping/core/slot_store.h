#pragma once
// The mapping state of one mapping call, sized by the converter's tables: made fresh for every call,
// so nothing one document's mapping keeps (a node reference above all) outlives it. The record label
// goes to the driver's field as narrow text (code page 1252; the labels are ASCII).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

class SlotStore final : public MappingState {
  public:
    SlotStore(const SlotCounts& counts, std::string& recordLabel);

    void SetRecordLabel(std::u16string_view label) override;
    // An unknown slot is a table fault: std::out_of_range naming the slot.
    text::CTextNode*& CurrentRecord(RecordSlot slot) override;
    bool& Flag(FlagSlot flag) override;
    void StoreText(TextTarget target, std::u16string_view text) override;

    // The text last kept in `target`; empty when none was.
    const std::u16string& Text(TextTarget target) const;

  private:
    std::vector<text::CTextNode*> records_;
    std::unique_ptr<bool[]> flags_;  // bool& needs addressable elements
    int32_t flagCount_;
    std::vector<std::u16string> texts_;
    std::string& recordLabel_;
};

// A converter's mapping call: `step` run on `input` under `parent` with a state of its own, sized by
// `counts`, so that nothing it keeps outlives the document it read; the record label goes to
// `recordLabel`. Throws what RunStep throws.
void MapWithOwnState(const Step& step, const SlotCounts& counts, text::CTextNode* input,
                     std::string& recordLabel, platform::dom::Node* parent);

}  // namespace quorix::mapping
