/*
 * Holds the state of one mapping call in three arrays sized once from the given counts, and hands
 * out references into them after a bounds check. MapWithOwnState builds the store, runs the step
 * against it and drops it on return. The record label is written straight into a string the caller
 * owns, so that string has to outlive the store.
 */
#include "converters/common/mapping/core/slot_store.h"

#include "converters/common/mapping/core/mapping_steps.h"

#include <stdexcept>
#include <string>

namespace quorix::mapping {

namespace {

void CheckSlot(int32_t slot, size_t count, const char* kind) {
    // With a count of 2, slots 0 and 1 pass, while 2 and kNoSlot (-1) throw.
    if (slot < 0 || static_cast<size_t>(slot) >= count)
        throw std::out_of_range(std::string("no ") + kind + " slot " + std::to_string(slot) +
                                " in the mapping state");
}

template <class Vector>
auto& At(Vector& slots, int32_t slot, const char* kind) {
    CheckSlot(slot, slots.size(), kind);
    return slots[static_cast<size_t>(slot)];
}

}  // namespace

// make_unique value-initialises the array, so every flag starts false, just as records start null
// and texts empty.
SlotStore::SlotStore(const SlotCounts& counts, std::string& recordLabel)
    : records_(static_cast<size_t>(counts.records), nullptr),
      flags_(std::make_unique<bool[]>(static_cast<size_t>(counts.flags))),
      flagCount_(counts.flags),
      texts_(static_cast<size_t>(counts.texts)),
      recordLabel_(recordLabel) {}

void SlotStore::SetRecordLabel(std::u16string_view label) {
    recordLabel_.clear();
    for (char16_t c : label) recordLabel_.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
}

text::CTextNode*& SlotStore::CurrentRecord(RecordSlot slot) {
    return At(records_, slot, "record");
}

bool& SlotStore::Flag(FlagSlot flag) {
    CheckSlot(flag, static_cast<size_t>(flagCount_), "flag");
    return flags_[static_cast<size_t>(flag)];
}

void SlotStore::StoreText(TextTarget target, std::u16string_view text) {
    At(texts_, target, "text").assign(text);
}

const std::u16string& SlotStore::Text(TextTarget target) const {
    return At(texts_, target, "text");
}

void MapWithOwnState(const Step& step, const SlotCounts& counts, text::CTextNode* input,
                     std::string& recordLabel, platform::dom::Node* parent) {
    SlotStore state(counts, recordLabel);
    RunStep(step, input, state, parent);
}

}  // namespace quorix::mapping
