/*
 * A step that does nothing when run and reports nothing when checked, so it can stand wherever a
 * Step is needed.
 */
#include "converters/common/mapping/core/empty_step.h"

namespace quorix::mapping {

namespace {

class EmptyStepNode final : public StepNode {
  public:
    void Run(text::CTextNode*, MappingState&, platform::dom::Node*) const override {}
    void Check(TableCheck&) const override {}
};

}  // namespace

Step EmptyStep() {
    return MakeStep<EmptyStepNode>();
}

}  // namespace quorix::mapping
