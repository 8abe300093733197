/*
 * Walks the records of a list and raises a flag when one of them counts, leaving the record label
 * in the state along the way. The walking, the labelling and the early stop lie in
 * detail::ForEachRecord, which gets the label and the flag slot; the callback only decides whether
 * a record counts.
 */
#include "converters/common/mapping/labelled_existence.h"

#include <utility>

#include "converters/common/mapping/record_walk.h"
#include "converters/common/mapping/table_check.h"

namespace quorix::mapping {

namespace {

class LabelledExistenceTestStep final : public StepNode {
  public:
    // The walk and the field are held by pointer and must outlive the step.
    LabelledExistenceTestStep(const Walk& walk, const MemberInfo* field, FlagSlot flag, std::u16string label)
        : walk_(&walk), field_(field), flag_(flag), label_(std::move(label)) {}
    void Run(text::CTextNode* input, MappingState& state, platform::dom::Node*) const override {
        detail::ForEachRecord(*walk_, input, state, label_, flag_, [&](text::CTextNode* record) {
            // Without a field the first test settles it and field_ is not dereferenced. The flag
            // is only ever raised here, so a record that lacks the field leaves it as it was.
            if (field_ == nullptr || text::FindChild(record, *field_) != nullptr) state.Flag(flag_) = true;
        });
    }
    void Check(TableCheck& check) const override {
        check.WalkSet(walk_, "a labelled existence test");
        if (field_ != nullptr) check.FieldSet(field_, "a labelled existence test");
        check.FlagUsed(flag_, "a labelled existence test");
        if (label_.empty()) check.Problem("a labelled existence test without a label");
    }

  private:
    const Walk* walk_;
    const MemberInfo* field_;  // nullptr: any record counts
    FlagSlot flag_;
    std::u16string label_;
};

}  // namespace

Step LabelledExistenceTest(const Walk& walk, FlagSlot flag, std::u16string label) {
    return MakeStep<LabelledExistenceTestStep>(walk, nullptr, flag, std::move(label));
}
Step LabelledExistenceTest(const Walk& walk, const MemberInfo& field, FlagSlot flag, std::u16string label) {
    return MakeStep<LabelledExistenceTestStep>(walk, &field, flag, std::move(label));
}

}  // namespace quorix::mapping
