/*
 * Supplies a step that ignores its arguments, changes no state when run and reports no problem
 * when its table is checked.
 */
#include "converters/common/mapping/pending_step.h"

namespace quorix::mapping {

namespace {

class PendingStep final : public StepNode {
  public:
    void Run(text::CTextNode*, MappingState&, platform::dom::Node*) const override {}
    void Check(TableCheck&) const override {}
};

}  // namespace

Step Pending() {
    return MakeStep<PendingStep>();
}

}  // namespace quorix::mapping
