// The walking families: the record iterator (with its label and filter) and the existence test.

#include <optional>
#include <utility>

#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/records/record_walk.h"

namespace quorix::mapping {

namespace {

using Out = platform::dom::Node;
using In = text::CTextNode;

// Runs one step for each record a walk reaches, with the record as that step's input and the
// parent element passed through unchanged. It gives the walk no stop slot, so nothing ends the
// loop early except an exception.
class RecordIteratorStep final : public StepNode {
  public:
    RecordIteratorStep(const Walk& walk, std::optional<Cond> filter, Step next, std::u16string label)
        : walk_(&walk), filter_(std::move(filter)), next_(std::move(next)), label_(std::move(label)) {}
    void Run(In* input, MappingState& state, Out* parent) const override {
        detail::ForEachRecord(*walk_, input, state, label_, kNoSlot, [&](In* record) {
            // Any outcome other than kTrue skips the record. The walk has already put the record
            // in its level's store, so a store can end up holding a record the filter refused.
            if (filter_ && filter_->Evaluate(record, state) != Truth::kTrue) return;
            next_.Run(record, state, parent);
        });
    }
    void Check(TableCheck& check) const override {
        check.WalkSet(walk_, "a record iterator");
        if (filter_) check.Visit(*filter_);
        check.Visit(next_);
    }

  private:
    const Walk* walk_;
    std::optional<Cond> filter_;
    Step next_;
    std::u16string label_;
};

// The field form of the test: a record without the field leaves the flag clear and the walk goes
// on to the next one.
class ExistenceTestStep final : public StepNode {
  public:
    ExistenceTestStep(const Walk& walk, const MemberInfo& field, FlagSlot flag, std::u16string label)
        : walk_(&walk), field_(&field), flag_(flag), label_(std::move(label)) {}
    void Run(In* input, MappingState& state, Out*) const override {
        // Must precede the walk, which checks this same slot after each child and would stop at
        // the first one on a stale true.
        state.Flag(flag_) = false;
        detail::ForEachRecord(*walk_, input, state, label_, flag_, [&](In* record) {
            // Presence alone counts; the field's text is not looked at.
            if (text::FindChild(record, *field_) != nullptr) state.Flag(flag_) = true;
        });
    }
    void Check(TableCheck& check) const override {
        check.WalkSet(walk_, "an existence test");
        check.FieldSet(field_, "an existence test");
        check.FlagUsed(flag_, "an existence test");
    }

  private:
    const Walk* walk_;
    const MemberInfo* field_;
    FlagSlot flag_;
    std::u16string label_;
};

}  // namespace

Step RecordIterator(const Walk& walk, Step next, std::u16string label) {
    // Without a filter every record reaches the next step.
    return MakeStep<RecordIteratorStep>(walk, std::nullopt, std::move(next), std::move(label));
}
Step RecordIterator(const Walk& walk, Cond filter, Step next, std::u16string label) {
    return MakeStep<RecordIteratorStep>(walk, std::move(filter), std::move(next), std::move(label));
}
Step ExistenceTest(const Walk& walk, const MemberInfo& field, FlagSlot flag, std::u16string label) {
    return MakeStep<ExistenceTestStep>(walk, field, flag, std::move(label));
}

}  // namespace quorix::mapping
