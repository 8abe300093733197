/*
 * Runs a step only when a walk finds at least one record, keeping the answer in a flag slot of the
 * shared mapping state.
 */
#include "converters/common/mapping/existence_guard.h"

#include <utility>

#include "converters/common/mapping/record_walk.h"
#include "converters/common/mapping/table_check.h"

namespace quorix::mapping {

namespace {

using In = text::CTextNode;

class ExistenceGuardStep final : public StepNode {
  public:
    ExistenceGuardStep(const Walk& walk, FlagSlot flag, std::u16string label, Step then)
        : walk_(&walk), flag_(flag), label_(std::move(label)), then_(std::move(then)) {}
    void Run(In* input, MappingState& state, platform::dom::Node* parent) const override {
        // The slot belongs to the state, so a true left by an earlier run would otherwise let
        // then_ run with no record found.
        state.Flag(flag_) = false;
        detail::ForEachRecord(*walk_, input, state, label_, flag_, [&](In*) { state.Flag(flag_) = true; });
        // then_ gets the input node, not the record that was found.
        if (state.Flag(flag_)) then_.Run(input, state, parent);
    }
    void Check(TableCheck& check) const override {
        check.WalkSet(walk_, "an existence guard");
        check.FlagUsed(flag_, "an existence guard");
        check.Visit(then_);
    }

  private:
    // Not owned, so the walk must outlive the step.
    const Walk* walk_;
    FlagSlot flag_;
    std::u16string label_;
    Step then_;
};

}  // namespace

Step ExistenceGuard(const Walk& walk, FlagSlot flag, std::u16string label, Step then) {
    return MakeStep<ExistenceGuardStep>(walk, flag, std::move(label), std::move(then));
}

}  // namespace quorix::mapping
