/*
 * Walks down to the first matching record and leaves the answer in a flag of the mapping state.
 */
#include "converters/common/mapping/records/record_existence.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/records/record_walk.h"

namespace quorix::mapping {

namespace {

class RecordExistenceTestStep final : public StepNode {
  public:
    RecordExistenceTestStep(const Walk& walk, FlagSlot flag, std::u16string label, LabelWhen when)
        : walk_(&walk), flag_(flag), label_(std::move(label)), when_(when) {}
    void Run(text::CTextNode* input, MappingState& state, platform::dom::Node*) const override {
        // The flag is also the walk's stop signal; left set, it would end each level after its
        // first child.
        state.Flag(flag_) = false;
        const bool first = when_ == LabelWhen::kFirst;
        // An empty view goes to the walk in this case, so the label is written once, even when the
        // walk reaches nothing.
        if (first && !label_.empty()) state.SetRecordLabel(label_);
        detail::ForEachRecord(*walk_, input, state,
                              first ? std::u16string_view() : std::u16string_view(label_), flag_,
                              [&](text::CTextNode*) { state.Flag(flag_) = true; });
    }
    void Check(TableCheck& check) const override {
        check.WalkSet(walk_, "a record existence test");
        check.FlagUsed(flag_, "a record existence test");
    }

  private:
    // Not owned: the walk must outlive the step, hence the deleted overload for temporaries.
    const Walk* walk_;
    FlagSlot flag_;
    std::u16string label_;
    LabelWhen when_;
};

}  // namespace

Step ExistenceTest(const Walk& walk, FlagSlot flag, std::u16string label, LabelWhen when) {
    return MakeStep<RecordExistenceTestStep>(walk, flag, std::move(label), when);
}

}  // namespace quorix::mapping
