// The structure families: element builders, sequences, calls of other tables, steps on a kept record,
// and the guard that decides about a group.

#include <utility>

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/table_check.h"
#include "runtime/xml/xml_output.h"

namespace quorix::mapping {

namespace {

using Out = platform::dom::Node;
using In = text::CTextNode;

// Runs the steps in vector order, which fixes the order of the output elements and lets a step see
// the slots and flags that an earlier one filled. An exception ends the loop, and what was already
// added stays under the parent.
void RunAll(const std::vector<Step>& steps, In* input, MappingState& state, Out* parent) {
    for (const Step& step : steps) step.Run(input, state, parent);
}

// Adds its own element first and passes it to the children as their parent; the input node is
// handed on unchanged.
class ElementBuilderStep final : public StepNode {
  public:
    ElementBuilderStep(const Element& element, std::vector<Step> children)
        : element_(element), children_(std::move(children)) {}
    void Run(In* input, MappingState& state, Out* parent) const override {
        // The element exists whenever its builder runs; guards in front of it decide that.
        RunAll(children_, input, state, AddChildElement(parent, *element_.member));
    }
    // An empty child list is accepted here, unlike in a sequence, because the builder still
    // produces its element.
    void Check(TableCheck& check) const override {
        check.GroupElement(element_, "an element builder");
        for (const Step& child : children_) check.Visit(child);
    }

  private:
    Element element_;
    std::vector<Step> children_;
};

// Adds no element of its own: the children write directly under the parent it was given. This lets
// a place that takes a single step, such as the group of a guard, hold several.
class SequenceStep final : public StepNode {
  public:
    explicit SequenceStep(std::vector<Step> children) : children_(std::move(children)) {}
    void Run(In* input, MappingState& state, Out* parent) const override {
        RunAll(children_, input, state, parent);
    }
    void Check(TableCheck& check) const override {
        if (children_.empty()) check.Problem("a sequence without steps");
        for (const Step& child : children_) check.Visit(child);
    }

  private:
    std::vector<Step> children_;
};

// Refers to another step by address instead of sharing its node, so a table can call itself. At
// run time such a cycle ends only when a step on the way, such as a guard, does not go on.
class CallStep final : public StepNode {
  public:
    explicit CallStep(const Step& target) : target_(&target) {}
    void Run(In* input, MappingState& state, Out* parent) const override {
        target_->Run(input, state, parent);
    }
    void Check(TableCheck& check) const override { check.Visit(*target_); }

  private:
    // Not owned: the step must stay at this address for as long as this node is used.
    const Step* target_;
};

// Replaces the current input with the record kept in a slot, whatever input it is called with.
class FromRecordStep final : public StepNode {
  public:
    FromRecordStep(RecordSlot slot, Step next) : slot_(slot), next_(std::move(next)) {}
    void Run(In*, MappingState& state, Out* parent) const override {
        // The slot is read on each run, so the step that fills it has to come earlier. While it is
        // null, nothing is written.
        if (In* record = state.CurrentRecord(slot_)) next_.Run(record, state, parent);
    }
    void Check(TableCheck& check) const override {
        check.RecordSlotUsed(slot_, "a step on a kept record");
        check.Visit(next_);
    }

  private:
    RecordSlot slot_;
    Step next_;
};

// Runs the group only on kTrue; any other Truth value leaves the output without it.
class GuardStep final : public StepNode {
  public:
    GuardStep(Cond condition, Step group) : condition_(std::move(condition)), group_(std::move(group)) {}
    void Run(In* record, MappingState& state, Out* parent) const override {
        if (condition_.Evaluate(record, state) == Truth::kTrue) group_.Run(record, state, parent);
    }
    void Check(TableCheck& check) const override {
        check.Visit(condition_);
        check.Visit(group_);
    }

  private:
    Cond condition_;
    Step group_;
};

}  // namespace

// A width of 5 gives "NC" and three blanks. Widths of 2 or less, negative ones included, give the
// bare "NC": the text is never cut, and the test keeps a negative difference from being cast to a
// huge size_t.
std::u16string PaddedNC(int32_t width) {
    std::u16string text = u"NC";
    if (width > 2) text.append(static_cast<size_t>(width - 2), u' ');
    return text;
}

void RunStep(const Step& step, text::CTextNode* input, MappingState& state, platform::dom::Node* parent) {
    step.Run(input, state, parent);
}

Step ElementBuilder(const Element& element, std::vector<Step> children) {
    return MakeStep<ElementBuilderStep>(element, std::move(children));
}
Step Sequence(std::vector<Step> children) {
    return MakeStep<SequenceStep>(std::move(children));
}
// The argument must outlive the result, as a function-local static does; a temporary would not.
Step Call(const Step& step) {
    return MakeStep<CallStep>(step);
}
Step FromRecord(RecordSlot slot, Step next) {
    return MakeStep<FromRecordStep>(slot, std::move(next));
}
Step Guard(Cond condition, Step group) {
    return MakeStep<GuardStep>(std::move(condition), std::move(group));
}

}  // namespace quorix::mapping
