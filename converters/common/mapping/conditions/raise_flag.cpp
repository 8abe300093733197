/*
 * Sets one existence flag whenever the step runs, whatever the input node, and writes no output. A
 * guard around it decides which records count, and FlagIsSet on the same slot reads the result.
 */
#include "converters/common/mapping/conditions/raise_flag.h"

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/table_check.h"

namespace quorix::mapping {

namespace {

class RaiseFlagNode final : public StepNode {
  public:
    explicit RaiseFlagNode(FlagSlot flag) : flag_(flag) {}
    void Run(text::CTextNode*, MappingState& state, platform::dom::Node*) const override {
        state.Flag(flag_) = true;
    }
    void Check(TableCheck& check) const override { check.FlagUsed(flag_, "a raised flag"); }

  private:
    FlagSlot flag_;
};

}  // namespace

Step RaiseFlag(FlagSlot flag) {
    return MakeStep<RaiseFlagNode>(flag);
}

}  // namespace quorix::mapping
