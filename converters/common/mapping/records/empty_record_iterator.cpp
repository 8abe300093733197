/*
 * Runs a walk for the sake of its record label alone: the callback ignores each record, and the
 * output node is never touched.
 */
#include "converters/common/mapping/records/empty_record_iterator.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/records/record_walk.h"

namespace quorix::mapping {

namespace {

class EmptyRecordIteratorStep final : public StepNode {
  public:
    EmptyRecordIteratorStep(const Walk& walk, std::u16string label)
        : walk_(&walk), label_(std::move(label)) {}
    void Run(text::CTextNode* input, MappingState& state, platform::dom::Node*) const override {
        // Without a stop flag each last-level loop is entered, so four parent nodes set the label
        // four times, even those without a matching record.
        detail::ForEachRecord(*walk_, input, state, label_, kNoSlot, [](text::CTextNode*) {});
    }
    void Check(TableCheck& check) const override {
        check.WalkSet(walk_, "an empty record iterator");
        if (label_.empty()) check.Problem("an empty record iterator without a label does nothing");
    }

  private:
    // Held by address, so the walk must outlive the step; the deleted overload in the header
    // refuses a temporary at compile time.
    const Walk* walk_;
    std::u16string label_;
};

}  // namespace

Step EmptyRecordIterator(const Walk& walk, std::u16string label) {
    return MakeStep<EmptyRecordIteratorStep>(walk, std::move(label));
}

}  // namespace quorix::mapping
